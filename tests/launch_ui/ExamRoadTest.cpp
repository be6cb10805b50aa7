#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <vector>

#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "reports/ui/frmReport.h"
#include "testing/ExamLaunch.h"
#include "testing/ui/frmFirstScreen.h"

namespace quarnell::test {
namespace {

using Types = std::vector<std::string>;

// Practice Exam 2 of the sample: 3201 single choice (A), 3202 multiple choice (A and B), 3203
// single choice, 3204 fill in the blanks ("show ip nat translations"), then the interactive
// kinds and four more choice and fill-in questions; 14 marks, pass mark 10.
TEST_F(ExamRoadTest, PracticeExamFromTheStartPageToItsSavedReport) {
    openApplication();
    EXPECT_FALSE(itemEnabled("mnuOverall"));

    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    EXPECT_EQ(hands.opened(), QStringList{"frmInstructions"});
    EXPECT_EQ(platform.settings.stored("Instructions", "Practice"), "1");

    ASSERT_EQ(inFrontName(), "frmQuestion");
    const QPointer<QWidget> runner = inFront();
    EXPECT_EQ(runner->windowTitle(), "Practice Exam 2");
    EXPECT_EQ(main().windowTitle(), "Quarnell Exam Simulator - [Practice Exam 2]");
    EXPECT_EQ(runner->findChild<QLabel*>("Label4")->text(), "Practice Test 2    ");
    EXPECT_EQ(text("Label6"), "Question 1 of 12");
    EXPECT_EQ(app->strTestType, "Practice Test 2");
    EXPECT_EQ(shownAnswers(), AnswerSource::AnswerBank);
    for (const char* name : {"mnuFile", "mnuMockTest", "mnuOverall", "mnuTips"}) {
        EXPECT_FALSE(itemEnabled(name)) << name;
    }

    answerOpeningOfPracticeExam2();
    finishExam(kSeeReport);

    deleteClosedWindows();
    EXPECT_TRUE(runner.isNull());
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(text("Label5"), "Practice Exam 2 Report");
    const QStringList scores = column("lvwEach", 7);
    ASSERT_EQ(scores.size(), 12);
    EXPECT_EQ(scores.mid(0, 4), (QStringList{"1/1", "1/1", "0/1", "1/1"}));
    EXPECT_EQ(text("lblMaxMarks"), "Maximum Score: 14");
    EXPECT_EQ(text("lblPassingScore1"), "Passing Score: 10");
    EXPECT_EQ(text("lblYourScore1"), "Your Score: 3");
    EXPECT_EQ(text("lblGrade"), "Result: Fail");
    EXPECT_FALSE(itemEnabled("mnuFile"));
    EXPECT_TRUE(storedTypes().empty());

    click("cmdSave");
    EXPECT_EQ(storedTypes(), Types{"Practice Test 2"});
    // Saved already: OK closes without the save question.
    click("cmdDone");
    EXPECT_EQ(hands.opened(), (QStringList{"frmInstructions", "frmQueOptbox"}));
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_EQ(main().windowTitle(), "Quarnell Exam Simulator");
    for (const char* name : {"mnuFile", "mnuMockTest", "mnuOverall", "mnuRestAllTest"}) {
        EXPECT_TRUE(itemEnabled(name)) << name;
    }
}

TEST_F(ExamRoadTest, HistoryListsTheSavedResultWithItsVerdictAndReopensIt) {
    openApplication();
    takeUnansweredPracticeExam(2, kSaveReport);
    EXPECT_EQ(inFront(), main().startPage());
    ASSERT_EQ(storedTypes(), Types{"Practice Test 2"});

    item("mnuOverall")->trigger();
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(inFront()->windowTitle(), "Performance History");
    EXPECT_EQ(column("lvwOverall", 1), QStringList{"Practice Exam 2"});
    EXPECT_EQ(column("lvwOverall", 5), QStringList{"0/14"});
    EXPECT_EQ(column("lvwOverall", 6), QStringList{"Fail"});
    EXPECT_FALSE(itemEnabled("mnuFile"));

    // Enter on the row opens the stored result question by question.
    auto* history = inFront()->findChild<QTreeWidget*>("lvwOverall");
    history->setFocus();
    QTest::keyClick(history, Qt::Key_Return);
    EXPECT_EQ(text("Label5"), "Practice Exam 2 Report");
    EXPECT_EQ(column("lvwEach", 7).size(), 12);
    EXPECT_EQ(text("lblYourScore1"), "Your Score: 0");
    EXPECT_EQ(text("lblGrade"), "Result: Fail");

    // A stored result is not offered for saving again.
    click("cmdDone");
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_EQ(storedTypes(), Types{"Practice Test 2"});
    EXPECT_TRUE(itemEnabled("mnuFile"));
    EXPECT_TRUE(itemEnabled("mnuOverall"));
}

TEST_F(ExamRoadTest, HistoryWithNothingSavedSaysSoAndOpensNoWindow) {
    folder.writeStretched("Database/Report/MainReport.qdt", "<FinalTestResponse/>");
    openApplication();
    item("mnuOverall")->trigger();
    EXPECT_EQ(platform.messages.texts(), Types{"There is no saved report."});
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(itemEnabled("mnuOverall"));
}

// "Finish and Save Report" that cannot write keeps the exam: its report opens unsaved and is
// saved from there once the folder is writable again.
TEST_F(ExamRoadTest, AFailedFinishAndSaveOpensTheReportToSaveAgain) {
    openApplication();
    folder.writePlain("Database/Report", "a file where the folder belongs");
    takeUnansweredPracticeExam(1, 1);
    ASSERT_EQ(inFrontName(), "frmReport");
    ASSERT_EQ(platform.messages.texts().size(), 1u);
    EXPECT_TRUE(platform.messages.texts()[0].starts_with("Cannot write the saved reports"));
    EXPECT_FALSE(report()->alreadysaved);

    std::filesystem::remove(folder.path("Database/Report"));
    click("cmdSave");
    EXPECT_EQ(storedTypes(), Types{"Practice Test 1"});
}

// A store that does not read is kept aside when the history is asked for; nothing is deleted.
TEST_F(ExamRoadTest, HistoryOverADamagedStoreKeepsItAsideAndSaysWhere) {
    folder.writePlain("Database/Report/MainReport.qdt", "damaged store");
    openApplication();
    item("mnuOverall")->trigger();
    ASSERT_EQ(platform.messages.texts().size(), 2u);
    EXPECT_NE(platform.messages.texts()[0].find("MainReport-damaged-"), std::string::npos);
    EXPECT_EQ(platform.messages.texts()[1], "There is no saved report.");
    EXPECT_FALSE(folder.exists("Database/Report/MainReport.qdt"));
    EXPECT_EQ(inFront(), main().startPage());
}

TEST_F(ExamRoadTest, ATakenExamAsksToRepeatAndTurnedOffInstructionsStayOffForItsKind) {
    openApplication();
    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    finishExam(kSaveReport);
    const size_t dialogsBefore = hands.opened().size();

    platform.messages.queueReply(kReplyNo);
    startPracticeFromStartPage(2);
    ASSERT_EQ(platform.messages.shown().size(), 1u);
    const auto& asked = platform.messages.shown().back();
    EXPECT_EQ(asked.text, ExamLaunch::kRepeatQuestion);
    EXPECT_TRUE(asked.question);
    EXPECT_EQ(asked.icon, PromptIcon::Question);
    EXPECT_EQ(asked.title, "Quarnell Exam Simulator");
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_EQ(hands.opened().size(), dialogsBefore);

    // Yes takes it again, straight into the runner: no practice exam shows the instructions.
    platform.messages.queueReply(kReplyYes);
    startPracticeFromStartPage(2);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    finishExam(kJustFinish);
    EXPECT_EQ(inFront(), main().startPage());
    startPracticeFromStartPage(1);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(inFront()->windowTitle(), "Practice Exam 1");
    finishExam(kJustFinish);
    EXPECT_EQ(platform.messages.shown().size(), 2u);

    // Another kind keeps its instructions.
    hands.then(cancelInstructions());
    choose("optDiagnostic");
    pressStart();
    EXPECT_EQ(hands.opened().last(), "frmInstructions");
    EXPECT_EQ(storedTypes(), Types{"Practice Test 2"});
}

// Each way of saving a result gives the report menus back after Reset All turned them off.
struct SaveCase {
    const char* name;
    int finishEntry;
    std::vector<const char*> reportClicks;  // what the candidate clicks in the report, in order
    bool saveQuestionAnsweredYes;           // the report asks "rc2" when it closes unsaved
};

class ResetAllTest : public ExamRoadTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(ResetAllTest, EmptiesTheStoreAndTheNextSaveEnablesTheReportMenus) {
    const SaveCase& c = GetParam();
    openApplication();
    takeUnansweredPracticeExam(2, kSaveReport);
    ASSERT_EQ(storedTypes().size(), 1u);

