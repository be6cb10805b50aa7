#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <filesystem>

#include "app/ui/MDImain.h"
#include "content/ReportStore.h"
#include "content/ResultKind.h"
#include "launch_ui/ExamRoadFixture.h"
#include "testing/AttemptSettings.h"
#include "testing/AttemptStore.h"
#include "testing/FinishChoices.h"
#include "testing/ui/RunnerWindow.h"
#include "util/TextFile.h"

namespace quarnell::test {
namespace {

// Practice Exam 2 of the test bank: 3201 single choice (A), 3202 multiple choice (A and B), 3203
// single choice, 3204 fill in the blanks; twelve questions in all.
class ResumeRoadTest : public ExamRoadTest {
  protected:
    // The run in front, if any, has written its newest state.
    void waitUntilKept() const {
        if (auto* runner = qobject_cast<RunnerWindow*>(inFront())) runner->waitUntilKept();
    }
    bool attemptKept() const {
        waitUntilKept();
        return folder.exists("UnfinishedExam.qdt");
    }

    // Answers questions 1, 2 and 4 and marks 4, and lets a minute and a half pass.
    void answerPartOfPracticeExam2() {
        hands.then(acceptInstructions(true));
        startPracticeFromStartPage(2);
        ASSERT_EQ(inFrontName(), "frmQuestion");
        answerOpeningOfPracticeExam2();
        click("Label2");
        for (int second = 0; second < 90; ++second) platform.tickers.fireLatest();
        clockBefore = text("lblRemainingTime");
    }

    // Resumed: the question it showed, every answer, the mark and the clock as they were.
    void expectResumedWhereItStopped(const QString& clock) {
        ASSERT_EQ(inFrontName(), "frmQuestion");
        EXPECT_EQ(text("Label6"), "Question 4 of 12");
        EXPECT_EQ(inFront()->findChild<QLineEdit*>("txtYourAns")->text(),
                  "show ip nat translations");
        EXPECT_EQ(text("Label2"), "Unmark ");
        EXPECT_EQ(text("lblRemainingTime"), clock);
        EXPECT_EQ(app->strTestType, "Practice Test 2");
        click("cmdBack");
        click("cmdBack");
        EXPECT_EQ(text("Label6"), "Question 2 of 12");
        finishExam(kSeeReport);
        deleteClosedWindows();
        ASSERT_EQ(inFrontName(), "frmReport");
        EXPECT_EQ(column("lvwEach", 7).mid(0, 4), (QStringList{"1/1", "1/1", "0/1", "1/1"}));
        EXPECT_FALSE(attemptKept());
    }

    // The options of the choice question on show as the candidate sees them, top to bottom: each
    // one's letter, whether it is chosen, and its text.
    QStringList optionsOnShow() const {
        QStringList options;
        for (const QString& group : {QStringLiteral("opt"), QStringLiteral("Check1")}) {
            for (int k = 0;; ++k) {
                const auto* button =
                    inFront()->findChild<QAbstractButton*>(QStringLiteral("%1(%2)").arg(group).arg(k));
                if (!button) break;
                options << button->text() + (button->isChecked() ? " chosen " : " ") +
                               text(QStringLiteral("Label1(%1)").arg(k));
            }
        }
        return options;
    }

    QString clockBefore;
};

// Killed and resumed, a shuffled exam shows the choice question it stopped on with its options in
// the order the candidate saw them, the answer chosen among them.
TEST_F(ResumeRoadTest, AShuffledExamResumedShowsItsOptionsInTheOrderTheyWereShown) {
    AttemptSettings(platform.settings).setShuffles(AttemptSettings::kShuffledByDefault, true);
    openApplication();
    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    for (int question = 1; optionsOnShow().isEmpty() && question < 12; ++question) {
        click("cmdNext");
    }
    const QString number = text("Label6");
    ASSERT_GE(optionsOnShow().size(), 4) << number.toStdString();
    const bool single = inFront()->findChild<QAbstractButton*>(QStringLiteral("opt(1)"));
    click(single ? "opt(1)" : "Check1(1)");
    const QStringList shownBefore = optionsOnShow();
    ASSERT_TRUE(shownBefore[1].contains(" chosen ")) << shownBefore.join('\n').toStdString();

    platform.messages.queueReply(kReplyYes);
    restartProgram();
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(text("Label6"), number);
    EXPECT_EQ(optionsOnShow(), shownBefore) << optionsOnShow().join(" | ").toStdString();
}

TEST_F(ResumeRoadTest, ClosingDuringAnExamOffersToKeepItAndTheNextStartResumesIt) {
    openApplication();
    answerPartOfPracticeExam2();
    QStringList entries;
    hands.then([&entries](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("cmbMsgBox"));
        for (int k = 0; k < list->count(); ++k) entries << list->itemText(k);
        chooseFinish(finish_choices::kKeepIndex)(dialog);
    });
    hands.then(answerPrompt(kReplyNo));
    main().close();
    deleteClosedWindows();
    EXPECT_EQ(entries, (QStringList{"Finish and See Report", "Finish and Save Report", "Finish",
                                    "Keep this exam to finish later"}));
    EXPECT_EQ(hands.waiting(), 0u);
    EXPECT_EQ(inFrontName(), "frmFirstScreen");
    EXPECT_TRUE(attemptKept());
    EXPECT_TRUE(storedTypes().empty());

