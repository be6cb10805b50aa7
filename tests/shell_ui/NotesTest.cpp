/*
 * Tests frmweb, the viewer for the revision notes. Each test writes the notes scrambled to
 * Database/Tips.qdt with kPassWord, which the fixture also sets as the product's encryption word
 * so the viewer can read them. Tests check the text and picture resources that reach the HtmlView,
 * and the error message when the file is missing. They also check that no plain Tips.html is left
 * after opening or closing.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ui/frmweb.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

constexpr const char* kPassWord = "tolvenic";

// Builds a 24x16 PNG in memory, so a picture file can be written without depending on sample
// assets.
std::string pictureBytes() {
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A page picture as the document holds it: the file's bytes, or the picture made from them.
bool isPicture(const QVariant& resource) {
    // A resource may come back as a pixmap, an image or raw bytes, and each form is checked for a
    // non-null picture. An empty or unknown variant gives no bytes, which yields a null image and
    // so false.
    if (resource.typeId() == QMetaType::QPixmap) return !resource.value<QPixmap>().isNull();
    if (resource.typeId() == QMetaType::QImage) return !resource.value<QImage>().isNull();
    return !QImage::fromData(resource.toByteArray()).isNull();
}

class NotesTest : public ::testing::Test {
  protected:
    NotesTest() {
        test::qtApplication();
        app.strAppTitle = "Quarnell Exam Simulator";
        // Must be the same word the notes are scrambled with in writeNotes.
        app.product.encryption = kPassWord;
    }

    void writeNotes(const std::string& html) {
        folder.writeScrambled("Database/Tips.qdt", html, kPassWord);
    }
    std::unique_ptr<frmweb> openNotes() {
        auto notes = std::make_unique<frmweb>(app, services.platform);
        notes->setWindowTitle("Quick Revision Notes");
        notes->resize(900, 640);
        notes->show();
        return notes;
    }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform services;
};

// The folder's path may hold a quote or an ampersand, which must not end the attribute.
TEST_F(NotesTest, PutsTheApplicationFolderInForThePlaceholderSoPicturesShow) {
    // The notes mark image paths with the placeholder |#|$#|, which must become the folder's
    // location. The second image points at a file that does not exist, and it still must not raise
    // a message.
    const std::string awkward = "Jo's \"CCNA\" & more";
    AppState awkwardApp{AppFolder(folder.path(awkward))};
    awkwardApp.product.encryption = kPassWord;
    folder.writePlain(awkward + "/Images/QuestionImage/osi.png", pictureBytes());
    folder.writeScrambled(awkward + "/Database/Tips.qdt",
                          "<h1>Quick Revision Notes</h1><p>OSI model</p>"
                          "<img src=\"|#|$#|/Images/QuestionImage/osi.png\">"
                          "<img src=\"|#|$#|/images/x.png\">",
                          kPassWord);

    frmweb notes(awkwardApp, services.platform);
    notes.show();
    const QString body = notes.WebBrowser1()->bodyHtml();
    // The resource lookup below uses this file URL plus the relative path, so a picture is found
    // only if the placeholder was replaced with exactly this root.
    const QUrl root = QUrl::fromLocalFile(toQString(folder.path(awkward).string()));
    EXPECT_FALSE(body.contains("|#|$#|"));
    EXPECT_TRUE(notes.WebBrowser1()->plainText().contains("OSI model"));

    const QVariant picture = notes.WebBrowser1()->document()->resource(
        QTextDocument::ImageResource,
        QUrl(root.toString() + "/Images/QuestionImage/osi.png"));
    EXPECT_TRUE(isPicture(picture));
    EXPECT_TRUE(services.messages.shown().empty());
}

// Closing through OK hides the viewer and emits closed once. It deletes a Tips.html even if that
// file appeared after opening, and keeps both TipsNTricks.html and the scrambled source.
TEST_F(NotesTest, ClosingLeavesNoPlainCopyAndSparesTheTipsPage) {
    writeNotes("<p>Notes</p>");
    folder.writePlain("Database/TipsNTricks.html", "<p>Tips</p>");
    auto notes = openNotes();
    folder.writePlain("Database/Tips.html", "<p>a plain copy</p>");
    QSignalSpy closed(notes.get(), &frmweb::closed);

    QTest::mouseClick(notes->cmdOk(), Qt::LeftButton);

    EXPECT_FALSE(notes->isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(folder.exists("Database/Tips.html"));
    EXPECT_TRUE(folder.exists("Database/TipsNTricks.html"));
    EXPECT_TRUE(folder.exists("Database/Tips.qdt"));
}

// A Tips.html left over from before is removed on opening, not refreshed.
TEST_F(NotesTest, OpeningNeverWritesThePlainNotes) {
    writeNotes("<p>Notes</p>");
    folder.writePlain("Database/Tips.html", "<p>left over</p>");
    auto notes = openNotes();
    EXPECT_FALSE(folder.exists("Database/Tips.html"));
}

// Without Tips.qdt, one Error message carries the scrambler's own text under the application
// title. The view stays empty, and OK still closes the viewer.
TEST_F(NotesTest, MissingNotesShowTheScramblersErrorInsteadOfFailing) {
    auto notes = openNotes();

    ASSERT_EQ(services.messages.shown().size(), 1u);
    const auto& shown = services.messages.shown().front();
    EXPECT_NE(shown.text.find("Source file does not exist"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.title, "Quarnell Exam Simulator");
    EXPECT_EQ(shown.icon, PromptIcon::Error);
    EXPECT_TRUE(notes->WebBrowser1()->plainText().isEmpty());
    QTest::mouseClick(notes->cmdOk(), Qt::LeftButton);
    EXPECT_FALSE(notes->isVisible());
}

// A right click on the notes view emits guardTriggered exactly once.
TEST_F(NotesTest, TheGuardAnswersARightClickInTheNotes) {
    writeNotes("<p>Notes</p>");
    auto notes = openNotes();
    QSignalSpy guard(notes->WebBrowser1(), &HtmlView::guardTriggered);
    QTest::mouseClick(notes->WebBrowser1()->viewport(), Qt::RightButton);
    EXPECT_EQ(guard.count(), 1);
}

// Copies the sample notes and the two pictures they use, then takes one shot at the top and one
// after scrolling to the ipc anchor.
TEST_F(NotesTest, Screenshot) {
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    const std::filesystem::path sample(QUARNELL_SAMPLE_DIR);
    writeNotes(readTextFile(sample / "Database/Tips.html"));
    for (const char* picture :
         {"Images/QuestionImage/osi_model.gif", "images/productimages/topology.gif"}) {
        folder.writePlain(picture, readTextFile(sample / picture));
    }
    auto notes = openNotes();
    EXPECT_TRUE(test::recordScreenshot(*notes, "revision_notes"));
    notes->WebBrowser1()->scrollToAnchor("ipc");
    EXPECT_TRUE(test::recordScreenshot(*notes, "revision_notes_pictures"));
}

}  // namespace
}  // namespace quarnell
