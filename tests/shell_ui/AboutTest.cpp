/*
 * Tests the About window built from a sample product, whose small header picture works as a row of
 * clickable regions. A press or pointer move over the picture must open the right link through the
 * scripted shell, or change the cursor. AboutTest copies the sample header pictures into a
 * temporary application folder, fills AppState, and then builds and shows frmAbout.
 * AboutRegionTest runs the region cases against that window, and the plain tests cover the labels,
 * the text links, closing and an optional screenshot.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ui/frmAbout.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

// The sample product's small-header regions, in twips (15 per pixel).
HeaderLinks sampleSmallHeader() {
    HeaderLinks links;
    links.url = {"https://example.net/home", "https://example.net/ccna",
                 "https://example.net/topics", "https://example.net/community",
                 "https://example.net/support"};
    // Left edges of the five regions; each region runs to the next edge, and the last one runs to
    // end. At 15 twips per pixel, 3930 is pixel 262, and the end, 8580, is pixel 572.
    links.left = {3930, 4860, 5790, 6720, 7650};
    links.end = 8580;
    return links;
}

class AboutTest : public ::testing::Test {
  protected:
    AboutTest() {
        // Creates the application object before any widget is made.
        test::qtApplication();
        const std::filesystem::path sample(QUARNELL_SAMPLE_DIR);
        for (const char* picture :
             {"images/productimages/info_header.gif", "images/productimages/header_small.gif"}) {
            // The header pictures come from the sample product, so the picture has the real 580 by
            // 48 size that the region edges are laid out for.
            folder.writePlain(picture, readTextFile(sample / picture));
        }
        app.strAppTitle = "Quarnell Exam Simulator";
        app.strSmallHeaderImage = folder.path("images/productimages/header_small.gif").string();
        app.product.smallHeader = sampleSmallHeader();
        // Built only after the state it is given has been filled in.
        about = std::make_unique<frmAbout>(app, services.platform);
        about->show();
    }

    QLabel* picture() { return about->findChild<QLabel*>("Image1"); }
    // A y of 20 lies within the 48-pixel-high picture, so only x decides the region.
    void pressHeaderAt(int x) { QTest::mouseClick(picture(), Qt::LeftButton, {}, QPoint(x, 20)); }
    // Builds a move event with no button held and sends it straight to the label, so the cursor
    // can be read right after without an event loop turn.
    void moveOverHeaderTo(int x) {
        const QPointF at(x, 20);
        QMouseEvent move(QEvent::MouseMove, at, picture()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture(), &move);
    }

    test::TempAppFolder folder;
    // Members are built in order: the folder before the state that names it, and about last. about
    // is therefore destroyed first, while the state and platform it was given still exist.
    AppState app{folder.folder()};
    test::ScriptedPlatform services;
    std::unique_ptr<frmAbout> about;
};

struct RegionCase {
    int pixelX;
    std::optional<int> link;  // index of the link opened, none for a press outside every region
    bool pointer;             // the link pointer shows: between the first edge and the end
};

class AboutRegionTest : public AboutTest, public ::testing::WithParamInterface<RegionCase> {};

// Worked cases: pixel 263, just past the first edge at 262, opens url[0]; 400 lies between 386 and
// 448, so it opens url[2]; 520, between 510 and the end at 572, opens url[4].
TEST_P(AboutRegionTest, APressOnTheHeaderOpensTheLinkOfItsRegion) {
    const RegionCase& c = GetParam();
    pressHeaderAt(c.pixelX);
    if (c.link) {
        // A press inside a region opens exactly one entry.
        ASSERT_EQ(services.shell.opened.size(), 1u);
        EXPECT_EQ(services.shell.opened.front(), app.product.smallHeader.url[*c.link]);
    } else {
        EXPECT_TRUE(services.shell.opened.empty());
    }
}

// The pointer counts an inner edge as inside, unlike a press: pixel 324 shows the pointer yet
// opens nothing. The first edge, 262, and the end, 572, show the arrow.
TEST_P(AboutRegionTest, TheLinkPointerShowsInsideTheRegionsOnly) {
    const RegionCase& c = GetParam();
    moveOverHeaderTo(c.pixelX);
    const Qt::CursorShape expected = c.pointer ? Qt::WhatsThisCursor : Qt::ArrowCursor;
    EXPECT_EQ(picture()->cursor().shape(), expected);
    // Both the picture and Picture1 must carry the same cursor.
    EXPECT_EQ(about->findChild<QWidget*>("Picture1")->cursor().shape(), expected);
}

// Edges at 262, 324, 386, 448 and 510 pixels, the end at 572.
INSTANTIATE_TEST_SUITE_P(SmallHeader, AboutRegionTest,
                         ::testing::Values(RegionCase{10, std::nullopt, false},
                                           RegionCase{262, std::nullopt, false},  // first edge
                                           RegionCase{263, 0, true}, RegionCase{300, 0, true},
                                           RegionCase{324, std::nullopt, true},  // inner edge
                                           RegionCase{400, 2, true}, RegionCase{520, 4, true},
                                           RegionCase{571, 4, true},
                                           RegionCase{572, std::nullopt, false},  // the end
                                           RegionCase{578, std::nullopt, false}));

TEST_F(AboutTest, AProductWithoutSmallHeaderEndOpensNothing) {
    // An end of 0 turns off every region, even those whose edges lie before it: a press at 300,
    // inside the first sample region, opens nothing. The change is made after the window is built
    // and must still take effect.
    app.product.smallHeader.end = 0;
    for (int x : {100, 300, 500, 575}) pressHeaderAt(x);
    moveOverHeaderTo(300);
    EXPECT_TRUE(services.shell.opened.empty());
    EXPECT_EQ(picture()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AboutTest, TheHeaderPictureKeepsItsOwnSizeSoRegionsMatchIt) {
    // Region edges are in picture pixels, so the pixmap must keep its own 580 by 48 size. The
    // window must be at least that wide, so the end at pixel 572 can be reached.
    EXPECT_EQ(picture()->pixmap().size(), QSize(580, 48));
    EXPECT_GE(about->width(), 580);
}

TEST_F(AboutTest, ShowsTitleAndThisReleasesVersion) {
    EXPECT_EQ(about->windowTitle(), "Quarnell Exam Simulator");
    EXPECT_EQ(about->findChild<QLabel*>("lblProductName")->text(), "Quarnell Exam Simulator");
    EXPECT_TRUE(about->findChild<QLabel*>("lblVersion")->text().endsWith("5.2.0"));
    EXPECT_FALSE(about->findChild<QLabel*>("lblCopyright")->text().isEmpty());
    EXPECT_TRUE(about->findChild<QLabel*>("lblCompany")->isHidden());
    EXPECT_EQ(about->findChild<QPushButton*>("cmdOK")->text(), "OK");
}

TEST_F(AboutTest, TheWebsiteAndMailLinksGoToTheShell) {
    // The signals are emitted directly, standing for a click on each label's link; the shell must
    // receive the targets in the order they were activated.
    emit about->findChild<QLabel*>("Label2")->linkActivated("https://quarnell.example/");
    emit about->findChild<QLabel*>("Label1")->linkActivated("mailto:support@quarnell.example");
    EXPECT_EQ(services.shell.opened, (std::vector<std::string>{"https://quarnell.example/",
                                                               "mailto:support@quarnell.example"}));
}

TEST_F(AboutTest, OkAndEscapeClose) {
    QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    // Shown again, so the Escape check starts from a visible window.
    about->show();
    QTest::keyClick(about.get(), Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(AboutTest, Screenshot) {
    // Skipped when no screenshot folder is configured, so ordinary runs write no files.
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    EXPECT_TRUE(test::recordScreenshot(*about, "about"));
}

}  // namespace
}  // namespace quarnell