    platform.messages.queueReply(kReplyYes);
    item("mnuRestAllTest")->trigger();
    EXPECT_EQ(platform.messages.texts().back(), app->system.message("rc1"));
    EXPECT_FALSE(folder.exists("Database/Report/MainReport.qdt"));
    EXPECT_FALSE(itemEnabled("mnuOverall"));
    EXPECT_FALSE(itemEnabled("mnuRestAllTest"));

    // Nothing is stored, so nothing asks to repeat.
    const size_t messagesBefore = platform.messages.shown().size();
    takeUnansweredPracticeExam(2, c.finishEntry);
    EXPECT_EQ(platform.messages.shown().size(), messagesBefore);
    if (c.saveQuestionAnsweredYes) hands.then(answerPrompt(kReplyYes));
    for (const char* name : c.reportClicks) click(name);
    EXPECT_EQ(hands.waiting(), 0u);
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_EQ(storedTypes(), Types{"Practice Test 2"});
    EXPECT_TRUE(itemEnabled("mnuRestAllTest"));
    EXPECT_TRUE(itemEnabled("mnuOverall"));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ResetAllTest,
    ::testing::Values(SaveCase{"FinishAndSaveReport", kSaveReport, {}, false},
                      SaveCase{"SaveInTheReport", kSeeReport, {"cmdSave", "cmdDone"}, false},
                      SaveCase{"YesToTheSaveQuestion", kSeeReport, {"cmdDone"}, true}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quarnell::test
