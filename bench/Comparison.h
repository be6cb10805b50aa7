#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quarnell::bench {

// A path of the program measured against its floor, the least work that yields the same result.
// Only the ratio is judged; absolute figures depend on the machine.
struct Comparison {
    std::string label;
    std::string unit;  // how measured and floor are shown: "ms" or "MB"
    double measured = 0;
    double floor = 0;
    double target = 0;  // the largest acceptable ratio

    double ratio() const { return floor > 0 ? measured / floor : 0; }
    bool met() const { return floor > 0 && ratio() <= target; }
};

std::ostream& operator<<(std::ostream& out, const Comparison& comparison);

// The middle value, or the mean of the two middle values; the values are not empty.
double median(std::vector<double> values);

// A step to be timed. What it returns is kept alive until the clock has stopped, so tearing
// down the loaded documents is not part of the measurement.
using TimedStep = std::function<std::shared_ptr<void>()>;

// Runs the measured step and its floor alternately (which one goes first changes every round),
// after one untimed run of each, and compares the medians of the rounds in milliseconds per
// run. Short steps run several times in a row within a round.
Comparison compareTimes(std::string label, int rounds, double target, const TimedStep& measured,
                        const TimedStep& floor);

}  // namespace quarnell::bench
