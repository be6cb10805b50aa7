#include "Comparison.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <vector>

namespace quarnell::bench {

namespace {

// A step shorter than this is repeated within one round, so that the scheduler's noise on a
// busy machine stays small against what is measured.
constexpr double kShortestRoundMilliseconds = 100;
constexpr int kMostRepeats = 1000;

// Milliseconds per run of the step, over `repeats` runs in a row.
double elapsedMilliseconds(const TimedStep& step, int repeats) {
    std::vector<std::shared_ptr<void>> results;
    results.reserve(static_cast<size_t>(repeats));
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < repeats; ++run) results.push_back(step());
    const auto stop = std::chrono::steady_clock::now();
    results.clear();
    return std::chrono::duration<double, std::milli>(stop - start).count() / repeats;
}

int repeatsFor(double milliseconds) {
    if (milliseconds >= kShortestRoundMilliseconds) return 1;
    const double repeats = kShortestRoundMilliseconds / std::max(milliseconds, 0.001);
    return static_cast<int>(std::min<double>(kMostRepeats, std::ceil(repeats)));
}

}  // namespace

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::ostream& operator<<(std::ostream& out, const Comparison& comparison) {
    const auto flags = out.flags();
    out << std::left << std::setw(34) << comparison.label << std::right << std::fixed
        << std::setprecision(2) << std::setw(10) << comparison.measured << ' ' << comparison.unit
        << "  floor " << std::setw(10) << comparison.floor << ' ' << comparison.unit << "  ratio "
        << std::setw(5) << comparison.ratio() << "  target <= " << comparison.target << "  "
        << (comparison.met() ? "ok" : "MISSED");
    out.flags(flags);
    return out;
}

Comparison compareTimes(std::string label, int rounds, double target, const TimedStep& measured,
                        const TimedStep& floor) {
    // The untimed first runs warm the file cache and tell how often a round repeats the steps.
    const int repeats =
        repeatsFor(std::min(elapsedMilliseconds(measured, 1), elapsedMilliseconds(floor, 1)));
    std::vector<double> measuredTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            measuredTimes.push_back(elapsedMilliseconds(measured, repeats));
            floorTimes.push_back(elapsedMilliseconds(floor, repeats));
        } else {
            floorTimes.push_back(elapsedMilliseconds(floor, repeats));
            measuredTimes.push_back(elapsedMilliseconds(measured, repeats));
        }
    }
    return {std::move(label), "ms", median(measuredTimes), median(floorTimes), target};
}

}  // namespace quarnell::bench
