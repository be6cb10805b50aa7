/*
 * Checks that the exam road can be used from the keyboard alone. KeyboardTest adds helpers to the
 * exam-road fixture that reach a window (start page, runner, report, quiz, interactive items and
 * modal dialogs) and return a KeyboardView of it: its Tab chain, its Shift+Tab chain reversed, and
 * its repeated access keys. The kWindows table drives two parameterized tests, one for Tab order
 * in both directions and one for duplicate access keys. A dialog is captured by a queued
 * DialogHands action that records the view and rejects the dialog, so the call that opened it
 * returns. The remaining tests press arrows, Space and Return through options, lists, the finish
 * dialog and a whole exam.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>

#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "launch_ui/KeyboardTesting.h"
#include "support/RecordingScreenshots.h"
#include "testing/ui/frmFirstScreen.h"

namespace quarnell::test {
namespace {

// What the keyboard finds in a window: the controls Tab visits from the first one it reaches,
// the same for Shift+Tab turned round, and the access keys used twice.
struct KeyboardView {
    QStringList chain;
    QStringList backChain;
    QStringList repeatedKeys;

    // `window` is where Tab walks and `keysScope` is where access keys are counted. windowView
    // passes the main window and the child in front, because focus moves through the main window.
    // dialogView passes the dialog for both.
    static KeyboardView of(QWidget& window, QWidget& keysScope) {
        KeyboardView view{tabChain(window), backtabChain(window), repeatedAccessKeys(keysScope)};
        // The back chain is put in Tab order so that one expected list can check both directions.
        std::reverse(view.backChain.begin(), view.backChain.end());
        return view;
    }
};

// The program on the exam road, seen from the keyboard.
class KeyboardTest : public ExamRoadTest {
  public:
    using ExamRoadTest::choose;
    using ExamRoadTest::click;
    using ExamRoadTest::item;
    using ExamRoadTest::startPracticeFromStartPage;
    using ExamRoadTest::type;

    // The main window is shown and activated so that focus changes and key presses reach its
    // controls.
    void openOnStartPage() {
        openApplication();
        main().show();
        activate(main());
    }
    // Practice Exam 2 from the start page, its instructions accepted; question 1 in front.
    void takePracticeExam() {
        openOnStartPage();
        // The instructions dialog is modal and opens inside startPracticeFromStartPage, so its
        // action must be queued first. With no action queued, DialogHands cancels it and the
        // runner never opens.
        hands.then(acceptInstructions(false));
        startPracticeFromStartPage(2);
        ASSERT_EQ(inFrontName(), "frmQuestion");
    }
    // Question `number` of the exam in front, through the number box.
    void goTo(const char* number) {
        // The number is typed into the box and then Return moves to that question, as a user would
        // do it.
        type("txtQuestionNO", QLatin1String(number));
        QTest::keyClick(control("txtQuestionNO"), Qt::Key_Return);
    }
    // The window of the interactive question `number` of Practice Exam 2.
    KeyboardView interactiveWindowView(const char* number) {
        takePracticeExam();
        goTo(number);
        // An interactive item's own window opens as a dialog from cmdPopUp, so it is captured like
        // any other dialog.
        return dialogView([this] { click("cmdPopUp"); });
    }
    // A quiz of the first objective at 20 seconds a question, from the menu; question 1 in front.
    void takeQuiz() {
        openOnStartPage();
        // The quiz settings dialog is modal: the box is cleared before typing so that 20 replaces
        // any default time rather than adding to it.
        hands.then([](QDialog& dialog) {
            auto* time = dialog.findChild<QLineEdit*>(QStringLiteral("txtQuizTime"));
            time->setFocus();
            time->clear();
            QTest::keyClicks(time, QStringLiteral("20"));
            dialog.findChild<QPushButton*>(QStringLiteral("cmdStartQuiz"))->click();
        });
        item("mnuQuiz")->trigger();
        ASSERT_EQ(inFrontName(), "frmQuiz");
    }
    // The report of the exam just taken, unsaved.
    void reachReport() {
        takePracticeExam();
        finishExam(kSeeReport);
        deleteClosedWindows();
        ASSERT_EQ(inFrontName(), "frmReport");
    }
    // What the keyboard finds in the dialog the action opens; the dialog is then left.
    KeyboardView dialogView(const std::function<void()>& open) {
        // Filled from inside the modal dialog while open() is still running. If no dialog opens,
        // it stays empty and the chain comparison fails.
        KeyboardView seen;
        hands.then([&seen](QDialog& dialog) {
            seen = KeyboardView::of(dialog, dialog);
            // Rejecting ends the dialog's modal loop, so open() returns and the test can continue.
            dialog.reject();
        });
        open();
        // Zero waiting actions shows that a dialog actually opened and used the action.
        EXPECT_EQ(hands.waiting(), 0u);
        return seen;
    }
    // The window in front of the main window: Tab walks the main window, the access keys are
    // the window's own.
    KeyboardView windowView() { return KeyboardView::of(main(), *inFront()); }
    // Tab to a button of the window in front and Space on it.
    void pressButton(const char* name) {
        ASSERT_TRUE(tabTo(main(), QLatin1String(name))) << name;
        press(Qt::Key_Space);
    }
    // Looks up a child of the window in front by object name. The result is null when no child of
    // that type has the name.
    template <class Widget = QWidget>
    Widget* control(const char* name) const {
        return inFront()->findChild<Widget*>(QLatin1String(name));
    }
};

// One window to check. `name` becomes the test name suffix, and `chain` lists the controls in the
// expected Tab order, starting from the first one.
struct WindowCase {
    const char* name;
    // Reaches the window and returns what the keyboard finds there.
    std::function<KeyboardView(KeyboardTest&)> reach;
    QStringList chain;
};

// Controls that head the Tab chain of every runner question, before its answer controls.
const QStringList kRunnerBar = {"Label2", "cmdReview", "cmdFinish", "web"};

// For the single-choice question this gives 4 bar controls, 4 options and 4 bottom-row controls,
// 12 names in all.
QStringList runnerChain(const QStringList& answerPart, const QStringList& bottomRow) {
    return kRunnerBar + answerPart + bottomRow;
}

// Eighteen question-count boxes (objectives by level), the totals, then the buttons.
QStringList customizeChain() {
    QStringList chain;
    // Builds txtQuestionNumber(1) to txtQuestionNumber(18); the five totals and buttons follow, 23
    // names in all.
    for (int box = 1; box <= 18; ++box) chain << QStringLiteral("txtQuestionNumber(%1)").arg(box);
    return chain + QStringList{"txtTotalQuestion", "txttime", "cmdClear", "cmdOk", "cmdCancel"};
}

// Every instantiated test gets a new fixture, so each reach lambda starts from a freshly opened
// application.
const WindowCase kWindows[] = {
    {"StartPageWithPracticeExams",
     [](KeyboardTest& t) {
         t.openOnStartPage();
         t.choose("optPractice");
         t.choose("optTest(2)");
         return t.windowView();
     },
     {"Label6", "Label7", "optPractice", "optTest(2)", "chkShuffle", "chkStudy", "cmdStart",
      "Label5"}},
    {"Instructions",
     [](KeyboardTest& t) {
         t.openOnStartPage();
         return t.dialogView([&t] { t.startPracticeFromStartPage(2); });
     },
     {"webInstructions", "Check1", "cmdStartTest", "cmdCancel"}},
    {"RunnerSingleChoice",
     [](KeyboardTest& t) {
         t.takePracticeExam();
         // Question 1 is in front, so the expected bottom row has no cmdBack; the later questions
         // have one.
         return t.windowView();
     },
     runnerChain({"opt(0)", "opt(1)", "opt(2)", "opt(3)"},
                 {"cmdClear", "txtQuestionNO", "cmdGoTo", "cmdNext"})},
    {"RunnerMultipleChoice",
     [](KeyboardTest& t) {
         t.takePracticeExam();
         t.click("cmdNext");
         return t.windowView();
     },
     runnerChain({"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)"},
                 {"cmdClear", "txtQuestionNO", "cmdGoTo", "cmdBack", "cmdNext"})},
    {"RunnerFillInTheBlank",
     [](KeyboardTest& t) {
         t.takePracticeExam();
         // Question 4 is the fill-in-the-blank item, whose only answer control is txtYourAns.
         t.type("txtQuestionNO", "4");
         QTest::keyClick(t.control("txtQuestionNO"), Qt::Key_Return);
         return t.windowView();
     },
     runnerChain({"txtYourAns"}, {"cmdClear", "txtQuestionNO", "cmdGoTo", "cmdBack", "cmdNext"})},
    {"RunnerInteractiveItem",
     [](KeyboardTest& t) {
         t.takePracticeExam();
         // Question 5 is interactive: its answer part is just cmdPopUp, and its bottom row has no
         // cmdClear.
         t.type("txtQuestionNO", "5");
         QTest::keyClick(t.control("txtQuestionNO"), Qt::Key_Return);
         return t.windowView();
     },
     runnerChain({"cmdPopUp"}, {"txtQuestionNO", "cmdGoTo", "cmdBack", "cmdNext"})},
    {"ReviewList",
     [](KeyboardTest& t) {
         t.takePracticeExam();
         t.click("cmdReview");
         return t.windowView();
     },
     {"cmdReview", "lvwReview"}},
    {"FinishDialog",
     [](KeyboardTest& t) {
         t.takePracticeExam();
         // cmdFinish opens the modal finish dialog, which holds the entry list and its two
         // buttons.
         return t.dialogView([&t] { t.click("cmdFinish"); });
     },
     {"cmbMsgBox", "cmdYes", "cmdNo"}},
    {"Report",
     [](KeyboardTest& t) {
         t.reachReport();
         return t.windowView();
     },
     {"lvwEach", "Command1", "cmdRemark", "cmdOverAll", "cmdRetakeWrong", "cmdExportPdf",
      "cmdPrint", "cmdExportCsv", "cmdSave", "cmdDone"}},
    {"ObjectivewiseReport",
     [](KeyboardTest& t) {
         t.reachReport();
         return t.dialogView([&t] { t.click("cmdRemark"); });
     },
     {"lvwTopicWise", "cmdOK"}},
    {"AnswerReview",
     [](KeyboardTest& t) {
         t.reachReport();
         t.click("Command1");
         return t.windowView();
     },
     {"cmdFinish", "web", "Command4", "opt(0)", "opt(1)", "opt(2)", "opt(3)", "txtQuestionNO",
      "cmdGoTo", "cmdNext"}},
    {"SaveQuestion",
     [](KeyboardTest& t) {
         t.reachReport();
         // reachReport finished with kSeeReport, so the report is unsaved and cmdDone asks the
         // save question as a dialog.
         return t.dialogView([&t] { t.click("cmdDone"); });
     },
     {"cmdYes", "cmdNo"}},
    {"QuizSettings",
     [](KeyboardTest& t) {
         t.openOnStartPage();
         // The quiz settings dialog opens from the menu item, before any quiz window exists.
         return t.dialogView([&t] { t.item("mnuQuiz")->trigger(); });
     },
     {"cmbTopic", "txtQuizTime", "cmdStartQuiz"}},
    {"HotSpotWindow",
     [](KeyboardTest& t) { return t.interactiveWindowView("5"); },
     {"picImage", "txtDescription", "cmdReset", "cmdOK", "cmdCancel"}},
    {"TextDragDropWindow",
     [](KeyboardTest& t) { return t.interactiveWindowView("6"); },
     {"txtBox(0)", "txtBox(1)", "txtBox(2)", "txtBox(3)", "img(0)", "img(1)", "img(2)", "img(3)",
      "img(4)", "cmdClear", "cmdClose"}},
    {"DiagramDragDropWindow",
     [](KeyboardTest& t) { return t.interactiveWindowView("7"); },
     {"picChild(0)", "picChild(1)", "picChild(2)", "picChild(3)", "picChild(4)", "area(0)",
      "area(1)", "area(2)", "area(3)", "area(4)", "cmdReset", "cmdOk", "cmdCancel"}},
    {"Simulator",
     [](KeyboardTest& t) { return t.interactiveWindowView("8"); },
     {"txtTask", "txtInstructions", "webInstructions", "cmdTopology", "cmdOK", "cmdCancel"}},
    {"QuizRunner",
     [](KeyboardTest& t) {
         t.takeQuiz();
         return t.windowView();
     },
     {"cmdFinish", "web", "opt(0)", "opt(1)", "opt(2)", "opt(3)", "cmdNext"}},
    {"CustomizedExam",
     [](KeyboardTest& t) {
         t.openOnStartPage();
         return t.dialogView([&t] { t.item("mnuCustomized")->trigger(); });
     },
     customizeChain()},
};

class WindowKeyboardTest : public KeyboardTest, public ::testing::WithParamInterface<WindowCase> {};

// The expected first control is passed to startingAt with each seen chain. Both are joined into
// one string so that a mismatch prints the two whole orders side by side.
TEST_P(WindowKeyboardTest, TabVisitsEveryControlInReadingOrderAndShiftTabGoesBack) {
    const WindowCase& c = GetParam();
    const KeyboardView seen = c.reach(*this);
    // value(0) is used instead of first(), so an empty expected list gives no out-of-range access.
    const QString first = c.chain.value(0);
    EXPECT_EQ(startingAt(seen.chain, first).join(' ').toStdString(),
              c.chain.join(' ').toStdString());
    EXPECT_EQ(startingAt(seen.backChain, first).join(' ').toStdString(),
              c.chain.join(' ').toStdString());
}

TEST_P(WindowKeyboardTest, NoAccessKeyServesTwoControls) {
    // This test reaches the window again on its own fixture, independently of the Tab-order test.
    EXPECT_EQ(GetParam().reach(*this).repeatedKeys, QStringList());
}

// The case name is copied into a std::string because gtest wants a string for the test name
// suffix.
INSTANTIATE_TEST_SUITE_P(Windows, WindowKeyboardTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Question 1 of Practice Exam 2 has options A to D, question 2 asks to choose 2 of A to D.
TEST_F(KeyboardTest, ArrowsMoveBetweenOptionsAndSpaceChooses) {
    // Focus starts on opt(0). Down and then Right both step forward, landing on opt(2), and Space
    // checks it. Up returns to opt(1), and checking it unchecks opt(2), as options of a single
    // choice exclude each other.
    takePracticeExam();
    activate(main());
    ASSERT_EQ(focusName(), "opt(0)");
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(focusName(), "opt(2)");
    EXPECT_FALSE(control<QAbstractButton>("opt(2)")->isChecked());
    press(Qt::Key_Space);
    EXPECT_TRUE(control<QAbstractButton>("opt(2)")->isChecked());
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    EXPECT_TRUE(control<QAbstractButton>("opt(1)")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>("opt(2)")->isChecked());

    pressButton("cmdNext");
    ASSERT_EQ(focusName(), "Check1(0)");
    // Up on the first check box stays on Check1(0). Space ticks it, Down and Space tick Check1(1),
    // and Left and Space untick Check1(0), leaving only Check1(1) ticked.
    press(Qt::Key_Up);
    EXPECT_EQ(focusName(), "Check1(0)");
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    press(Qt::Key_Left);
    press(Qt::Key_Space);
    EXPECT_FALSE(control<QAbstractButton>("Check1(0)")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>("Check1(1)")->isChecked());
}

// The item asks for 2 answers. A third tick stays ticked and only shows the notice, and unticking
// any box brings the count back to 2 and hides it.
TEST_F(KeyboardTest, TickingMoreBoxesThanAskedForBringsANoticeNotABlock) {
    takePracticeExam();
    click("cmdNext");
    const auto* notice = control<QLabel>("lblTooMany");
    ASSERT_NE(notice, nullptr);
    click("Check1(0)");
    click("Check1(1)");
    EXPECT_FALSE(notice->isVisibleTo(inFront()));
    click("Check1(2)");
    EXPECT_TRUE(notice->isVisibleTo(inFront()));
    EXPECT_EQ(notice->text(), "You have selected 3 answers; this item asks for 2.");
    EXPECT_TRUE(control<QAbstractButton>("Check1(2)")->isChecked());
    click("Check1(0)");
    EXPECT_FALSE(notice->isVisibleTo(inFront()));
}

TEST_F(KeyboardTest, TheReviewListShowsTheKeyboardsRowAndEnterOpensIt) {
    takePracticeExam();
    click("cmdReview");
    activate(main());
    auto* list = control<QTreeWidget>("lvwReview");
    ASSERT_EQ(focusName(), "lvwReview");
    // Two Downs from the first row make row 3 current; column 3 holds the question number.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(list->currentItem()->text(3), "3");
    // Exactly one selected row, and it is the current row, shows that the highlight follows the
    // keyboard.
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().first(), list->currentItem());
    press(Qt::Key_Return);
    EXPECT_EQ(text("Label6"), "Question 3 of 12");
}

TEST_F(KeyboardTest, TheReportListShowsTheKeyboardsRowAndEnterOpensIt) {
    reachReport();
    activate(main());
    auto* list = control<QTreeWidget>("lvwEach");
    ASSERT_EQ(focusName(), "lvwEach");
    // Two Downs make the third row current, which Return opens as question 3 in frmResponse.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().first(), list->currentItem());
    press(Qt::Key_Return);
    ASSERT_EQ(inFrontName(), "frmResponse");
    EXPECT_EQ(text("Label6"), "Question 3 of 12");
}

TEST_F(KeyboardTest, TheFinishListFollowsTheArrowsWhileOkHasTheKeyboard) {
    takePracticeExam();
    int chosen = -1;
    hands.then([&chosen](QDialog& dialog) {
        activate(dialog);
        EXPECT_EQ(focusName(), "cmdYes");
        // From entry 0, the three Downs reach 1, then 2, and stay on the last entry; Up then gives
        // 1, which is kSaveReport. Focus stays on cmdYes throughout, so Return confirms the chosen
        // entry.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            press(key);
        }
        EXPECT_EQ(focusName(), "cmdYes");
        chosen = dialog.findChild<QComboBox*>("cmbMsgBox")->currentIndex();
        press(Qt::Key_Return);
    });
    click("cmdFinish");
    EXPECT_EQ(chosen, kSaveReport);
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Practice Test 2"});
    EXPECT_EQ(inFront(), main().startPage());
}

// Practice Exam 2: 3201 single choice (A), 3202 multiple choice (A and B), 3203 single choice,
// 3204 fill in the blanks ("show ip nat translations"), twelve questions in all.
TEST_F(KeyboardTest, AnExamIsTakenFinishedReviewedAndSavedWithTheKeyboardAlone) {
    openOnStartPage();
    // From optTrial, two Downs reach optPractice in the arrow order of the exam kinds.
    ASSERT_TRUE(tabTo(main(), "optTrial"));
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_TRUE(control<QAbstractButton>("optPractice")->isChecked());
    ASSERT_TRUE(tabTo(main(), "optTest(1)"));
    // Down moves from Practice Exam 1 to Practice Exam 2, and Space selects it.
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    hands.then([](QDialog& dialog) {
        activate(dialog);
        press(Qt::Key_Return);
    });
    // Return on the start page starts the exam, and the queued Return in the instructions dialog
    // accepts them.
    press(Qt::Key_Return);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(hands.opened(), QStringList{"frmInstructions"});
    EXPECT_EQ(inFront()->windowTitle(), "Practice Exam 2");

    activate(main());
    EXPECT_EQ(focusName(), "opt(0)");
    press(Qt::Key_Space);
    pressButton("cmdNext");
    EXPECT_EQ(focusName(), "Check1(0)");
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    pressButton("cmdNext");
    pressButton("cmdNext");
    EXPECT_EQ(focusName(), "txtYourAns");
    // Typed into whatever control has focus, which the line above showed to be txtYourAns.
    QTest::keyClicks(QApplication::focusWidget(), "show ip nat translations");
    ASSERT_TRUE(tabTo(main(), "Label2"));
    // Label2 is the mark control of the runner bar: Space on it marks question 4, and its text
    // turns to "Unmark ".
    press(Qt::Key_Space);
    EXPECT_EQ(text("Label2"), "Unmark ");

    pressButton("cmdReview");
    EXPECT_EQ(focusName(), "lvwReview");
    // One Down moves from the first review row to question 2, and Return opens that question.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("Label6"), "Question 2 of 12");

    hands.then([](QDialog& dialog) {
        activate(dialog);
        press(Qt::Key_Return);
    });
    // Return in the finish dialog with its first entry opens the report unsaved, which is why
    // cmdSave is pressed later.
    pressButton("cmdFinish");
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(column("lvwEach", 7).mid(0, 4), (QStringList{"1/1", "1/1", "0/1", "1/1"}));

    activate(main());
    EXPECT_EQ(focusName(), "lvwEach");
    // The report list has focus on its first row, so Return opens question 1 for review.
    press(Qt::Key_Return);
    ASSERT_EQ(inFrontName(), "frmResponse");
    EXPECT_EQ(text("Label6"), "Question 1 of 12");
    pressButton("cmdNext");
    EXPECT_EQ(text("Label6"), "Question 2 of 12");
    pressButton("cmdFinish");
    ASSERT_EQ(inFrontName(), "frmReport");

    pressButton("cmdSave");
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Practice Test 2"});
    pressButton("cmdDone");
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_EQ(hands.opened(), (QStringList{"frmInstructions", "frmQueOptbox"}));
}

// The runner with the keyboard on a check box, on Finish (whose look hid the focus) and on the
// third row of the review list.
// Taken only when QUARNELL_SCREENSHOT_DIR names a folder.
TEST_F(KeyboardTest, ScreenshotsOfTheKeyboardFocus) {
    // Pending paints are processed before each shot so that the focus frame is drawn in the
    // picture.
    if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    takePracticeExam();
    click("cmdNext");
    activate(main());
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("keyboard-focus-option")));
    ASSERT_TRUE(tabTo(main(), QStringLiteral("cmdFinish")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("keyboard-focus-finish")));
    pressButton("cmdReview");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("keyboard-review-list")));
}

}  // namespace
}  // namespace quarnell::test
