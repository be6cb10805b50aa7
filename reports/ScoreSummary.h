#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/ProductDescriptor.h"

namespace quarnell {

// Percentages are held in ten-thousandths: M x P / 100 is M x p / kPercentScale.
inline constexpr int64_t kPercentScale = 100 * 10000;

enum class Verdict { Pass, Fail };

inline constexpr uint32_t kPassColour = 0x00C000;  // RGB(0, 192, 0)
inline constexpr uint32_t kFailColour = 0xFF0000;  // RGB(255, 0, 0)
// A studied attempt has no verdict: its own bar and its result line take a neutral blue.
inline constexpr uint32_t kStudiedColour = 0x2E6DB4;

inline uint32_t colourOf(Verdict verdict) {
    return verdict == Verdict::Pass ? kPassColour : kFailColour;
}
inline std::string_view wordOf(Verdict verdict) {
    return verdict == Verdict::Pass ? "Pass" : "Fail";
}

// The overall score of a report: the pass mark, the percentage, the two scale bars and the
// verdict, for the exam-wise report and the objective-wise report alike. A report without marks
// to earn (maximum 0) shows 0 %, empty bars and "Fail". A studied attempt, whose answers were
// shown as they were given, keeps its score but earns no verdict.
class ScoreSummary {
  public:
    ScoreSummary(int16_t maxMarks, int16_t myMarks, FixedPercent passing, bool studied = false);

    int16_t maxMarks() const { return maxMarks_; }
    int16_t myMarks() const { return myMarks_; }

    // The marks needed to pass, rounded up: at least 1 for a test too small to need one at the
    // passing percentage (0 < maximum < 100 / percentage), 0 for a maximum of 0.
    int64_t passMark() const { return passMark_; }
    // The own marks as a percentage of the maximum, rounded half to even.
    int64_t percent() const;

    // Bar widths for bars whose full width (as laid out) is fullWidth.
    int64_t passingBarWidth(int64_t fullWidth) const;
    int64_t ownBarWidth(int64_t fullWidth) const;

    // "Maximum Score", "Passing Score" and "Your Score", each with the colon text and its number.
    std::array<std::string, 3> scoreLabels(std::string_view colon) const;

    Verdict verdict() const;
    bool studied() const { return studied_; }
    // "Result: Pass" or "Result: Fail", or "Result: Studied" for a studied attempt.
    std::string_view resultText() const;
    // The colour of the result line and the own bar: the verdict's, or the studied blue.
    uint32_t colour() const { return studied_ ? kStudiedColour : colourOf(verdict()); }

  private:
    int16_t maxMarks_;
    int16_t myMarks_;
    int64_t passMark_;
    bool studied_;
};

}  // namespace quarnell
