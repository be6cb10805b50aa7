/*
 * Checks the exhibit, picture and question-picture viewers and the correct-answer window of a
 * picture question, each against a fresh application folder and a scripted platform. The fixture
 * writes one-colour PNG files into the question-image folder, so the viewers load real files. Each
 * test builds a viewer and gives it a question, a string or a path. It then reads back the page's
 * plain text, its body HTML or the widgets' geometry.
 */
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/ui/HtmlView.h"
#include "questions/clsRedHot.h"
#include "runner_ui/RunnerTesting.h"
#include "support/RecordingScreenshots.h"
#include "testing/ui/InteractiveWindows.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmImage.h"
#include "testing/ui/frmImage2.h"

namespace quarnell::test {
namespace {

class ViewersTest : public ::testing::Test {
  protected:
    // Makes sure the Qt application exists before any test builds a widget.
    ViewersTest() { qtApplication(); }

    // A picture of the given size in pixels, written into the question-image folder.
    std::string writePicture(const char* name, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(63, 84, 139));
        // The folder is made first so that the save has somewhere to write.
        const std::filesystem::path path = folder.path("Images/QuestionImage") / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(picture.save(QString::fromStdString(path.string())));
        return path.string();
    }

    // Declared before app, so the folder exists when app is built from it.
    TempAppFolder folder;
    AppState app{folder.folder()};
    ScriptedPlatform services;
};

TEST_F(ViewersTest, AQuestionWithItsExplanationIsShownLiterally) {
    frmExhibit exhibit(app, services.platform);
    exhibit.myQuestion = "Which <b>tag</b>?\tPick one.";
    exhibit.myExplanation = "Use &amp; with care.";
    exhibit.showPage();
    // The tag and the entity come back as typed, so the page escapes them, and the tab shows as
    // five spaces.
    EXPECT_EQ(exhibit.web()->plainText(),
              QStringLiteral("Question\n\nWhich <b>tag</b>?     Pick one.\n\nExplanation\n\n"
                             "Use &amp; with care."));
}

TEST_F(ViewersTest, AShownStringIsMarkupWithThePictureBelow) {
    frmExhibit exhibit(app, services.platform);
    const std::string picture = writePicture("net.png", QSize(40, 30));
    exhibit.showString("<p><font face='Verdana' size='2'><b>Read</b> this</font></p>");
    exhibit.addPicture(picture);
    // Only the first nine characters are compared, so whatever the picture adds after the text
    // does not matter.
    EXPECT_EQ(exhibit.web()->plainText().trimmed().left(9), QStringLiteral("Read this"));
    EXPECT_TRUE(exhibit.web()->bodyHtml().contains(QStringLiteral("net.png")));

    // A new string drops the picture.
    exhibit.showString("Only text");
    EXPECT_FALSE(exhibit.web()->bodyHtml().contains(QStringLiteral("net.png")));
}

TEST_F(ViewersTest, WithoutExplanationOrStringTheQuestionIsPlainText) {
    frmExhibit exhibit(app, services.platform);
    exhibit.myQuestion = "R1(config)# <cr>\tdone";
    exhibit.showPage();
    // With neither an explanation nor a shown string there are no Question or Explanation
    // headings, only the escaped question text.
    EXPECT_EQ(exhibit.web()->plainText(), QStringLiteral("R1(config)# <cr>     done"));
}

TEST_F(ViewersTest, ThePictureViewerShowsTheFileInItsPage) {
    frmImage viewer(app, services.platform);
    viewer.navigate(writePicture("answer1.png", QSize(20, 20)));
    EXPECT_TRUE(viewer.web()->bodyHtml().contains(QStringLiteral("answer1.png")));
}

TEST_F(ViewersTest, TheQuestionPictureSitsAtNaturalSizeWithOkCentredBelow) {
    frmImage2 viewer(app, services.platform);
    // Asserted, because the size and layout checks below mean nothing without a loaded picture.
    ASSERT_TRUE(viewer.loadPicture(writePicture("exhibit.png", QSize(300, 200))));
    viewer.show();
    const auto* picture = viewer.findChild<QLabel*>(QStringLiteral("picParent"));
    const auto* ok = viewer.findChild<QPushButton*>(QStringLiteral("cmdDone"));
    EXPECT_EQ(picture->size(), QSize(300, 200));
    EXPECT_GE(viewer.width(), 300);
    const QRect pictureArea(picture->mapTo(&viewer, QPoint()), picture->size());
    const QRect button(ok->mapTo(&viewer, QPoint()), ok->size());
    EXPECT_GT(button.top(), pictureArea.bottom());
    // The tolerances allow for integer halving: for a width of 301, width / 2 is 150 while a
    // centred button's centre may land a pixel off.
    EXPECT_LE(std::abs(button.center().x() - viewer.width() / 2), 1);
    EXPECT_LE(std::abs(pictureArea.center().x() - viewer.width() / 2), 2);
}

TEST_F(ViewersTest, AMissingPictureLeavesTheViewerEmpty) {
    frmImage2 viewer(app, services.platform);
    // The path lies in the question-image folder, but no file was ever written there.
    EXPECT_FALSE(viewer.loadPicture(folder.path("Images/QuestionImage/none.gif")));
    EXPECT_TRUE(viewer.findChild<QLabel*>(QStringLiteral("picParent"))->pixmap().isNull());
}

// The answer review's correct-answer button for a picture question: the answer picture in the
// viewer, or the missing file named and no window.
TEST_F(ViewersTest, TheCorrectAnswerOfAPictureQuestionOpensItsAnswerPicture) {
    // Only net1.png is written; the expectations show that the answer picture is the question
    // picture's name with 1 before the extension, so gone.png's answer gone1.png is missing.
    writePicture("net1.png", {320, 180});
    QWidget owner;
    for (const char* picture : {"net.png", "gone.png"}) {
        // A fresh question for each picture, so nothing carries over between the two cases.
        clsRedHot question{app};
        question.initializeQuestion(
            std::string(R"(<item ident="9" type="HOT SPOT"><presentation><response_xy>)"
                        R"(<render_hotspot><material><matimage uri=")") +
            picture + R"("/></material><response_label>1,1,5,5</response_label>)"
                      "</render_hotspot></response_xy></presentation></item>");
        QString opened;
        QSize shown;
        // Stands in for the user: it records the dialog's name and the picture's size, then
        // accepts so that the modal window ends.
        ModalScript reviewer({[&](QDialog& dialog) {
            opened = dialog.objectName();
            shown = dialog.findChild<QLabel*>(QStringLiteral("picImage"))->pixmap().size();
            dialog.accept();
        }});
        openCorrectAnswerWindow(app, services.platform, owner, question);
        if (std::string_view(picture) == "net.png") {
            EXPECT_EQ(opened, QStringLiteral("frmPictureResponse"));
            EXPECT_EQ(shown, QSize(320, 180));
            EXPECT_TRUE(services.messages.shown().empty());
        } else {
            // No dialog was answered, so no window opened for the missing picture, only the one
            // message.
            EXPECT_EQ(reviewer.answered(), 0u);
            ASSERT_EQ(services.messages.shown().size(), 1u);
            EXPECT_NE(services.messages.shown()[0].text.find("gone1.png"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace quarnell::test
