/*
 * Drives the quiz and customized-exam roads end to end through ExamRoadTest: starting from the
 * start page or the menus, filling the settings dialogs, finishing, and reading the report.
 * chooseQuiz and composeExam build DialogHands actions, queued with hands.then before the step
 * that opens their dialog. Each action first asserts it got the expected dialog and only then
 * types into it. Other tests refuse the settings, load a quiz file that fails to parse, resume a
 * quiz after a restart, and right-click the instructions page.
 */
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/ui/ExamWindows.h"
#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "platform/ui/HtmlView.h"
#include "testing/ui/frmFirstScreen.h"
#include "testing/ui/frmInstructions.h"

namespace quarnell::test {
namespace {

// The quiz settings: the objective at `topicIndex`, the seconds, Start.
DialogHands::Action chooseQuiz(int topicIndex, const QString& seconds) {
    // Captures by value because the action runs later, when the settings dialog opens.
    return [topicIndex, seconds](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmQuizSetting");
        dialog.findChild<QComboBox*>(QStringLiteral("cmbTopic"))->setCurrentIndex(topicIndex);
        auto* time = dialog.findChild<QLineEdit*>(QStringLiteral("txtQuizTime"));
        time->setFocus();
        // The box is focused and cleared first, so keyClicks replaces the old value instead of
        // appending to it.
        time->clear();
        QTest::keyClicks(time, seconds);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdStartQuiz")),
                          Qt::LeftButton);
    };
}

// The customized-exam builder: numbers typed into boxes (by their index), then OK or Cancel.
DialogHands::Action composeExam(std::vector<std::pair<int, QString>> wanted, const char* button) {
    return [wanted, button](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmCustomize");
        // Each pair is a box index and the text typed into it, and boxes not listed keep what the
        // dialog gave them.
        for (const auto& [box, typed] : wanted) {
            auto* entry =
                dialog.findChild<QLineEdit*>(QStringLiteral("txtQuestionNumber(%1)").arg(box));
            ASSERT_NE(entry, nullptr) << box;
            entry->setFocus();
            QTest::keyClicks(entry, typed);
        }
        // The button is an object name such as "cmdOk" or "cmdCancel".
        QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    };
}

TEST_F(ExamRoadTest, QuizFromTheStartPageRunsToItsReport) {
    openApplication();
    hands.then(chooseQuiz(0, QStringLiteral("20")));
    choose(QStringLiteral("optQuiz"));
    pressStart();
    ASSERT_EQ(inFrontName(), "frmQuiz");
    EXPECT_EQ(shownAnswers(), AnswerSource::Items);
    EXPECT_EQ(text("Label6"), "Question 1 of 4");
    // The mock test and overall menus stay disabled while the quiz runs; the menu-saved test below
    // sees them enabled again after it ends.
    EXPECT_FALSE(itemEnabled("mnuMockTest"));
    EXPECT_FALSE(itemEnabled("mnuOverall"));

    click(QStringLiteral("opt(0)"));
    finishExam(kSeeReport);
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(text("Label5"), "Quiz Report");
    EXPECT_EQ(column("lvwEach", 7).value(0), "1/1");
    // Exactly these two dialogs opened, in this order, and no other.
    EXPECT_EQ(hands.opened(), QStringList({"frmQuizSetting", "frmQueOptbox"}));
}

TEST_F(ExamRoadTest, AnInterruptedQuizComesBackAtItsQuestionWithItsAnswers) {
    openApplication();
    hands.then(chooseQuiz(0, QStringLiteral("20")));
    choose(QStringLiteral("optQuiz"));
    pressStart();
    click(QStringLiteral("opt(0)"));
    click(QStringLiteral("cmdNext"));
    // Its clock is kept every ten seconds: killed with 7 seconds left, it comes back with 10.
    for (int second = 0; second < 13; ++second) platform.tickers.fireLatest();
    EXPECT_EQ(text("lblRemainingTime").trimmed(), "Time Remaining - 07 second(s)");
    // The Yes reply answers the prompt that offers the unfinished exam when the program starts
    // again.
    platform.messages.queueReply(kReplyYes);
    restartProgram();
    ASSERT_EQ(inFrontName(), "frmQuiz");
    EXPECT_EQ(text("Label6"), "Question 2 of 4");
    // One tick after resuming at 10 shows 9, so the clock comes from the kept state and not from
    // the 7 on screen before.
    platform.tickers.fireLatest();
    EXPECT_EQ(text("lblRemainingTime").trimmed(), "Time Remaining - 09 second(s)");
    finishExam(kSeeReport);
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(column("lvwEach", 7).value(0), "1/1");
    // Finishing leaves no unfinished-exam file behind.
    EXPECT_FALSE(folder.exists("UnfinishedExam.qdt"));
}

TEST_F(ExamRoadTest, QuizSavedFromTheMenuIsStoredAsAQuiz) {
    openApplication();
    hands.then(chooseQuiz(6, QStringLiteral("9")));  // "All"
    item("mnuQuiz")->trigger();
    ASSERT_EQ(inFrontName(), "frmQuiz");
    EXPECT_EQ(text("Label6"), "Question 1 of 24");
    finishExam(kSaveReport);
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_EQ(storedTypes(), std::vector<std::string>{" Quiz "});
    EXPECT_TRUE(itemEnabled("mnuMockTest"));
    EXPECT_TRUE(itemEnabled("mnuOverall"));
}

TEST_F(ExamRoadTest, ClosingTheQuizSettingsStartsNothing) {
    openApplication();
    // The settings dialog is closed instead of answered, so no exam may start and no message may
    // show.
    hands.then([](QDialog& dialog) { dialog.close(); });
    choose(QStringLiteral("optQuiz"));
    pressStart();
    EXPECT_EQ(hands.opened(), QStringList{"frmQuizSetting"});
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(itemEnabled("mnuMockTest"));
    EXPECT_TRUE(platform.messages.shown().empty());
}

TEST_F(ExamRoadTest, QuizFileThatDoesNotParseIsNamedBeforeTheQuizIsRefused) {
    openApplication();
    // The file holds only an opening tag, scrambled with the product's key, so it does not parse
    // as XML.
    folder.writeScrambled("Database/Quiz.qdt", "<QuizQuestionBank>", app->product.encryption);
    item("mnuQuiz")->trigger();
    // Two messages in this order: system message qe2, then the no-quiz message.
    EXPECT_EQ(platform.messages.texts(),
              (std::vector<std::string>{app->system.message("qe2"),
                                        std::string(ExamWindows::kNoQuizMessage)}));
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(hands.opened().isEmpty());
}

TEST_F(ExamRoadTest, CustomizedExamFromTheStartPageRunsToItsReport) {
    openApplication();
    // Boxes 3 and 14: IP Connectivity / Expert (2 items) and Network Access / Beginner (1).
    hands.then(composeExam({{3, QStringLiteral("2")}, {14, QStringLiteral("1")}}, "cmdOk"));
    choose(QStringLiteral("optCustomized"));
    pressStart();
    ASSERT_EQ(inFrontName(), "frmQuestion");
    // strTestType is read straight off the application object.
    EXPECT_EQ(app->strTestType, "Customized Test");
    EXPECT_EQ(shownAnswers(), AnswerSource::AnswerBank);
    EXPECT_EQ(inFront()->windowTitle(), "Customized Exam");
    // The 2 + 1 items asked for in the two boxes give 3 questions.
    EXPECT_EQ(text("Label6"), "Question 1 of 3");

    finishExam(kSeeReport);
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(text("Label5"), "Customized Exam Report");
    // Column 1 has one entry per report row, one row per question.
    EXPECT_EQ(column("lvwEach", 1).size(), 3);
}

TEST_F(ExamRoadTest, CancelledBuilderStartsNothingAndGivesTheMenusBack) {
    openApplication();
    // Text typed into box 1 before Cancel must neither start an exam nor leave the menus disabled.
    hands.then(composeExam({{1, QStringLiteral("1")}}, "cmdCancel"));
    item("mnuCustomized")->trigger();
    EXPECT_EQ(hands.opened(), QStringList{"frmCustomize"});
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(itemEnabled("mnuFile"));
    EXPECT_TRUE(itemEnabled("mnuMockTest"));
}

TEST_F(ExamRoadTest, RightClickInTheInstructionsPageOpensTheOneItemPopUp) {
    openApplication();
    bool popUpShown = false;
    hands.then([this, &popUpShown](QDialog& dialog) {
        // The cast expects frmInstructions; its page's viewport is what receives the mouse events.
        auto* page = qobject_cast<frmInstructions*>(&dialog)->webInstructions();
        // Both a context-menu event and a right-button press are sent, and the test then only
        // checks whether mnuPopup is visible.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                     page->viewport()->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(page->viewport(), &rightClick);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20),
                          page->viewport()->mapToGlobal(QPointF(20, 20)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page->viewport(), &press);
        auto* popUp = main().findChild<QMenu*>(QStringLiteral("mnuPopup"));
        popUpShown = popUp && popUp->isVisible();
        // The menu is hidden and the dialog cancelled so that the practice start can return.
        if (popUp) popUp->hide();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    // Practice exam 1 opens the instructions dialog handled above, which sets popUpShown before it
    // cancels.
    startPracticeFromStartPage(1);
    EXPECT_TRUE(popUpShown);
}

}  // namespace
}  // namespace quarnell::test
