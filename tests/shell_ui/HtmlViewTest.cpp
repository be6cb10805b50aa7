/*
 * Tests HtmlView, the read-only page view, and HelpWindow, which browses the help pages in such a
 * view. HtmlViewTest shows a 400 by 300 view wired to the scripted shell. Its tests load pages
 * from a temporary folder, find pictures beside those pages and pass outgoing links to the shell.
 * They also check that keys and mouse actions that would type, copy or select raise guardTriggered
 * instead. HelpWindowTest copies the sample Help tree into its folder and drives showTopic, the
 * contents list and the Back and Home buttons.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/HelpWindow.h"
#include "platform/LinkPolicy.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

// Encodes a 20 by 12 picture as PNG in memory; written to disk, it gives the view real picture
// files to resolve.
std::string pictureBytes() {
    QImage picture(20, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

class HtmlViewTest : public ::testing::Test {
  protected:
    HtmlViewTest() {
        // The view passes outgoing links to the scripted shell, whose opened list the link tests
        // read.
        view.setShell(services.shell);
        view.resize(400, 300);
        view.show();
    }

    QString path(std::string_view relative) const {
        // Absolute path inside the temporary folder, as the QString that the view's methods take
        // and return.
        return toQString(folder.path(relative).string());
    }
    // Whether the view finds a picture the page names this way.
    bool pictureShows(const QString& name) {
        // Asks the page's document for the picture by the given name.
        const QVariant resource =
            view.document()->resource(QTextDocument::ImageResource, QUrl(name));
        // The resource may come back as a pixmap, an image or raw bytes. Each form counts only if
        // it holds a non-empty picture, and an empty result fails the byte check.
        if (resource.typeId() == QMetaType::QPixmap) return !resource.value<QPixmap>().isNull();
        if (resource.typeId() == QMetaType::QImage) return !resource.value<QImage>().isNull();
        return !QImage::fromData(resource.toByteArray()).isNull();
    }

    // Members are built in declaration order, so putting this first makes the application object
    // exist before the view's constructor runs.
    QApplication& qt = test::qtApplication();  // before the view
    test::TempAppFolder folder;
    test::ScriptedPlatform services;
    HtmlView view;
};

struct GuardCase {
    const char* name;
    std::function<void(HtmlView&)> act;
    // How many times guardTriggered must fire for the action.
    int guards;
};

class HtmlViewGuardTest : public HtmlViewTest, public ::testing::WithParamInterface<GuardCase> {};

// Presses the left button at (10, 10), makes nine moves from x 12 to 60 in steps of 6 with the
// button held, then releases at 60: a drag across the start of the paragraph.
void dragAcross(HtmlView& view) {
    QWidget* page = view.viewport();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 10));
    for (int x = 12; x <= 60; x += 6) {
        // The left button is set in the buttons state, so the viewport sees the move as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 12), page->mapToGlobal(QPointF(x, 12)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
    }
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(60, 12));
}

TEST_P(HtmlViewGuardTest, RaisesTheGuardInsteadOfTheViewsOwnBehaviour) {
    view.setBodyHtml("<p>Which protocol resolves an IPv4 address to a MAC address? ARP does.</p>");
    QSignalSpy guard(&view, &HtmlView::guardTriggered);

    GetParam().act(view);

    EXPECT_EQ(guard.count(), GetParam().guards);
    // Whatever the action, no text may end up selected, including in the cases that raise no
    // guard.
    EXPECT_FALSE(view.textCursor().hasSelection());
}

INSTANTIATE_TEST_SUITE_P(
    Events, HtmlViewGuardTest,
    ::testing::Values(
        GuardCase{"LetterKey", [](HtmlView& v) { QTest::keyClick(&v, Qt::Key_A); }, 1},
        GuardCase{"CopyKeys",
                  [](HtmlView& v) { QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier); }, 1},
        GuardCase{"SelectAllKeys",
                  [](HtmlView& v) { QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier); }, 1},
        GuardCase{"RightClick",
                  [](HtmlView& v) { QTest::mouseClick(v.viewport(), Qt::RightButton); }, 1},
        GuardCase{"SelectionDrag", dragAcross, 1},
        GuardCase{"WordSelection",
                  [](HtmlView& v) {
                      // A double-click on the first word must raise the guard once and leave no
                      // selection.
                      QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
                  },
                  1},
        GuardCase{"LeftClick", [](HtmlView& v) { QTest::mouseClick(v.viewport(), Qt::LeftButton); },
                  0},
        GuardCase{"SpaceKey", [](HtmlView& v) { QTest::keyClick(&v, Qt::Key_Space); }, 1},
        GuardCase{"ShiftArrowStartsASelection",
                  [](HtmlView& v) { QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier); }, 1},
        GuardCase{"TabMovesOn", [](HtmlView& v) { QTest::keyClick(&v, Qt::Key_Tab); }, 0},
        GuardCase{"ShiftTabMovesBack",
                  [](HtmlView& v) { QTest::keyClick(&v, Qt::Key_Backtab, Qt::ShiftModifier); },
                  0},
        GuardCase{"MovingKeysScroll",
                  [](HtmlView& v) {
                      // Every moving key, each of which must scroll or move without raising the
                      // guard.
                      for (const Qt::Key key :
                           {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home}) {
                          QTest::keyClick(&v, key);
                      }
                  },
                  0},
        GuardCase{"EnterAndEscapeGoToTheDialog",
                  [](HtmlView& v) {
                      // Return, keypad Enter and Escape must pass through without raising the
                      // guard.
                      QTest::keyClick(&v, Qt::Key_Return);
                      QTest::keyClick(&v, Qt::Key_Enter, Qt::KeypadModifier);
                      QTest::keyClick(&v, Qt::Key_Escape);
                  },
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HtmlViewTest, NavigatesToAPageOrToTheBlankPage) {
    folder.writePlain("Database/Page.htm", "<html><body><p>Subnetting</p></body></html>");
    QSignalSpy navigated(&view, &HtmlView::navigateComplete);
    QSignalSpy completed(&view, &HtmlView::documentComplete);

    view.navigate(path("Database/Page.htm"));
    EXPECT_EQ(view.plainText(), "Subnetting");
    EXPECT_EQ(view.pagePath(), path("Database/Page.htm"));

    // about:blank clears both the text and the page path, yet still counts as a navigation: two
    // navigations give two of each signal.
    view.navigate("about:blank");
    EXPECT_TRUE(view.plainText().isEmpty());
    EXPECT_TRUE(view.pagePath().isEmpty());
    EXPECT_EQ(navigated.count(), 2);
    EXPECT_EQ(completed.count(), 2);
}

TEST_F(HtmlViewTest, AMissingPageLeavesTheViewEmpty) {
    view.setBodyHtml("<p>old text</p>");
    QSignalSpy completed(&view, &HtmlView::documentComplete);
    // A missing file empties the view, dropping the old text, and still reports the load as
    // complete once.
    view.navigate(path("Database/Missing.htm"));
    EXPECT_TRUE(view.plainText().isEmpty());
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(HtmlViewTest, FindsPicturesBesideThePageWhateverTheCaseOrSeparator) {
    folder.writePlain("Database/Page.htm", "<p>page</p>");
    folder.writePlain("Database/pics/Osi.png", pictureBytes());
    folder.writePlain("images/productimages/topology.png", pictureBytes());
    view.navigate(path("Database/Page.htm"));

    // Picture names resolve against the page's folder, Database here, ignoring letter case and
    // accepting backslashes. Absolute paths and file URLs resolve too, while a missing file or a
    // remote address shows nothing.
    EXPECT_TRUE(pictureShows("pics/Osi.png"));
    EXPECT_TRUE(pictureShows("PICS/osi.PNG"));
    EXPECT_TRUE(pictureShows("pics\\Osi.png"));
    EXPECT_TRUE(pictureShows(path("Images/ProductImages/topology.png")));
    EXPECT_TRUE(
        pictureShows(QUrl::fromLocalFile(path("images/productimages/topology.png")).toString()));
    EXPECT_FALSE(pictureShows("pics/none.png"));
    EXPECT_FALSE(pictureShows("https://example.net/remote.png"));
}

TEST_F(HtmlViewTest, LinksLeavingThePageGoToTheShell) {
    folder.writePlain("Database/Page.htm", "<p>page</p>");
    folder.writePlain("Database/Other.htm", "<p>other</p>");
    view.navigate(path("Database/Page.htm"));

    // The signals are emitted directly, as a click on each link would emit them.
    emit view.anchorClicked(QUrl("https://www.cisco.com/"));
    emit view.anchorClicked(QUrl("other.htm"));
    emit view.anchorClicked(QUrl("#section"));

    // The web address goes out as given, and the relative page goes out as an absolute path beside
    // the current page, spelt with the file's case on disk. The fragment-only link opens nothing,
    // and the view keeps its page.
    EXPECT_EQ(services.shell.opened,
              (std::vector<std::string>{"https://www.cisco.com/",
                                        folder.path("Database/Other.htm").string()}));
    EXPECT_EQ(view.plainText(), "page");
}

TEST_F(HtmlViewTest, AViewThatFollowsLocalLinksLoadsThemItself) {
    folder.writePlain("Help/index.html", "<p>contents</p>");
    folder.writePlain("Help/html/quiz.htm", "<p>quiz help</p>");
    // With a link policy for the application folder set, local links inside that folder load in
    // the view instead of going to the shell.
    view.followLocalLinksWithin(LinkPolicy::forApplication(folder.folder()));
    view.navigate(path("Help/index.html"));

    emit view.anchorClicked(QUrl("html/quiz.htm"));

    EXPECT_EQ(view.plainText(), "quiz help");
    EXPECT_EQ(view.pagePath(), path("Help/html/quiz.htm"));
    EXPECT_TRUE(services.shell.opened.empty());

    // A file outside the program's pages and pictures is not shown; the shell decides.
    emit view.anchorClicked(QUrl("file:///etc/passwd"));
    EXPECT_EQ(view.plainText(), "quiz help");
    // The file outside the folder stays out of the view; the shell receives it as a local path,
    // not as a file URL.
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{"/etc/passwd"});
}

TEST_F(HtmlViewTest, TellsWhetherThePageIsTallerThanTheView) {
    view.setBodyHtml("<p>short</p>");
    // Lets the view lay out the new page before overflows is asked.
    QApplication::processEvents();
    EXPECT_FALSE(view.overflows());

    // 80 paragraphs, more than the 300-pixel-high view holds.
    view.setBodyHtml(QString("<p>line</p>").repeated(80));
    QApplication::processEvents();
    EXPECT_TRUE(view.overflows());
}

TEST_F(HtmlViewTest, PageKeysScrollATallPage) {
    // 200 paragraphs, several pages for the 300-pixel view.
    view.setBodyHtml(QString("<p>line</p>").repeated(200));
    QApplication::processEvents();
    const QScrollBar* down = view.verticalScrollBar();
    QTest::keyClick(&view, Qt::Key_PageDown);
    // The scroll after one PageDown becomes the yardstick: a further Down must go past it.
    const int onePage = down->value();
    EXPECT_GT(onePage, 0);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_GT(down->value(), onePage);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(down->value(), down->maximum());
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_LT(down->value(), down->maximum());
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(down->value(), 0);
}

TEST_F(HtmlViewTest, BodyHtmlHoldsTheMarkupSet) {
    view.setBodyHtml("<p>Before <b>bold</b> after</p>");
    // bodyHtml returns the markup without its body wrapper, and plainText gives the text with the
    // markup stripped.
    EXPECT_TRUE(view.bodyHtml().contains("bold"));
    EXPECT_FALSE(view.bodyHtml().contains("<body"));
    EXPECT_EQ(view.plainText(), "Before bold after");
}

class HelpWindowTest : public ::testing::Test {
  protected:
    HelpWindowTest() {
        test::qtApplication();
        const std::filesystem::path sample(QUARNELL_SAMPLE_DIR);
        // Copies every file under the sample's Help folder, keeping paths relative to the sample
        // root, so they land under Help in the temporary folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sample / "Help")) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = entry.path().lexically_relative(sample).string();
            folder.writePlain(relative, readTextFile(entry.path()));
        }
        app.strAppTitle = "Quarnell Exam Simulator";
        // The help window gets the scripted shell; it is built here but shown only by showTopic.
        help = std::make_unique<HelpWindow>(app, services.shell);
    }

    HtmlView* page() { return help->webHelp(); }
    QString path(std::string_view relative) const {
        return toQString(folder.path(relative).string());
    }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform services;
    std::unique_ptr<HelpWindow> help;
};

TEST_F(HelpWindowTest, OpensAtTheTopicWhateverItsSeparatorsAndCase) {
    // Backslashes and capitals in the topic still find Help/html/test_instruct.htm, and showTopic
    // makes the window visible.
    help->showTopic("HTML\\Test_Instruct.htm");
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(page()->pagePath(), path("Help/html/test_instruct.htm"));
    EXPECT_FALSE(page()->plainText().isEmpty());
}

TEST_F(HelpWindowTest, ListsTheContentsOfTheIndexPage) {
    help->showTopic("html\\test_instruct.htm");
    auto* contents = help->findChild<QListWidget*>("lstContents");
    // Nine entries read from the sample's index page, with the shown topic selected at row 2.
    ASSERT_EQ(contents->count(), 9);
    EXPECT_EQ(contents->item(0)->text(), "Contents");
    EXPECT_EQ(contents->item(2)->text(), "Taking an exam");
    EXPECT_EQ(contents->currentRow(), 2);

    // Clicking the centre of the entry at row 5 opens its page.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(contents->item(5)).center());
    EXPECT_EQ(page()->pagePath(), path("Help/html/customized_exam.htm"));
}

TEST_F(HelpWindowTest, BackAndHomeBrowseThePagesShown) {
    help->showTopic("html\\test_instruct.htm");
    auto* back = help->findChild<QPushButton*>("cmdBack");
    // Back is disabled right after the first topic, since there is no earlier page.
    EXPECT_FALSE(back->isEnabled());

    emit page()->anchorClicked(QUrl("quiz.htm"));
    EXPECT_EQ(page()->pagePath(), path("Help/html/quiz.htm"));
    QTest::mouseClick(help->findChild<QPushButton*>("cmdHome"), Qt::LeftButton);
    EXPECT_EQ(page()->pagePath(), path("Help/index.html"));

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(page()->pagePath(), path("Help/html/quiz.htm"));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(page()->pagePath(), path("Help/html/test_instruct.htm"));
    EXPECT_FALSE(back->isEnabled());
}

TEST_F(HelpWindowTest, SaysSoWhenAPageIsMissing) {
    // A missing topic still shows the window, with a message naming the file.
    help->showTopic("html\\no_such_topic.htm");
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(page()->plainText().contains("no_such_topic.htm"));
    EXPECT_TRUE(page()->plainText().contains("not installed"));
}

TEST_F(HelpWindowTest, Screenshot) {
    // Skipped when no screenshot folder is configured, so ordinary runs write no files.
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    help->showTopic("html\\test_instruct.htm");
    EXPECT_TRUE(test::recordScreenshot(*help, "help_window"));
}

}  // namespace
}  // namespace quarnell
