/*
 * Checks the exam countdown clock. Each tick takes one second off, and the set-up tick already
 * shows one second gone. The text gives hours, minutes and seconds left, with trailing padding.
 * The clock turns red in the last five minutes of the whole time and then alternates colour tick
 * by tick. Once time is over, further ticks report that the clock stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/Countdown.h"

namespace quarnell {
namespace {

// Ticks until the clock reports time over; the number of ticks that counted.
int ticksUntilTimeOver(Countdown& clock) {
    // The tick that ends the loop by reporting time over is not counted, so a 1-minute clock gives
    // 60.
    int counted = 0;
    while (clock.tick() == Countdown::Tick::Counted) ++counted;
    return counted;
}

TEST(CountdownTest, ShowsTheTimeLeftAfterTheSetUpTick) {
    struct SetUpCase {
        int16_t minutes;
        std::string text;
        bool red;
    };
    // The cases straddle the red threshold (5 minutes is red, 6 is white) and the hour carry. For
    // example, 1000 minutes less one second is 16 h 39 min 59 s.
    const SetUpCase cases[] = {
        {1, "Time Remaining - 00:00:59      ", true},
        {5, "Time Remaining - 00:04:59      ", true},
        {6, "Time Remaining - 00:05:59      ", false},
        {60, "Time Remaining - 00:59:59      ", false},
        {65, "Time Remaining - 01:04:59      ", false},
        {120, "Time Remaining - 01:59:59      ", false},
        {1000, "Time Remaining - 16:39:59      ", false},
    };
    for (const SetUpCase& c : cases) {
        Countdown clock(c.minutes);
        EXPECT_EQ(clock.tick(), Countdown::Tick::Counted) << c.minutes;
        EXPECT_EQ(clock.text(), c.text) << c.minutes;
        EXPECT_EQ(clock.red(), c.red) << c.minutes;
    }
}

TEST(CountdownTest, OneMinuteRunsOutOnTheSixtyFirstTick) {
    Countdown clock(1);
    EXPECT_EQ(ticksUntilTimeOver(clock), 60);
    EXPECT_EQ(clock.text(), "Time Remaining - 00:00:00      ");
    EXPECT_TRUE(clock.timeOver());
    EXPECT_EQ(clock.tick(), Countdown::Tick::Stopped);
}

TEST(CountdownTest, NoTimeRunsOutOnTheSetUpTick) {
    for (const int16_t minutes : {int16_t{0}, int16_t{-5}}) {
        Countdown clock(minutes);
        EXPECT_EQ(clock.tick(), Countdown::Tick::TimeOver) << minutes;
    }
}

TEST(CountdownTest, ClockBorrowsMinutesAndHours) {
    // With 61 minutes, 60 ticks bring the clock to 01:00:00. The next tick borrows an hour, and
    // 3599 more counted ticks reach zero.
    Countdown clock(61);
    for (int k = 0; k < 60; ++k) clock.tick();
    EXPECT_EQ(clock.text(), "Time Remaining - 01:00:00      ");
    clock.tick();
    EXPECT_EQ(clock.text(), "Time Remaining - 00:59:59      ");
    EXPECT_EQ(ticksUntilTimeOver(clock), 59 * 60 + 59);
}

TEST(CountdownTest, BlinksOnlyWhileTheMinutesPartIsBelowFive) {
    Countdown clock(6);
    std::string colours;
    // 00:05:59 .. 00:05:00 stay white, then every tick toggles.
    for (int k = 0; k < 63; ++k) {
        clock.tick();
        // Ticks 58 to 62 show 05:01, 05:00, 04:59, 04:58 and 04:57. That is white twice, then red
        // from 04:59, then alternating.
        if (k >= 58) colours += clock.red() ? 'R' : 'W';
    }
    EXPECT_EQ(colours, "WWRWR");
}

// A 65-minute exam stays white through 01:04:59 .. 00:05:00 and warns only in its last five
// minutes, as a 5-minute one does from the start.
TEST(CountdownTest, WarnsOnlyInTheLastFiveMinutesOfTheWholeTime) {
    Countdown clock(65);
    // These 3600 ticks take 01:04:59 down to 00:05:00, a full hour with no red.
    const int whiteTicks = 60 * 60;
    for (int k = 0; k < whiteTicks; ++k) {
        clock.tick();
        ASSERT_FALSE(clock.red()) << clock.text();
    }
    EXPECT_EQ(clock.text(), "Time Remaining - 00:05:00      ");
    std::string colours;
    for (int k = 0; k < 4; ++k) {
        clock.tick();
        colours += clock.red() ? 'R' : 'W';
    }
    EXPECT_EQ(colours, "RWRW");
}

}  // namespace
}  // namespace quarnell
