/*
 * Tests HeaderStrip, which shows the product's large header picture and turns presses and pointer
 * moves over it into opened links and cursor changes. The fixture writes a 60 by 20 white picture,
 * sets five regions in twips and shows a strip 200 pixels wide. pressAt and pointerAt drive the
 * picture label, then read back the scripted shell's opened list and the cursor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "content/AppState.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "util/ui/HeaderStrip.h"
#include "util/ui/Theme.h"

namespace quarnell {
namespace {

// A large header with regions at 100, 200, 300, 400 and 500 twips, ending at 600.
class HeaderStripTest : public ::testing::Test {
  protected:
    HeaderStripTest() {
        test::qtApplication();
        QImage picture(60, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The file is laid down first, and then QImage::save writes PNG data under the .gif name.
        folder.writePlain("images/ProductImages/header.gif", "");
        picture.save(QString::fromStdString(folder.path("images/ProductImages/header.gif")), "PNG");
        app.strHeaderImage = folder.path("images/ProductImages/header.gif").string();
        HeaderLinks& links = app.product.largeHeader;
        links.url = {"link 1", "link 2", "link 3", "link 4", "link 5"};
        links.left = {100, 200, 300, 400, 500};
        links.end = 600;
        strip = std::make_unique<HeaderStrip>(app, platform.platform);
        // Wider than the 60-pixel picture, so the area to the picture's right can be checked.
        strip->resize(200, strip->height());
        strip->show();
        picture_ = strip->findChild<QLabel*>("Image1");
    }

    // The link a press at that picture pixel opened, if any.
    std::optional<std::string> pressAt(int pixel) {
        // Cleared, so each call reports only its own press.
        platform.shell.opened.clear();
        QTest::mousePress(picture_, Qt::LeftButton, {}, QPoint(pixel, 10));
        QTest::mouseRelease(picture_, Qt::LeftButton, {}, QPoint(pixel, 10));
        if (platform.shell.opened.empty()) return std::nullopt;
        // One press must open at most one link.
        EXPECT_EQ(platform.shell.opened.size(), 1u);
        return platform.shell.opened.front();
    }

    Qt::CursorShape pointerAt(int pixel) {
        QTest::mouseMove(picture_, QPoint(pixel, 10));
        return picture_->cursor().shape();
    }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform platform;
    std::unique_ptr<HeaderStrip> strip;
    QLabel* picture_ = nullptr;
};

TEST_F(HeaderStripTest, PressOpensTheLinkOfTheRegionUnderThePointer) {
    struct Case {
        int pixel;  // 15 twips each
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {6, std::nullopt},   // 90: left of the first region
        {10, "link 1"},      // 150
        {20, std::nullopt},  // 300: exactly on an edge
        {21, "link 3"},      // 315
        {37, "link 5"},      // 555
        {40, std::nullopt},  // 600: on the end
        {43, std::nullopt},  // 645: beyond the end
    };
    // A press treats region edges as outside: pixel 20 is 300 twips, the edge between link 2 and
    // link 3, and opens nothing, while pixel 21, at 315 twips, opens link 3.
    for (const Case& c : cases) {
        EXPECT_EQ(pressAt(c.pixel), c.opened) << "at pixel " << c.pixel;
    }
}

// Unlike a press, the pointer counts an inner edge as inside: pixel 20 sits on the 300-twip edge
// and still shows the question mark. The strip's own cursor follows the picture's.
TEST_F(HeaderStripTest, PointerShowsAQuestionMarkOnlyBetweenTheFirstEdgeAndTheEnd) {
    EXPECT_EQ(pointerAt(6), Qt::ArrowCursor);
    EXPECT_EQ(pointerAt(7), Qt::WhatsThisCursor);  // 105
    EXPECT_EQ(strip->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(pointerAt(20), Qt::WhatsThisCursor);
    EXPECT_EQ(pointerAt(39), Qt::WhatsThisCursor);  // 585
    EXPECT_EQ(pointerAt(40), Qt::ArrowCursor);
    EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HeaderStripTest, RegionWithoutLinkTextOpensNothing) {
    // Link text of only spaces counts as no link, so pixel 10, at 150 twips inside the first
    // region, opens nothing.
    app.product.largeHeader.url[0] = "  ";
    EXPECT_EQ(pressAt(10), std::nullopt);
}

TEST_F(HeaderStripTest, ShowsTheHeaderPictureOnTheStripColour) {
    EXPECT_EQ(strip->objectName(), "Picture1");
    EXPECT_EQ(picture_->pixmap().size(), QSize(60, 20));
    // The strip is exactly as tall as its 20-pixel picture.
    EXPECT_EQ(strip->height(), 20);
    EXPECT_TRUE(strip->findChild<QLabel*>("Image2")->isHidden());
    const QImage shown = strip->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, 0), QColor(Qt::white))
        << "the picture carries on to the right edge";

    // A second strip whose picture path names no file must fall back to the theme's strip colour.
    AppState withoutPicture{folder.folder()};
    withoutPicture.strHeaderImage = folder.path("images/ProductImages/none.gif").string();
    HeaderStrip bare(withoutPicture, platform.platform);
    const QImage bareShown = bare.grab().toImage();
    EXPECT_EQ(bareShown.pixelColor(5, 5), Theme::current().colours().strip);
}

}  // namespace
}  // namespace quarnell