    platform.messages.queueReply(kReplyYes);
    restartProgram();
    ASSERT_FALSE(platform.messages.shown().empty());
    EXPECT_NE(platform.messages.shown().back().text.find(
                  "Practice Test 2: question 4 of 12, " +
                  clockBefore.mid(17, 8).toStdString() + " left"),
              std::string::npos)
        << platform.messages.shown().back().text;
    expectResumedWhereItStopped(clockBefore);
}

// The clock is kept every ten seconds: killed at 01:58:29, the exam comes back at 01:58:30.
TEST_F(ResumeRoadTest, AnExamInterruptedWithoutClosingIsOfferedBack) {
    openApplication();
    answerPartOfPracticeExam2();
    EXPECT_EQ(clockBefore, "Time Remaining - 01:58:29      ");
    platform.messages.queueReply(kReplyYes);
    restartProgram();
    expectResumedWhereItStopped("Time Remaining - 01:58:30      ");
}

// A folder in the file's place refuses every write: the candidate hears of it once, when the
// window next handles its events, and the exam goes on.
TEST_F(ResumeRoadTest, AStateThatCannotBeWrittenIsToldOnceAndTheExamGoesOn) {
    std::filesystem::create_directories(folder.path("UnfinishedExam.qdt"));
    openApplication();
    answerPartOfPracticeExam2();
    waitUntilKept();
    QCoreApplication::processEvents();
    int told = 0;
    for (const auto& message : platform.messages.shown()) {
        if (message.text.starts_with("Cannot write the unfinished exam at\n")) ++told;
    }
    EXPECT_EQ(told, 1) << ::testing::PrintToString(platform.messages.texts());
    EXPECT_EQ(inFrontName(), "frmQuestion");
    click("cmdBack");
    EXPECT_EQ(text("Label6"), "Question 3 of 12");
}

TEST_F(ResumeRoadTest, TheFinishButtonOffersNoKeepingAndFinishingLeavesNothing) {
    openApplication();
    answerPartOfPracticeExam2();
    EXPECT_TRUE(attemptKept());
    int entries = 0;
    hands.then([&entries](QDialog& dialog) {
        entries = dialog.findChild<QComboBox*>(QStringLiteral("cmbMsgBox"))->count();
        chooseFinish(kJustFinish)(dialog);
    });
    click("cmdFinish");
    EXPECT_EQ(entries, 3);
    EXPECT_FALSE(attemptKept());
}

TEST_F(ResumeRoadTest, DiscardingAsksTwiceAndThenLeavesNothing) {
    openApplication();
    answerPartOfPracticeExam2();
    platform.messages.queueReply(kReplyNo);
    platform.messages.queueReply(kReplyYes);
    restartProgram();
    EXPECT_EQ(inFrontName(), "frmFirstScreen");
    EXPECT_FALSE(attemptKept());
}

TEST_F(ResumeRoadTest, NoToDiscardingResumes) {
    openApplication();
    answerPartOfPracticeExam2();
    platform.messages.queueReply(kReplyNo);
    platform.messages.queueReply(kReplyNo);
    restartProgram();
    expectResumedWhereItStopped("Time Remaining - 01:58:30      ");
}

// A retake resumed saves what it would have saved uninterrupted: its own type and the minutes it
// was given, from which a retake of it is timed.
TEST_F(ResumeRoadTest, AResumedRetakeSavesItsTypeAndTheMinutesItWasGiven) {
    setTestTime("12");
    openApplication();
    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    click("cmdNext");
    click("cmdNext");
    click("cmdMarkQuestion");
    finishExam(kSeeReport);
    deleteClosedWindows();
    hands.then(answerPrompt(kReplyNo));
    click("cmdRetakeMarked");
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(text("Label6"), "Question 1 of 1");
    click("opt(0)");
    EXPECT_TRUE(attemptKept());

    platform.messages.queueReply(kReplyYes);
    restartProgram();
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(inFront()->windowTitle(), "Retake of Practice Exam 2");
    finishExam(kSaveReport);
    const pugi::xml_document store = ReportStore(app->folder).loadReportStore();
    const pugi::xml_node saved = store.child("FinalTestResponse").child("TestResponse");
    EXPECT_STREQ(saved.attribute("Type").value(), "Retake of Practice Test 2");
    // One question of twelve earns one minute of twelve.
    EXPECT_EQ(ResultKind::of(saved).minutes, 1);
    EXPECT_FALSE(attemptKept());
}

TEST_F(ResumeRoadTest, AStateFileThatDoesNotReadIsSetAsideAndTheProgramStarts) {
    folder.writePlain("UnfinishedExam.qdt", "half a write");
    openApplication();
    EXPECT_EQ(inFrontName(), "frmFirstScreen");
    ASSERT_EQ(platform.messages.shown().size(), 1u);
    EXPECT_NE(platform.messages.shown()[0].text.find("UnfinishedExam-unreadable-"),
              std::string::npos);
    EXPECT_FALSE(attemptKept());
}

}  // namespace
}  // namespace quarnell::test
