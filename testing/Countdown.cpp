#include "testing/Countdown.h"

#include <algorithm>

namespace quarnell {

std::string Countdown::twoDigits(int16_t value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

Countdown::Countdown(int16_t totalMinutes) {
    const int16_t minutes = std::max<int16_t>(totalMinutes, 0);
    minutes_ = static_cast<int16_t>(minutes % 60);
    hours_ = static_cast<int16_t>(minutes / 60);
}

Countdown Countdown::untimed() {
    Countdown clock(0);
    clock.untimed_ = true;
    return clock;
}

Countdown Countdown::resumed(int32_t secondsLeft) {
    Countdown clock(0);
    const int32_t left = std::max<int32_t>(secondsLeft, 0);
    clock.hours_ = static_cast<int16_t>(left / 3600);
    clock.minutes_ = static_cast<int16_t>(left / 60 % 60);
    clock.seconds_ = static_cast<int16_t>(left % 60);
    return clock;
}

Countdown::Tick Countdown::tick() {
    if (timeOver_) return Tick::Stopped;
    if (untimed_) return Tick::Counted;
    if (hours_ == 0 && minutes_ == 0 && seconds_ == 0) {
        timeOver_ = true;
        return Tick::TimeOver;
    }
    // The clock borrows a minute when the seconds run out, and an hour when the minutes do.
    if (seconds_ > 0) {
        --seconds_;
    } else {
        seconds_ = 59;
        if (minutes_ > 0) {
            --minutes_;
        } else {
            minutes_ = 59;
            --hours_;
        }
    }
    // The warning is for the last five minutes of the whole time, hours included.
    if (hours_ == 0 && minutes_ < 5) red_ = !red_;
    return Tick::Counted;
}

std::string Countdown::text() const {
    if (untimed_) return "Time Remaining - Untimed      ";
    return "Time Remaining - " + twoDigits(hours_) + ":" + twoDigits(minutes_) + ":" +
           twoDigits(seconds_) + "      ";
}

}  // namespace quarnell
