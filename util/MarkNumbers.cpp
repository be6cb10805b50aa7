/*
 * Parses mark texts into 16-bit values and does the whole-number rounding for reports. The parsers
 * share the trimming, sign and digit helpers, compute in 64 bits and check the 16-bit range only
 * at the end. The rounding functions build on a floor division that rounds toward negative
 * infinity, where C++ division truncates toward zero.
 */
#include "util/MarkNumbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "util/TextTrim.h"

namespace quarnell {

namespace {

bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

// A leading sign taken off the text: -1 for "-", 1 otherwise.
int takeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        const int sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        return sign;
    }
    return 1;
}

// Digits as a number, stopping early once it is far beyond 16 bits.
int64_t digitsValue(std::string_view digits) {
    int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        // Past a million the value is out of range whatever digits follow, so stopping here keeps
        // a long digit string from overflowing int64 and still fails inRange.
        if (value > 1'000'000) return value;
    }
    return value;
}

std::optional<int16_t> inRange(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

int64_t floorDiv(int64_t numerator, int64_t denominator) {
    int64_t quotient = numerator / denominator;
    // When there is a remainder and the signs differ, truncation landed above the true value: -7 /
    // 2 gives -3, corrected to -4.
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
    return quotient;
}

}  // namespace

std::optional<int16_t> wholeInt16(std::string_view text) {
    text = trimSpaces(text);
    const int sign = takeSign(text);
    // Only digits may remain after the sign, so "--3", "3.0" and "" give nothing.
    if (!isDigits(text)) return std::nullopt;
    return inRange(sign * digitsValue(text));
}

std::optional<int16_t> exactInt16(std::string_view text) {
    int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Unlike wholeInt16 there is no trimming, and from_chars refuses a leading "+"; a value beyond
    // 16 bits fails with result_out_of_range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int16_t> roundedInt16(std::string_view text) {
    text = trimSpaces(text);
    const int sign = takeSign(text);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if ((!whole.empty() && !isDigits(whole)) || (!fraction.empty() && !isDigits(fraction))) {
        return std::nullopt;
    }
    // The first fraction digit decides up or down; any later non-zero digit breaks a tie.
    int64_t value = whole.empty() ? 0 : digitsValue(whole);
    const int firstDigit = fraction.empty() ? 0 : fraction.front() - '0';
    const bool beyondHalf =
        fraction.size() > 1 && fraction.substr(1).find_first_not_of('0') != std::string_view::npos;
    // Ties go to the even neighbour of the magnitude before the sign is applied: "2.5" gives 2,
    // "3.5" gives 4, "-2.5" gives -2, "2.51" gives 3.
    if (firstDigit > 5 || (firstDigit == 5 && (beyondHalf || value % 2 == 1))) ++value;
    return inRange(sign * value);
}

int16_t saturatedInt16(int64_t value) {
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

int saturatedInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

int64_t roundHalfEven(int64_t numerator, int64_t denominator) {
    // Flipping both signs leaves the quotient unchanged and lets the comparisons below assume a
    // positive denominator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t below = floorDiv(numerator, denominator);
    // Doubling the remainder compares it with half the denominator without dividing: for 7 / 2,
    // below is 3 and twiceRest is 2, a tie, so the odd 3 becomes 4.
    const int64_t twiceRest = 2 * (numerator - below * denominator);
    if (twiceRest > denominator) return below + 1;
    if (twiceRest < denominator) return below;
    return below % 2 == 0 ? below : below + 1;
}

int64_t roundUp(int64_t numerator, int64_t denominator) {
    // The ceiling as the negated floor of the negation: 7 / 2 gives -floorDiv(-7, 2) = -(-4) = 4.
    return -floorDiv(-numerator, denominator);
}

}  // namespace quarnell
