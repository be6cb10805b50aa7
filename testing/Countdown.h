#pragma once

#include <cstdint>
#include <string>

namespace quarnell {

// The test runner's clock: the time left, counted down one second per tick. The window owns the
// timer and calls tick() once a second (and once at set-up).
class Countdown {
  public:
    // The allotted minutes split into hours and minutes. A negative time counts as none.
    explicit Countdown(int16_t totalMinutes);

    // The clock of an untimed exam: it never runs out and says "Untimed".
    static Countdown untimed();

    // A kept exam's clock, going on with the seconds it had left.
    static Countdown resumed(int32_t secondsLeft);

    enum class Tick {
        Counted,   // one second less; the label shows the new time
        TimeOver,  // this tick found no time left: the timer stops and the test finishes
        Stopped,   // the time ran out on an earlier tick; nothing changes
    };
    Tick tick();

    // "Time Remaining - HH:MM:SS" and six spaces.
    std::string text() const;
    // The label's text colour: it toggles between white and red on every tick during the last
    // five minutes of the whole time.
    bool red() const { return red_; }
    bool timeOver() const { return timeOver_; }
    bool isUntimed() const { return untimed_; }

    int16_t hours() const { return hours_; }
    int16_t minutes() const { return minutes_; }
    int16_t seconds() const { return seconds_; }
    int32_t secondsLeft() const { return (hours_ * 60 + minutes_) * 60 + seconds_; }

    // The number in decimal, with a "0" in front when it has one digit.
    static std::string twoDigits(int16_t value);

  private:
    int16_t hours_ = 0;
    int16_t minutes_ = 0;
    int16_t seconds_ = 0;
    bool red_ = false;
    bool timeOver_ = false;
    bool untimed_ = false;
};

}  // namespace quarnell
