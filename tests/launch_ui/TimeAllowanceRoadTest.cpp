/*
 * Checks that the time allowance written to the settings changes how long an exam runs, what its
 * timer label says and what its result is called. It also checks that an untimed exam outlasts any
 * number of timer ticks. The allowance is written after the application opens and before each exam
 * starts, and it is changed between the two exams of the first test.
 */
#include "app/ui/MDImain.h"
#include "content/TimeAllowance.h"
#include "launch_ui/ExamRoadFixture.h"

namespace quarnell::test {
namespace {

// The test bank's exams run 120 minutes.
TEST_F(ExamRoadTest, AnExamRunsWithTheChosenTimeAllowanceAndItsResultSaysSo) {
    openApplication();
    // +50 % of the bank's 120 minutes is 180 minutes; the label then reads 02:59:59, one second
    // below that.
    writeTimeAllowance(platform.settings, TimeAllowance::Plus50);

    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(text("lblRemainingTime"),
              "Time allowance +50 %    Time Remaining - 02:59:59      ");
    finishExam(kSeeReport);
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(text("Label5"), "Practice Exam 2 (time +50 %) Report");
    click("cmdSave");
    click("cmdDone");

    writeTimeAllowance(platform.settings, TimeAllowance::Standard);
    platform.messages.queueReply(kReplyYes);  // taken before: once more
    takeUnansweredPracticeExam(2, kSaveReport);
    item("mnuOverall")->trigger();
    // The allowance shows in the kind name of the first result, while the standard run keeps the
    // plain name; the two are listed in the order they were saved.
    EXPECT_EQ(column("lvwOverall", 1),
              (QStringList{"Practice Exam 2 (time +50 %)", "Practice Exam 2"}));
}

TEST_F(ExamRoadTest, AnUntimedExamNeverRunsOut) {
    openApplication();
    writeTimeAllowance(platform.settings, TimeAllowance::Untimed);
    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    // 10000 ticks is more than the 7200 seconds of 120 minutes, so a timed exam would have ended
    // inside this loop.
    for (int second = 0; second < 10000; ++second) platform.tickers.fireLatest();
    EXPECT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(text("lblRemainingTime"), "Time Remaining - Untimed      ");
    finishExam(kJustFinish);
}

}  // namespace
}  // namespace quarnell::test
