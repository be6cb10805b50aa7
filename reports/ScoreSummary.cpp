/*
 * Works out the pass mark once, at construction, from a test's maximum, own marks and passing
 * percentage. The percentage, the bar widths, the labels and the verdict that a report shows are
 * then read from those three numbers.
 */
#include "reports/ScoreSummary.h"

#include "util/MarkNumbers.h"

namespace quarnell {

namespace {

// The pass mark is maxMarks × p / kPercentScale rounded up: 40 marks at 65 % (p = 650000) need 26.
int64_t roundedUpPassMark(int16_t maxMarks, FixedPercent passing) {
    if (maxMarks == 0) return 0;
    const int64_t p = passing.tenThousandths;
    // Below round(100 / P) marks the percentage would ask for less than one mark; a percentage
    // of 0 or less leaves every test that small.
    const bool tooSmall = maxMarks > 0 && (p <= 0 || maxMarks < roundHalfEven(kPercentScale, p));
    if (tooSmall) return 1;
    return roundUp(maxMarks * p, kPercentScale);
}

}  // namespace

ScoreSummary::ScoreSummary(int16_t maxMarks, int16_t myMarks, FixedPercent passing, bool studied)
    : maxMarks_(maxMarks),
      myMarks_(myMarks),
      passMark_(roundedUpPassMark(maxMarks, passing)),
      studied_(studied) {}

int64_t ScoreSummary::percent() const {
    // 37 of 40 gives 3700 / 40 = 92.5, which rounds half to even to 92.
    return maxMarks_ == 0 ? 0 : roundHalfEven(int64_t{myMarks_} * 100, maxMarks_);
}

int64_t ScoreSummary::passingBarWidth(int64_t fullWidth) const {
    return maxMarks_ == 0 ? 0 : roundHalfEven(fullWidth * passMark_, maxMarks_);
}

int64_t ScoreSummary::ownBarWidth(int64_t fullWidth) const {
    // Built on the rounded percentage, not on the marks: at 92 % a 200-wide bar is 184.
    return roundHalfEven(fullWidth * percent(), 100);
}

std::array<std::string, 3> ScoreSummary::scoreLabels(std::string_view colon) const {
    const std::string separator(colon);
    return {"Maximum Score" + separator + std::to_string(maxMarks_),
            "Passing Score" + separator + std::to_string(passMark_),
            "Your Score" + separator + std::to_string(myMarks_)};
}

Verdict ScoreSummary::verdict() const {
    // A maximum of 0 fails even though its pass mark of 0 is reached.
    return maxMarks_ != 0 && myMarks_ >= passMark_ ? Verdict::Pass : Verdict::Fail;
}

std::string_view ScoreSummary::resultText() const {
    if (studied_) return "Result: Studied";
    return verdict() == Verdict::Pass ? "Result: Pass" : "Result: Fail";
}

}  // namespace quarnell
