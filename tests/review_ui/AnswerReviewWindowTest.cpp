/*
 * Drives the answer review window through test::ReviewTest. Each test makes a result by taking the
 * sample's exam or quiz with chosen answers, opens it at a question number and inspects controls
 * by object name. The tests check what is shown as answered, which options are painted as correct,
 * which buttons are shown or enabled, the page text and the windows the buttons open. Review is
 * read-only, so clicks, keys and pastes must leave each answer as saved, and services.messages
 * records any message box shown.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "review_ui/ReviewFixture.h"
#include "runner_ui/RunnerTesting.h"
#include "support/RecordingScreenshots.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmImage.h"

namespace quarnell {
namespace {

using test::answerWith;

// The trial exam of the sample: 1 single choice (B correct), 2 multiple choice (A and B), 3 fill
// in the blanks, 4 hot spot, 5 text drag-and-drop, 6 diagram drag-and-drop, 7 simulation,
// 8 single choice.
constexpr int kTrialQuestions = 8;
// Options whose style sheet holds this colour are the ones painted as correct.
const QString kReviewColour = QStringLiteral("#cdcd99");

class AnswerReviewWindowTest : public test::ReviewTest {
  protected:
    // Single choice C, multiple choice A and C, "sh ip route " typed.
    std::string trialResult() {
        // The fill-in answer is typed with a trailing space.
        return takeExam("Trial Test", "Trial Test", answerWith("C", {"A", "C"}, "sh ip route "));
    }
    // k is zero-based, so Label1(1) is option B.
    bool paintedCorrect(int k) const {
        return control<QLabel>(QStringLiteral("Label1(%1)").arg(k))
            ->styleSheet()
            .contains(kReviewColour);
    }
};

TEST_F(AnswerReviewWindowTest, SingleChoiceShowsTheAnswerGivenAndTheCorrectOneAndTakesNoClick) {
    // Answer C is opt(2), checked, and the correct B is painted. Single choice has neither a
    // pop-up window nor a correct-answer window.
    open(trialResult(), 1);
    EXPECT_EQ(shownNumber(), "Question 1 of 8");
    EXPECT_EQ(panelTitle(), "Single Choice");
    auto* chosen = control<QRadioButton>(QStringLiteral("opt(2)"));
    EXPECT_TRUE(chosen->isChecked());
    EXPECT_TRUE(paintedCorrect(1));
    EXPECT_FALSE(paintedCorrect(2));
    EXPECT_FALSE(shown(QStringLiteral("cmdPopUp")));
    EXPECT_FALSE(shown(QStringLiteral("cmdCorrectAnswer")));

    // Clicking another option or the label of option D must not move the answer.
    click(QStringLiteral("opt(0)"));
    QTest::mouseClick(control(QStringLiteral("Label1(3)")), Qt::LeftButton);
    EXPECT_TRUE(chosen->isChecked());
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("opt(0)"))->isChecked());
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("opt(3)"))->isChecked());

    // The page: the question under its heading, then the explanation under its own.
    const QString page = pageText();
    EXPECT_TRUE(page.startsWith(QStringLiteral("Question\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("At which layer of the OSI model")));
    EXPECT_TRUE(page.contains(QStringLiteral("Explanation\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("Routers are Layer 3 devices.")));
    EXPECT_TRUE(enabled(QStringLiteral("cmdImage")));  // the exhibit picture
    EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(AnswerReviewWindowTest, MultipleChoiceShowsEveryCheckedAnswerAndTheCorrectOnes) {
    open(trialResult(), 2);
    EXPECT_EQ(panelTitle(), "Multiple Choices");
    // Answered A and C; correct A and B.
    const bool checked[] = {true, false, true, false};
    const bool correct[] = {true, true, false, false};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(control<QCheckBox>(QStringLiteral("Check1(%1)").arg(k))->isChecked(),
                  checked[k])
            << k;
        EXPECT_EQ(paintedCorrect(k), correct[k]) << k;
    }
    // Clicking an unchecked box and a checked one leaves both as saved.
    click(QStringLiteral("Check1(1)"));
    click(QStringLiteral("Check1(0)"));
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("Check1(1)"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("Check1(0)"))->isChecked());
}

TEST_F(AnswerReviewWindowTest, FillInBoxKeepsTheAnswerAndOnlyMovesItsCaret) {
    open(trialResult(), 3);
    EXPECT_EQ(panelTitle(), "Fill in the Blanks");
    auto* box = control<QLineEdit>(QStringLiteral("txtYourAns"));
    // The trailing space typed during the exam is not shown, so the text is 11 characters.
    EXPECT_EQ(box->text(), "sh ip route");
    // Every accepted answer of the item, one line each.
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label3"))->text(), "Correct Answer[s]");
    const char* accepted[] = {"show ip route", "sh ip route", "sh ip ro"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(%1)").arg(k))->text(), accepted[k]);
    }

    // Home, arrows and End still move the caret, and End puts it at 11.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(box->cursorPosition(), 0);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->cursorPosition(), 2);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(box->cursorPosition(), 1);
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(box->cursorPosition(), 11);

    // Typing, deleting, shift-selecting, select-all and double-clicking change nothing and leave
    // no selection.
    QTest::keyClicks(box, QStringLiteral("x"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(box->text(), "sh ip route");
    EXPECT_FALSE(box->hasSelectedText());
    box->insert(QStringLiteral("pasted"));  // what a paste or a drop would do
    EXPECT_EQ(box->text(), "sh ip route");
}

// An interactive kind: its question number, frame title, pop-up caption, and the object names of
// its read-only window and of its correct-answer window.
struct InteractiveCase {
    int number;
    const char* frameTitle;
    const char* popUpCaption;
    QString window;
    QString answerWindow;
};

TEST_F(AnswerReviewWindowTest, InteractiveKindsOfferTheirWindowAndTheirCorrectAnswer) {
    const std::string result = trialResult();
    // The simulation has an empty frame title. Each kind's correct answer opens in a window of its
    // own, a picture response for the three picture kinds.
    const InteractiveCase cases[] = {
        {4, "Hot Spot", "Hot Spot", "frmRedhot", "frmPictureResponse"},
        {5, "Drag and Drop", "Text Drag Drop", "frmTextDragDrop", "frmPictureResponse"},
        {6, "Drag and Drop", "Drag Drop", "frmDragDrop", "frmPictureResponse"},
        {7, "", "Interactive Question", "frmSimulator", "frmCiscoTerminal"},
    };
    for (const InteractiveCase& kind : cases) {
        SCOPED_TRACE(kind.popUpCaption);
        open(result, kind.number);
        EXPECT_EQ(panelTitle(), kind.frameTitle);
        EXPECT_TRUE(shown(QStringLiteral("cmdPopUp")));
        EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdPopUp"))->text(), kind.popUpCaption);
        EXPECT_TRUE(shown(QStringLiteral("cmdCorrectAnswer")));
        // Interactive kinds show neither the text box nor the choice options.
        EXPECT_FALSE(shown(QStringLiteral("txtYourAns")));
        EXPECT_FALSE(shown(QStringLiteral("opt(0)")));

        // The kind's window opens read-only, then the window of its correct answer.
        QStringList opened;
        // Each handler records the dialog's object name and rejects it so the click returns.
        const auto close = [&opened](QDialog& dialog) {
            opened << dialog.objectName();
            dialog.reject();
        };
        // One handler for each window the two clicks open, in order.
        test::ModalScript candidate({close, close});
        click(QStringLiteral("cmdPopUp"));
        click(QStringLiteral("cmdCorrectAnswer"));
        EXPECT_EQ(opened, QStringList({kind.window, kind.answerWindow}));
        EXPECT_TRUE(services.messages.shown().empty());
    }
}

TEST_F(AnswerReviewWindowTest, QuestionWithoutExplanationShowsOnlyTheQuestion) {
    // Question 1's explanation is removed from the bank before the result is reviewed.
    dropExplanation("1001");
    open(trialResult(), 1);
    const QString page = pageText();
    EXPECT_TRUE(page.startsWith(QStringLiteral("Question\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("At which layer of the OSI model")));
    EXPECT_FALSE(page.contains(QStringLiteral("Explanation")));
    EXPECT_FALSE(page.contains(QStringLiteral("Routers are Layer 3 devices.")));
}

struct EndsCase {
    int opened;
    bool prev;
    bool next;
};

TEST_F(AnswerReviewWindowTest, PrevAndNextFollowTheQuestionOpened) {
    const std::string result = trialResult();
    // Back is off on question 1 and Next is off on question 8; both are on in the middle.
    for (const EndsCase& at : {EndsCase{1, false, true}, EndsCase{5, true, true},
                               EndsCase{kTrialQuestions, true, false}}) {
        SCOPED_TRACE(at.opened);
        open(result, at.opened);
        EXPECT_EQ(shownNumber(), QStringLiteral("Question %1 of 8").arg(at.opened));
        EXPECT_EQ(enabled(QStringLiteral("cmdBack")), at.prev);
        EXPECT_EQ(enabled(QStringLiteral("cmdNext")), at.next);
    }

    // From the last question Go to question 2 brings Next back; Next walks to the end again.
    go(QStringLiteral("2"));
    EXPECT_EQ(shownNumber(), "Question 2 of 8");
    EXPECT_TRUE(enabled(QStringLiteral("cmdNext")));
    EXPECT_TRUE(enabled(QStringLiteral("cmdBack")));
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("txtQuestionNO"))->text().isEmpty());
    // Six Next clicks walk from 2 to 8.
    for (int k = 3; k <= kTrialQuestions; ++k) click(QStringLiteral("cmdNext"));
    EXPECT_EQ(shownNumber(), "Question 8 of 8");
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
    click(QStringLiteral("cmdBack"));
    EXPECT_EQ(shownNumber(), "Question 7 of 8");
    EXPECT_TRUE(enabled(QStringLiteral("cmdNext")));

    // 9 is past the last question, so a message appears and question 7 stays.
    go(QStringLiteral("9"));
    EXPECT_EQ(services.messages.texts(),
              std::vector<std::string>{"Please enter a valid question number."});
    EXPECT_EQ(shownNumber(), "Question 7 of 8");

    // Walking away and back keeps the answer and the correct marks.
    go(QStringLiteral("1"));
    EXPECT_FALSE(enabled(QStringLiteral("cmdBack")));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("opt(2)"))->isChecked());
    EXPECT_TRUE(paintedCorrect(1));
}

TEST_F(AnswerReviewWindowTest, ResultOfOneQuestionHasNeitherPrevNorNext) {
    std::string result = trialResult();
    // Only the first answer stays.
    const size_t second = result.find("<Your_Answer", result.find("<Your_Answer") + 1);
    result.erase(second, result.find("<OverAll") - second);
    open(result, 1);
    EXPECT_EQ(shownNumber(), "Question 1 of 1");
    EXPECT_FALSE(enabled(QStringLiteral("cmdBack")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
}

TEST_F(AnswerReviewWindowTest, QuizResultComesBackFromTheQuizBankWithItsOwnAnswers) {
    // Quiz question 1 (5001, A correct) answered B; its identifier is in no exam.
    const std::string result = takeQuiz(answerWith("B", {}, "14"));
    open(result, 1);
    EXPECT_EQ(panelTitle(), "Single Choice");
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("opt(1)"))->isChecked());
    // The correct A is Label1(0); the chosen B, opt(1), is not painted.
    EXPECT_TRUE(paintedCorrect(0));
    EXPECT_FALSE(paintedCorrect(1));
    click(QStringLiteral("cmdNext"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtYourAns"))->text(), "14");
    // The quiz bank's one accepted answer is also "14".
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(0)"))->text(), "14");
}

TEST_F(AnswerReviewWindowTest, PracticeResultComesBackFromTheQuestionBankWithTheBankAnswers) {
    // Diagnostic question 1 (2001, A correct in the answer bank) answered C.
    const std::string result =
        takeExam("Diagnostic Test", "Diagnostic Test", answerWith("C", {}, "wrong"));
    open(result, 1);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("opt(2)"))->isChecked());
    EXPECT_TRUE(paintedCorrect(0));
    // Diagnostic question 4 has one accepted answer, "67", so Label2(1) is never created.
    go(QStringLiteral("4"));  // fill in the blanks: the bank's one answer
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtYourAns"))->text(), "wrong");
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2(0)"))->text(), "67");
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2(1)")), nullptr);
}

TEST_F(AnswerReviewWindowTest, AnswerWhoseQuestionLeftTheBankSaysSoAndTheOthersStillShow) {
    std::string result = trialResult();
    const size_t qid = result.find("QID=\"1002\"");
    ASSERT_NE(qid, std::string::npos);
    // "QID=\"1002\"" is 10 characters, replaced whole by an ID found in no bank.
    result.replace(qid, 10, "QID=\"9999\"");
    open(result, 2);
    EXPECT_EQ(shownNumber(), "Question 2 of 8");
    // Only the not-in-bank text shows. The choices are hidden and Command4, the explanation
    // viewer, is disabled.
    EXPECT_EQ(pageText(), toQString(frmResponse::kQuestionNotInBank));
    EXPECT_FALSE(shown(QStringLiteral("Check1(0)")));
    EXPECT_FALSE(enabled(QStringLiteral("Command4")));
    click(QStringLiteral("cmdNext"));
    EXPECT_EQ(panelTitle(), "Fill in the Blanks");
    EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(AnswerReviewWindowTest, TextThatIsNotAResultShowsNothingAndSaysNothing) {
    // The text stops before its closing tags. It opens nothing, not even a number, and shows no
    // message.
    open("<TestResponse Type=\"Final Test\"><Your_Answer QID=\"1001\">", 1);
    EXPECT_TRUE(shownNumber().isEmpty());
    EXPECT_FALSE(enabled(QStringLiteral("cmdBack")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
    EXPECT_TRUE(services.messages.shown().empty());
}

// What a viewer window showed when it opened.
struct ViewerSeen {
    QString caption;
    QString page;
};

// Closes the next modal viewer the review opens, keeping what it showed.
void closeNextViewer(ViewerSeen& seen) {
    // The zero-delay timer fires inside the modal loop started by the next click, while the viewer
    // is the active modal widget, and accepting it lets the click return. If no frmExhibit is
    // modal, the timer does nothing and seen keeps its old values.
    QTimer::singleShot(0, [&seen] {
        auto* viewer = qobject_cast<frmExhibit*>(QApplication::activeModalWidget());
        if (!viewer) return;
        seen = {viewer->windowTitle(), viewer->web()->toPlainText()};
        viewer->accept();
    });
}

TEST_F(AnswerReviewWindowTest, ViewersShowTheFullExplanationTheFullQuestionAndThePicture) {
    open(trialResult(), 1);
    ViewerSeen seen;
    closeNextViewer(seen);
    // Command4 opens the explanation alone, captioned "Explanation".
    click(QStringLiteral("Command4"));
    EXPECT_EQ(seen.caption, "Explanation");
    EXPECT_TRUE(seen.page.startsWith(QStringLiteral("Routers are Layer 3 devices.")));

    // A narrow window makes the text overflow: the full question with its explanation.
    window->resize(700, 520);
    // The short wait lets the resize lay out before cmdExhibit is checked.
    QTest::qWait(20);
    ASSERT_TRUE(enabled(QStringLiteral("cmdExhibit")));
    closeNextViewer(seen);
    click(QStringLiteral("cmdExhibit"));
    // cmdExhibit shows the whole question, captioned with its number, with the explanation after
    // its heading.
    EXPECT_EQ(seen.caption, "Question No. 1");
    EXPECT_TRUE(seen.page.startsWith(QStringLiteral("Question\n")));
    const qsizetype heading = seen.page.indexOf(QStringLiteral("Explanation"));
    EXPECT_GT(heading, 0);
    EXPECT_GT(seen.page.indexOf(QStringLiteral("Routers are Layer 3 devices.")), heading);

    // The picture opens in a non-modal frmImage owned by the window.
    click(QStringLiteral("cmdImage"));
    auto* picture = window->findChild<frmImage*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->isModal());
    EXPECT_TRUE(services.messages.shown().empty());
}

// The picture of question 1 does not stay open over a question that has none.
TEST_F(AnswerReviewWindowTest, AnOpenPictureGoesWhenTheNextQuestionHasNone) {
    open(trialResult(), 1);
    click(QStringLiteral("cmdImage"));
    const QPointer<frmImage> picture = window->findChild<frmImage*>();
    ASSERT_TRUE(picture && picture->isVisible());
    EXPECT_TRUE(picture->web()->bodyHtml().contains(QStringLiteral("osi_model.gif")));
    click(QStringLiteral("cmdNext"));
    // Processing deferred deletes lets the QPointer go null if Next deleted the picture, so the
    // check passes whether it is hidden or gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 2 of 8"));
    EXPECT_FALSE(picture && picture->isVisible());
}

TEST_F(AnswerReviewWindowTest, TextDragAndDropWithoutItsPictureSaysSo) {
    // With question 5's picture file removed, cmdImage stays enabled, but a click gives only a
    // message and no picture window.
    std::filesystem::remove(folder.path("Images/QuestionImage/tdd1005.gif"));
    open(trialResult(), 5);
    ASSERT_TRUE(enabled(QStringLiteral("cmdImage")));
    click(QStringLiteral("cmdImage"));
    EXPECT_EQ(services.messages.texts(), std::vector<std::string>{"No Image for this Question"});
    EXPECT_EQ(window->findChild<frmImage*>(), nullptr);
}

TEST_F(AnswerReviewWindowTest, CaseStudyViewReviewsTheSubAnswers) {
    std::string result = trialResult();
    // Questions 1 and 3 become the sub-answers of a case study in front of the others.
    const auto fragment = [&result](std::string_view qid) {
        const size_t from = result.find("<Your_Answer QID=\"" + std::string(qid) + "\"");
        // 14 is the length of "</Your_Answer>", so each fragment is a whole answer element.
        return result.substr(from, result.find("</Your_Answer>", from) + 14 - from);
    };
    const std::string caseStudy =
        "<Your_Answer QID=\"9\" ><QSetting><Qtype>Case Study</Qtype></QSetting>"
        "<CaseStudyResponse>" + fragment("1001") + fragment("1003") +
        "</CaseStudyResponse></Your_Answer>";
    // The case study goes in front of the first answer.
    result.insert(result.find("<Your_Answer"), caseStudy);
    // With the third argument set, the count runs over the case study's two sub-answers, and the
    // frame's accessible name adds "[Case Study]".
    open(result, 2, true);
    EXPECT_EQ(shownNumber(), "Question 2 of 2");
    EXPECT_EQ(control(QStringLiteral("fraShowQuestion"))->accessibleName(),
              "Question 2 of 2 [Case Study]");
    EXPECT_EQ(panelTitle(), "Fill in the Blanks");
    click(QStringLiteral("cmdBack"));
    // Back reaches the first sub-answer, question 1's single choice.
    EXPECT_EQ(panelTitle(), "Single Choice");
}

TEST_F(AnswerReviewWindowTest, ReviewOfAChoiceItemScreenshot) {
    // Runs only when a screenshot folder is set. The fixed size and short wait give a laid-out
    // window of the same size on each run.
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR not set";
    open(trialResult(), 2);
    window->resize(1024, 720);
    QTest::qWait(50);
    EXPECT_TRUE(test::recordScreenshot(*window, QStringLiteral("answer-review-choice")));
}

}  // namespace
}  // namespace quarnell
