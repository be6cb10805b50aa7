#include <QTest>
#include <string>
#include <vector>

#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "reports/ui/WeakTopicChart.h"
#include "reports/ui/frmReport.h"
#include "testing/ui/frmFirstScreen.h"

namespace quarnell::test {
namespace {

using Types = std::vector<std::string>;

class RetakeRoadTest : public ExamRoadTest {
  protected:
    // Practice Exam 2 of the test bank (12 questions, 12 minutes): question 1 answered right,
    // question 3 marked; the report in front.
    void takePracticeExamWithOneRightAndOneMarked() {
        setTestTime("12");
        openApplication();
        hands.then(acceptInstructions(true));
        startPracticeFromStartPage(2);
        click("opt(0)");
        click("cmdNext");
        click("cmdNext");
        click("cmdMarkQuestion");
        finishExam(kSeeReport);
        deleteClosedWindows();
        ASSERT_EQ(inFrontName(), "frmReport");
    }
};

TEST_F(RetakeRoadTest, RetakeMarkedAsksTheMarkedQuestionInTheRunnerAndSavesItsOwnKind) {
    takePracticeExamWithOneRightAndOneMarked();
    EXPECT_TRUE(report()->findChild<QWidget*>("cmdRetakeMarked")->isEnabled());
    // The report is offered for saving before the retake replaces it.
    hands.then(answerPrompt(kReplyYes));
    click("cmdRetakeMarked");
    deleteClosedWindows();
    EXPECT_EQ(storedTypes(), Types{"Practice Test 2"});

    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(inFront()->windowTitle(), "Retake of Practice Exam 2");
    EXPECT_EQ(text("Label6"), "Question 1 of 1");
    // One question of twelve earns one minute of twelve.
    EXPECT_EQ(text("lblRemainingTime").trimmed(), "Time Remaining - 00:00:59");
    finishExam(kSaveReport);
    EXPECT_EQ(storedTypes(), (Types{"Practice Test 2", "Retake of Practice Test 2"}));
    EXPECT_EQ(inFront(), static_cast<QWidget*>(main().startPage()));
}

TEST_F(RetakeRoadTest, RetakeWrongAndUnansweredLeavesOutWhatWasRight) {
    takePracticeExamWithOneRightAndOneMarked();
    hands.then(answerPrompt(kReplyNo));
    click("cmdRetakeWrong");
    deleteClosedWindows();
    EXPECT_TRUE(storedTypes().empty());
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(text("Label6"), "Question 1 of 11");
    EXPECT_EQ(text("lblRemainingTime").trimmed(), "Time Remaining - 00:10:59");

    // The retake's report offers a retake in turn. Its first question is the multiple-choice
    // question 3202 (A and B), scored against the answer bank as in the exam it came from.
    click("Check1(0)");
    click("Check1(1)");
    finishExam(kSeeReport);
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(text("Label5"), "Retake of Practice Exam 2 Report");
    EXPECT_EQ(column("lvwEach", 7).mid(0, 2), (QStringList{"1/1", "0/1"}));
    EXPECT_TRUE(report()->findChild<QWidget*>("cmdRetakeWrong")->isEnabled());
    EXPECT_FALSE(report()->findChild<QWidget*>("cmdRetakeMarked")->isEnabled());

    // Its questions are reviewed from the bank of the exam it retook.
    click("Command1");
    ASSERT_EQ(inFrontName(), "frmResponse");
    EXPECT_EQ(text("Label6"), "Question 1 of 11");
    EXPECT_TRUE(inFront()->findChild<QWidget*>("Check1(0)") != nullptr);
}

// A result reopened from the history offers the retake as a fresh report does.
TEST_F(RetakeRoadTest, AResultReopenedFromTheHistoryCanBeRetaken) {
    openApplication();
    takeUnansweredPracticeExam(1, kSaveReport);
    item("mnuOverall")->trigger();
    auto* history = inFront()->findChild<QWidget*>("lvwOverall");
    history->setFocus();
    QTest::keyClick(history, Qt::Key_Return);
    EXPECT_FALSE(report()->findChild<QWidget*>("cmdRetakeMarked")->isEnabled());
    click("cmdRetakeWrong");
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(inFront()->windowTitle(), "Retake of Practice Exam 1");
    EXPECT_EQ(hands.waiting(), 0u);
}

// The history ranks the topics of the saved results and drills the weakest in the runner; the
// drill's result is saved as a kind of its own.
TEST_F(RetakeRoadTest, TheDrillOfTheWeakestTopicsStartsFromTheHistory) {
    openApplication();
    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    click("opt(0)");
    finishExam(kSaveReport);
    item("mnuOverall")->trigger();
    ASSERT_EQ(inFrontName(), "frmReport");
    const auto* chart = inFront()->findChild<WeakTopicChart*>("weakTopicChart");
    ASSERT_NE(chart, nullptr);
    ASSERT_FALSE(chart->ranking().empty());
    EXPECT_TRUE(chart->ranking().front().seen);
    EXPECT_EQ(chart->ranking().front().share(), 0.0);
    ASSERT_TRUE(inFront()->findChild<QWidget*>("cmdDrill")->isEnabled());

    click("cmdDrill");
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(inFront()->windowTitle(), "Drill Exam");
    EXPECT_TRUE(text("Label6").startsWith("Question 1 of "));
    finishExam(kSaveReport);
    EXPECT_EQ(storedTypes(), (Types{"Practice Test 2", "Drill Test"}));
}

}  // namespace
}  // namespace quarnell::test
