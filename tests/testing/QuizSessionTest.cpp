/*
 * Tests QuizSession, the timed quiz that steps through a question list one countdown per question,
 * and QuizSettings, which lists a bank's objectives and validates the seconds per question. The
 * fixture builds sessions of fake one-mark questions. Each test drives next() and tick() in the
 * order a screen would, then checks the moves, the countdown text, the saved answers and the
 * result document. next() has to be called once to show question 1 before ticking means anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeQuestion.h"
#include "testing/DigitEntry.h"
#include "testing/QuizSession.h"
#include "testing/QuizSettings.h"

namespace quarnell {
namespace {

using test::fake;
using test::fakeQuestions;

class QuizSessionTest : public ::testing::Test {
  protected:
    // Builds count fake Single Choice questions with idents "1" to count, each worth 1 mark and
    // built on the fixture's app. A count of 0 gives an empty quiz.
    QuizSession quiz(int count, int16_t seconds) {
        QuestionList questions;
        for (int k = 1; k <= count; ++k) {
            questions.push_back(
                std::make_unique<test::FakeQuestion>(app, std::to_string(k), "Single Choice", 1));
        }
        return QuizSession(std::move(questions), seconds);
    }

    AppState app{AppFolder("/nonexistent")};
};

TEST_F(QuizSessionTest, EachQuestionMovesOnWhenItsSecondsAreUsed) {
    QuizSession session = quiz(3, 5);
    // Before any tick the remaining text carries no count yet.
    EXPECT_EQ(session.next(), QuizSession::Move::Shown);
    EXPECT_EQ(session.remainingText(), "Time Remaining:");
    EXPECT_EQ(session.tick(), QuizSession::Tick::Counted);
    // With 5 seconds, one tick leaves 4, shown as two zero-padded digits followed by trailing
    // spaces.
    EXPECT_EQ(session.remainingText(), "Time Remaining - 04 second(s)    ");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(session.tick(), QuizSession::Tick::Counted);
    EXPECT_EQ(session.remainingText(), "Time Remaining - 01 second(s)    ");
    // The fifth tick uses the last second. The session moves itself to question 2 and the
    // countdown restarts at 5.
    EXPECT_EQ(session.tick(), QuizSession::Tick::MovedOn);
    EXPECT_EQ(session.currentIndex(), 2);
    EXPECT_EQ(session.questionNumberText(), "Question 2 of 3");
    EXPECT_EQ(session.remainingText(), "Time Remaining - 05 second(s)    ");
    // The current question is now question 2, which has not been left yet, so nothing has erased
    // it.
    EXPECT_EQ(fake(*session.current()).erased, 0);
}

TEST_F(QuizSessionTest, NextByTheCandidateRestartsTheCountdown) {
    QuizSession session = quiz(3, 10);
    session.next();
    session.tick();
    session.tick();
    // After two ticks of 10 the text reads 08. next() resets secondsLeft to 10, but the text keeps
    // showing 08 until the next tick writes 09.
    EXPECT_EQ(session.next(), QuizSession::Move::Shown);
    EXPECT_EQ(session.secondsLeft(), 10);
    EXPECT_EQ(session.remainingText(), "Time Remaining - 08 second(s)    ");
    session.tick();
    EXPECT_EQ(session.remainingText(), "Time Remaining - 09 second(s)    ");
}

TEST_F(QuizSessionTest, LeavingAQuestionSavesItsAnswer) {
    QuizSession session = quiz(2, 5);
    session.next();
    test::FakeQuestion& first = fake(*session.current());
    first.choose("B");
    session.next();
    // Leaving question 1 through next() erases it once, and that keeps its chosen "B".
    EXPECT_EQ(first.erased, 1);
    test::FakeQuestion& second = fake(*session.current());
    // getTotalResponse erases the current question too, so question 2 is saved even though it was
    // never left.
    const std::string result = session.getTotalResponse();
    EXPECT_EQ(second.erased, 1);
    EXPECT_NE(result.find("<Responses><Response>B</Response></Responses>"), std::string::npos);
    // Only question 1 was answered, and correctly, so 1 attempted and 1 correct out of 2.
    EXPECT_NE(result.find("TotalQuestions = \"2\" TotalAttempted = \"1\" TotalCorrect = \"1\""),
              std::string::npos)
        << result;
    // Two questions of 5 seconds: the whole minute its retakes are timed against.
    EXPECT_TRUE(result.starts_with("<TestResponse Type=\" Quiz \" Minutes=\"1\">"));
    EXPECT_TRUE(result.ends_with("\"/></TestResponse>"));
}

TEST_F(QuizSessionTest, LastQuestionEndsTheQuizByItsClock) {
    QuizSession session = quiz(2, 2);
    session.next();
    EXPECT_TRUE(session.nextEnabled());
    session.tick();
    // With 2 seconds, the second tick moves to question 2, and Next turns off there because it is
    // the last question.
    EXPECT_EQ(session.tick(), QuizSession::Tick::MovedOn);
    EXPECT_FALSE(session.nextEnabled());
    session.tick();
    // Two more ticks on the last question end the quiz, and the index goes one past the end, to 3.
    EXPECT_EQ(session.tick(), QuizSession::Tick::QuizOver);
    EXPECT_TRUE(session.over());
    EXPECT_EQ(session.currentIndex(), 3);
    // Once the quiz is over, ticks return Stopped, cancelling the finish prompt asks again, and
    // next() leaves the index at 3.
    EXPECT_EQ(session.tick(), QuizSession::Tick::Stopped);
    EXPECT_EQ(session.finishStep(finish_choices::kCancelled), finish_choices::Step::AskAgain);
    EXPECT_EQ(session.next(), QuizSession::Move::QuizOver);
    EXPECT_EQ(session.currentIndex(), 3);
}

TEST_F(QuizSessionTest, CancelBeforeTheEndGoesOn) {
    QuizSession session = quiz(10, 5);
    session.next();
    session.next();
    session.next();
    // Cancelling the finish prompt on question 3 of 10 goes on, and the clock keeps counting.
    EXPECT_EQ(session.finishStep(finish_choices::kCancelled), finish_choices::Step::GoOn);
    EXPECT_EQ(session.tick(), QuizSession::Tick::Counted);
    // finish() keeps its result as lastResult and leaves no current question.
    const std::string result = session.finish();
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.lastResult(), result);
    EXPECT_EQ(session.current(), nullptr);
}

TEST_F(QuizSessionTest, EmptyQuizIsOverAtOnce) {
    QuizSession session = quiz(0, 5);
    // With no questions, the first next() ends the quiz. The document has zero totals but still
    // says Minutes 1.
    EXPECT_EQ(session.next(), QuizSession::Move::QuizOver);
    EXPECT_EQ(session.getTotalResponse(),
              "<TestResponse Type=\" Quiz \" Minutes=\"1\"><OverAll maxMarks=\"0\" myMarks = \"0\" "
              "TotalQuestions = \"0\" TotalAttempted = \"0\" TotalCorrect = \"0\"/>"
              "</TestResponse>");
}

TEST_F(QuizSessionTest, NoSecondsStillMovesOn) {
    QuizSession session = quiz(2, 0);
    session.next();
    // A limit of 0 seconds still moves on at the first tick instead of stalling.
    EXPECT_EQ(session.tick(), QuizSession::Tick::MovedOn);
}

// Three topics, two of which differ only by letter case, plus a repeat of "Routing".
constexpr std::string_view kQuizBank = R"(<QuizQuestionBank><Main>
  <item ident="1" type="Single Choice" topic="Routing"/>
  <item ident="2" type="Single Choice" topic="Switching"/>
  <item ident="3" type="Single Choice" topic="Routing"/>
  <item ident="4" type="Single Choice" topic="routing"/>
</Main></QuizQuestionBank>)";

TEST(QuizSettingsTest, ObjectivesAreListedOnceWithAllLast) {
    pugi::xml_document bank;
    ASSERT_TRUE(bank.load_string(kQuizBank.data()));
    const QuizSettings settings(bank);
    // Objectives come in first-seen order and are compared case-sensitively, so "Routing" and
    // "routing" stay apart, with "All" appended last.
    EXPECT_EQ(settings.objectives(),
              (std::vector<std::string>{"Routing", "Switching", "routing", "All"}));
    EXPECT_EQ(settings.questionCount("Routing"), 2);
    // The topic asked for is trimmed before counting, and an unknown topic counts 0.
    EXPECT_EQ(settings.questionCount(" Switching "), 1);
    EXPECT_EQ(settings.questionCount("routing"), 1);
    EXPECT_EQ(settings.questionCount("All"), 4);
    EXPECT_EQ(settings.questionCount("Security"), 0);
}

TEST(QuizSettingsTest, TimePerQuestionIsOneToNinetyNineSeconds) {
    struct TimeCase {
        std::string typed;
        std::optional<int16_t> seconds;
    };
    // Only 1 to 99 is accepted. Surrounding spaces are trimmed, and "00" is refused because it
    // reads as 0.
    const TimeCase cases[] = {
        {"5", 5},
        {"99", 99},
        {" 7 ", 7},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"100", std::nullopt},
        {"-1", std::nullopt},
        {"ab", std::nullopt},
        {"00", std::nullopt},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(QuizSettings::secondsPerQuestion(c.typed), c.seconds) << '"' << c.typed << '"';
    }
    // A digit is accepted only while the text has fewer than two characters. Backspace is accepted
    // even when the field is full, and a letter is refused.
    EXPECT_TRUE(QuizSettings::acceptsTimeKey("9", '9'));
    EXPECT_FALSE(QuizSettings::acceptsTimeKey("99", '9'));
    EXPECT_TRUE(QuizSettings::acceptsTimeKey("99", kBackspace));
    EXPECT_FALSE(QuizSettings::acceptsTimeKey("", 'x'));
}

}  // namespace
}  // namespace quarnell
