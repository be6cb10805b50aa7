/*
 * Checks how a time allowance stretches time limits. allowedTime scales a standard time, and the
 * setting round-trips through a settings store by its text. The clock strip and the result XML
 * name every allowance except Standard, and untimed countdowns and quiz questions never run out.
 */
#include <gtest/gtest.h>

#include "FakeQuestion.h"
#include "content/AppState.h"
#include "support/MemorySettingsStore.h"
#include "testing/Countdown.h"
#include "testing/QuizSession.h"
#include "testing/ResultDocument.h"
#include "content/TimeAllowance.h"

namespace quarnell {
namespace {

using enum TimeAllowance;

TEST(TimeAllowanceTest, EveryTimeGrowsByItsAllowanceRoundedUp) {
    struct AllowanceCase {
        int16_t standard;  // the exams' 120 and 15 minutes, a customized 7, a quiz's 5 seconds
        TimeAllowance allowance;
        std::optional<int16_t> allowed;
    };
    // Each allowance multiplies by 1.25, 1.5 or 2 and rounds up: 15 × 1.25 = 18.75 gives 19, 15 ×
    // 1.5 = 22.5 gives 23, and 5 × 1.25 = 6.25 gives 7. Untimed yields no value, 0 stays 0, and
    // 30000 doubled is held at 32767, the int16_t maximum.
    const AllowanceCase cases[] = {
        {120, Standard, 120}, {120, Plus25, 150}, {120, Plus50, 180}, {120, Plus100, 240},
        {120, Untimed, std::nullopt},
        {15, Plus25, 19},     {15, Plus50, 23},   {15, Plus100, 30},  {7, Plus25, 9},
        {5, Plus25, 7},       {5, Plus50, 8},     {99, Plus100, 198}, {1, Plus25, 2},
        {0, Plus50, 0},       {30000, Plus100, 32767},
    };
    for (const AllowanceCase& c : cases) {
        EXPECT_EQ(allowedTime(c.standard, c.allowance), c.allowed)
            << c.standard << " " << allowanceText(c.allowance);
    }
}

TEST(TimeAllowanceTest, TheSettingIsStoredByItsTextAndAnythingElseIsStandard) {
    test::MemorySettingsStore settings;
    // An empty store reads as Standard, and text that names no allowance, such as "+30 %", also
    // falls back to Standard.
    EXPECT_EQ(readTimeAllowance(settings), Standard);
    for (const TimeAllowance allowance : kTimeAllowances) {
        writeTimeAllowance(settings, allowance);
        EXPECT_EQ(readTimeAllowance(settings), allowance);
        EXPECT_EQ(allowanceFrom(allowanceText(allowance)), allowance);
    }
    EXPECT_EQ(allowanceFrom("+30 %"), Standard);
    EXPECT_EQ(allowanceFrom(""), Standard);
}

TEST(TimeAllowanceTest, TheClockStripNamesAnyAllowanceButStandard) {
    EXPECT_EQ(clockStripText(Standard, "Time Remaining - 00:14:59      "),
              "Time Remaining - 00:14:59      ");
    // Any allowance other than Standard puts "Time allowance" and its text, followed by four
    // spaces, in front of the countdown text. Standard and Untimed leave the text unchanged.
    EXPECT_EQ(clockStripText(Plus50, "Time Remaining - 00:22:59      "),
              "Time allowance +50 %    Time Remaining - 00:22:59      ");
    EXPECT_EQ(clockStripText(Untimed, "Time Remaining - Untimed      "),
              "Time Remaining - Untimed      ");
}

TEST(TimeAllowanceTest, AnUntimedClockNeverRunsOut) {
    Countdown clock = Countdown::untimed();
    for (int tick = 0; tick < 100; ++tick) EXPECT_EQ(clock.tick(), Countdown::Tick::Counted);
    EXPECT_FALSE(clock.timeOver());
    EXPECT_FALSE(clock.red());
    EXPECT_EQ(clock.text(), "Time Remaining - Untimed      ");
}

TEST(TimeAllowanceTest, TheResultRecordsAnyAllowanceButStandard) {
    const AppState app{AppFolder("/nonexistent")};
    const QuestionList none;
    ResultDocument exam = ResultDocument::forTest("Practice Test 1", {});
    // rfind(text, 0) == 0 checks that the output begins with text. The TimeAllowance attribute
    // appears on TestResponse only after a non-Standard allowance is set, and a quiz's type is "
    // Quiz " with spaces around it.
    EXPECT_EQ(exam.build(none).rfind("<TestResponse Type=\"Practice Test 1\"><OverAll", 0), 0u);
    exam.setTimeAllowance(Plus25);
    EXPECT_EQ(exam.build(none).rfind(
                  "<TestResponse Type=\"Practice Test 1\" TimeAllowance=\"+25 %\"><OverAll", 0),
              0u);
    ResultDocument quiz = ResultDocument::forQuiz();
    quiz.setTimeAllowance(Untimed);
    EXPECT_EQ(quiz.build(none).rfind("<TestResponse Type=\" Quiz \" TimeAllowance=\"Untimed\">", 0),
              0u);
}

TEST(TimeAllowanceTest, AQuizQuestionGetsItsSecondsWithTheAllowanceAndUntimedWaitsForNext) {
    const AppState app{AppFolder("/nonexistent")};
    // Each quiz question has 4 seconds, which +50 % turns into 6. After five ticks the question is
    // unchanged, and the sixth tick moves on. An untimed quiz keeps counting without moving.
    QuizSession quiz(test::fakeQuestions(app, {"Single Choice", "Single Choice"}), 4);
    quiz.setTimeAllowance(Plus50);
    quiz.next();
    EXPECT_EQ(quiz.secondsLeft(), 6);
    for (int tick = 0; tick < 5; ++tick) quiz.tick();
    EXPECT_EQ(quiz.currentIndex(), 1);
    EXPECT_EQ(quiz.tick(), QuizSession::Tick::MovedOn);

    QuizSession untimed(test::fakeQuestions(app, {"Single Choice", "Single Choice"}), 4);
    untimed.setTimeAllowance(Untimed);
    untimed.next();
    for (int tick = 0; tick < 50; ++tick) EXPECT_EQ(untimed.tick(), QuizSession::Tick::Counted);
    EXPECT_EQ(untimed.currentIndex(), 1);
    EXPECT_EQ(untimed.remainingText(), "Time Remaining - Untimed");
}

}  // namespace
}  // namespace quarnell
