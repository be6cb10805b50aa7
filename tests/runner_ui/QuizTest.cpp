/*
 * Tests the quiz window and its settings dialog on the sample quiz bank. QuizTest builds a fresh
 * window through start, connects its signals to told, and advances the per-question countdown one
 * second at a time with tick. ModalScript plays the candidate in the finish dialog and the
 * full-question viewer that the window opens modally, so a test can act, and even tick the clock,
 * while such a dialog runs. QuizSettingTest adds the settings dialog, built from the QuizSettings
 * the bank offers, and checks the topic list, the question counts and the validation of the time
 * box.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "runner_ui/RunnerTesting.h"
#include "testing/FinishChoices.h"
#include "testing/QuizSettings.h"
#include "testing/ui/frmQuiz.h"
#include "testing/ui/frmQuizSetting.h"

namespace quarnell::test {
namespace {

// Indices into the finish dialog's list: entry 0 ends with the report signal (see the result
// tests), and entry 2 ends with a start-page request (see the close test).
constexpr int kSeeReport = 0;
constexpr int kJustFinish = 2;

// The quiz on the bundled sample's quiz bank (four questions per objective, 24 in all), its
// countdown driven by hand.
class QuizTest : public RunnerTest {
  protected:
    // Loading in the constructor means that QuizSettingTest's initializer, which runs after this,
    // already finds the bank's quiz document.
    QuizTest() {
        useSampleFolder();
        EXPECT_TRUE(
            app->contentStore.loadQuiz(app->objCrypt, app->folder, app->product.encryption));
    }

    // MyQuizTime counts seconds per question, not for the whole quiz. Signals are connected before
    // startQuiz, so anything the start emits is counted.
    void start(const std::string& topic, int16_t seconds) {
        quiz = std::make_unique<frmQuiz>(*app, services.platform);
        told.listenTo(*quiz);
        quiz->MyQuizTopic = topic;
        quiz->MyQuizTime = seconds;
        quiz->resize(1100, 760);
        quiz->startQuiz();
        quiz->show();
    }
    // One second of the countdown: fires the scripted platform's latest ticker, whose interval the
    // tests expect to be 1000 ms.
    void tick() { services.tickers.fireLatest(); }
    // findChild returns null for an unknown name, so the name has to match an existing control.
    QString label(const char* name) const {
        return quiz->findChild<QLabel*>(QLatin1String(name))->text();
    }
    QPushButton* button(const char* name) const {
        return quiz->findChild<QPushButton*>(QLatin1String(name));
    }

    std::unique_ptr<frmQuiz> quiz;
};

// Three seconds per question traced: the label shows only "Time Remaining:" until the first tick,
// then 02 and 01, and the third tick moves on to question 2 at its full 03.
TEST_F(QuizTest, EachQuestionCountsItsSecondsDownAndMovesOnByItself) {
    start("Network Fundamentals", 3);
    EXPECT_EQ(quiz->windowTitle(), "Quiz");
    EXPECT_EQ(label("Label4"), "Quiz    ");
    EXPECT_EQ(label("Label6"), "Question 1 of 4");
    EXPECT_EQ(label("lblRemainingTime"), "Time Remaining:");
    // The countdown ticker fires once a second.
    EXPECT_EQ(services.tickers.latest().interval, 1000);

    tick();
    EXPECT_EQ(label("lblRemainingTime"), "Time Remaining - 02 second(s)    ");
    tick();
    EXPECT_EQ(label("lblRemainingTime"), "Time Remaining - 01 second(s)    ");
    EXPECT_EQ(label("Label6"), "Question 1 of 4");
    tick();
    // Moved on: the new question shows its full time at once.
    EXPECT_EQ(label("Label6"), "Question 2 of 4");
    EXPECT_EQ(label("lblRemainingTime"), "Time Remaining - 03 second(s)    ");

    // Next by the candidate gives the new question its full time; the label follows at the tick.
    tick();
    // The fourth tick showed 02 on question 2. Next gives question 3 a fresh 3 seconds, but the
    // label still shows 02 until the next tick lowers the count from 3 to 2.
    QTest::mouseClick(button("cmdNext"), Qt::LeftButton);
    EXPECT_EQ(label("Label6"), "Question 3 of 4");
    EXPECT_EQ(label("lblRemainingTime"), "Time Remaining - 02 second(s)    ");
    tick();
    EXPECT_EQ(label("lblRemainingTime"), "Time Remaining - 02 second(s)    ");
    // Neither running out nor Next raises any message box.
    EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(QuizTest, LastQuestionTimesOutIntoAFinishDialogThatCannotBeCancelled) {
    // One second per question: each of the three ticks times out a question, which leaves the last
    // of four.
    start("Network Fundamentals", 1);
    tick();
    tick();
    tick();
    ASSERT_EQ(label("Label6"), "Question 4 of 4");
    EXPECT_FALSE(button("cmdNext")->isEnabled());

    // Slot 0 keeps the view of the cancelled finish dialog and slot 1 the view of the one that
    // follows it.
    std::vector<FinishDialogView> seen(2);
    // The first finish dialog is cancelled, yet after time-over another dialog is opened in its
    // place, and that one chooses the report.
    ModalScript script({cancelFinish(&seen[0]), chooseEntry(kSeeReport, &seen[1])});
    // This tick times out the last question, which has nowhere left to move.
    tick();
    EXPECT_EQ(script.answered(), 2u);
    EXPECT_FALSE(services.tickers.latest().active);
    // Order matters: the qc1 system message comes first, followed by the time-over message twice.
    EXPECT_EQ(services.messages.texts(),
              (std::vector<std::string>{app->system.message("qc1"),
                                        std::string(finish_choices::kTimeOverMessage),
                                        std::string(finish_choices::kTimeOverMessage)}));
    EXPECT_EQ(seen[0].prompt.toStdString(), finish_choices::kPrompt);
    EXPECT_EQ(told.reports, 1);
    EXPECT_EQ(told.testClosed, 1);
    EXPECT_EQ(told.reportTitle, "Quiz Report");
    // Four questions of one second: the whole minute a retake of it is timed against.
    EXPECT_TRUE(told.resultDocument.startsWith(R"(<TestResponse Type=" Quiz " Minutes="1">)"));
    EXPECT_TRUE(told.resultDocument.endsWith("/></TestResponse>"));
    // A quiz result carries no Remarks element.
    EXPECT_FALSE(told.resultDocument.contains("Remarks"));
}

TEST_F(QuizTest, FinishCancelledGoesOnWhileTheCountdownKeepsRunning) {
    // All topics together make a bank of 24 questions, with five seconds each.
    start("All", 5);
    EXPECT_EQ(label("Label6"), "Question 1 of 24");
    tick();
    tick();
    // The clock ticks while the candidate thinks about finishing.
    ModalScript script({[this](QDialog& dialog) {
        tick();
        cancelFinish()(dialog);
    }});
    QTest::mouseClick(button("cmdFinish"), Qt::LeftButton);
    EXPECT_EQ(script.answered(), 1u);
    EXPECT_EQ(told.testClosed, 0);
    EXPECT_TRUE(services.tickers.latest().active);
    EXPECT_EQ(label("lblRemainingTime"), "Time Remaining - 02 second(s)    ");
    // Two more seconds use up the last 02 of question 1, and the window moves on to question 2.
    tick();
    tick();
    EXPECT_EQ(label("Label6"), "Question 2 of 24");
}

// The full question of one question does not stay over the next one when the time moves on.
TEST_F(QuizTest, TheFullQuestionClosesWhenTheCountdownMovesOn) {
    start("All", 2);
    bool openOnTheNextQuestion = true;
    // Two ticks inside the viewer's loop use up question 1's two seconds. The viewer is rejected
    // only when it is still open, so the test cannot hang in its loop.
    ModalScript script({[&](QDialog& exhibit) {
        tick();
        tick();
        openOnTheNextQuestion = exhibit.isVisible();
        if (openOnTheNextQuestion) exhibit.reject();
    }});
    // Whether the button offers itself depends on the page's length on this screen.
    button("cmdExhibit")->setEnabled(true);
    QTest::mouseClick(button("cmdExhibit"), Qt::LeftButton);
    EXPECT_EQ(script.answered(), 1u);
    EXPECT_EQ(label("Label6"), "Question 2 of 24");
    EXPECT_FALSE(openOnTheNextQuestion);
}

TEST_F(QuizTest, TheAnswersGoIntoTheQuizResult) {
    // Thirty seconds per question leaves enough time for the answer to be given before any tick.
    start("Network Fundamentals", 30);
    // Question 1 (5001) is a single choice whose answer is its first option.
    QTest::mouseClick(quiz->findChild<QRadioButton*>("opt(0)"), Qt::LeftButton);
    EXPECT_EQ(quiz->findChild<QLabel*>("lblAnswer")->text(), "Choose");
    ModalScript script({chooseEntry(kSeeReport)});
    QTest::mouseClick(button("cmdFinish"), Qt::LeftButton);
    ASSERT_EQ(told.reports, 1);
    // answerOf returns myMarks -1 and an empty isAttempted when the fragment is missing, so a lost
    // question fails these checks instead of crashing.
    const AnsweredQuestion first = answerOf(told.resultDocument, "5001");
    EXPECT_EQ(first.myMarks, 1);
    EXPECT_EQ(first.isAttempted, "correct");
    pugi::xml_document result;
    ASSERT_TRUE(result.load_string(told.resultDocument.toUtf8().constData()));
    // The result has one Your_Answer for each of the topic's 4 questions, whether it was answered
    // or not.
    EXPECT_EQ(std::distance(result.child("TestResponse").children("Your_Answer").begin(),
                            result.child("TestResponse").children("Your_Answer").end()),
              4);
}

TEST_F(QuizTest, ClosingTheWindowAsksTheFinishDialogFirst) {
    start("All", 5);
    ModalScript script({cancelFinish(), chooseEntry(kJustFinish)});
    // close() is refused while the candidate cancels the finish dialog, and accepted once entry 2
    // is chosen, which asks for the start page and stops the ticker.
    EXPECT_FALSE(quiz->close());
    EXPECT_EQ(told.testClosed, 0);
    EXPECT_TRUE(quiz->close());
    EXPECT_EQ(told.startPage, 1);
    EXPECT_FALSE(services.tickers.latest().active);
}

// The settings dialog on the same quiz bank.
class QuizSettingTest : public QuizTest {
  protected:
    // The base constructor has already loaded the bank, so domQuiz is ready here; the dialog is
    // shown but not run modally, so tests drive it directly.
    QuizSettingTest() : offered(app->contentStore.domQuiz()) {
        dialog = std::make_unique<frmQuizSetting>(*app, services.platform, offered);
        dialog->show();
    }
    QLineEdit* timeBox() const { return dialog->findChild<QLineEdit*>("txtQuizTime"); }
    QComboBox* topics() const { return dialog->findChild<QComboBox*>("cmbTopic"); }
    QString number() const { return dialog->findChild<QLabel*>("lblNumber")->text(); }
    void typeTime(const QString& typed) {
        timeBox()->setFocus();
        timeBox()->clear();
        QTest::keyClicks(timeBox(), typed);
    }
    // Focus leaves the time box before Start is clicked, so the later check that focus returns to
    // the box after a refusal shows something.
    void pressStart() {
        topics()->setFocus();
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdStartQuiz"), Qt::LeftButton);
    }

    // Declared before the dialog, offered is destroyed after it, so it outlives the dialog built
    // from it.
    QuizSettings offered;
    std::unique_ptr<frmQuizSetting> dialog;
};

TEST_F(QuizSettingTest, OffersEachObjectiveOnceThenAllWithTheirQuestionCounts) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(app->strAppTitle) + " - Quiz");
    QStringList listed;
    for (int i = 0; i < topics()->count(); ++i) listed << topics()->itemText(i);
    EXPECT_EQ(listed, QStringList({"Network Fundamentals", "Network Access", "IP Connectivity",
                                   "IP Services", "Security Fundamentals",
                                   "Automation and Programmability", "All"}));
    EXPECT_EQ(topics()->currentIndex(), 0);
    // Each objective has 4 questions, and All has 6 times 4, which is 24; the time box starts at
    // 5.
    EXPECT_EQ(number(), "4");
    topics()->setCurrentIndex(topics()->count() - 1);
    EXPECT_EQ(number(), "24");
    EXPECT_EQ(timeBox()->text(), "5");
}

TEST_F(QuizSettingTest, TimeBoxTakesUpToTwoDigitsAndStartRefusesWhatIsNotOneTo99) {
    // Letters and the semicolon are dropped, and the box stops at two digits, so the trailing 3 is
    // not taken.
    typeTime("1a2;3");
    EXPECT_EQ(timeBox()->text(), "12");

    struct Refused {
        const char* typed;
    };
    // Each refused value raises a message, leaves the dialog unaccepted with its default Rejected
    // result, empties the box and puts focus back in it; three refusals give three messages.
    for (const Refused refused : {Refused{"0"}, Refused{"00"}, Refused{""}}) {
        typeTime(refused.typed);
        pressStart();
        EXPECT_EQ(dialog->result(), QDialog::Rejected) << refused.typed;
        EXPECT_TRUE(timeBox()->text().isEmpty()) << refused.typed;
        EXPECT_EQ(dialog->focusWidget(), timeBox()) << refused.typed;
    }
    ASSERT_EQ(services.messages.shown().size(), 3u);
    EXPECT_EQ(services.messages.shown().front().text, QuizSettings::kInvalidTime);
    EXPECT_EQ(services.messages.shown().front().icon, PromptIcon::Information);

    // Index 2 is IP Connectivity in the listed order.
    topics()->setCurrentIndex(2);
    typeTime("45");
    pressStart();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->MyQuizTopic(), "IP Connectivity");
    EXPECT_EQ(dialog->MyQuizTime(), 45);
}

}  // namespace
}  // namespace quarnell::test
