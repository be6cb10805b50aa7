/*
 * Checks the mark parsers and the integer rounding and saturation helpers against tables of inputs
 * and expected results. Each text case gives what wholeInt16 and roundedInt16 should return, with
 * nullopt where the function must reject the text. Each rounding case gives both rounding results
 * for one fraction, and saturation is checked at both ends of the 16- and 32-bit ranges.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "util/MarkNumbers.h"

namespace quarnell {
namespace {

// One input text with its expected whole-number reading and its expected rounded reading; nullopt
// means the function must reject the text.
struct TextCase {
    std::string text;
    std::optional<int16_t> whole;
    std::optional<int16_t> rounded;
};

TEST(MarkNumbersTest, ReadsMarksAsSixteenBitNumbers) {
    // Surrounding spaces and a leading sign are accepted. wholeInt16 rejects any fraction, while
    // roundedInt16 rounds halves to even: 1.5 gives 2, 2.5 gives 2 and -1.5 gives -2. Both
    // functions reject an exponent, a word, a lone dot, empty text and any value beyond the int16
    // range.
    const TextCase cases[] = {
        {"7", 7, 7},
        {" 42 ", 42, 42},
        {"-3", -3, -3},
        {"+5", 5, 5},
        {"32767", 32767, 32767},
        {"32768", std::nullopt, std::nullopt},
        {"-32768", -32768, -32768},
        {"0.5", std::nullopt, 0},
        {"1.5", std::nullopt, 2},
        {"2.5", std::nullopt, 2},
        {"2.51", std::nullopt, 3},
        {"2.49", std::nullopt, 2},
        {"-1.5", std::nullopt, -2},
        {".5", std::nullopt, 0},
        {"3.", std::nullopt, 3},
        {"", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"1e2", std::nullopt, std::nullopt},
        {"two", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(wholeInt16(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(roundedInt16(c.text), c.rounded) << '"' << c.text << '"';
    }
}

TEST(MarkNumbersTest, RoundsHalvesToEvenAndUp) {
    struct RoundCase {
        int64_t numerator;
        int64_t denominator;
        int64_t halfEven;
        int64_t up;
    };
    // Half-even rounding sends 7/2 to 4 and 5/2 to 2. Rounding up sends halves toward positive
    // infinity, so -7/2 gives -3, and any remainder counts, so 1/3 gives 1. A negative
    // denominator, as in 5/-2, rounds the same as -5/2.
    const RoundCase cases[] = {
        {7, 2, 4, 4},    {5, 2, 2, 3}, {231, 10, 23, 24}, {70, 10, 7, 7},  {-5, 2, -2, -2},
        {-7, 2, -4, -3}, {1, 3, 0, 1}, {2, 3, 1, 1},      {5, -2, -2, -2},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(roundHalfEven(c.numerator, c.denominator), c.halfEven)
            << c.numerator << "/" << c.denominator;
        EXPECT_EQ(roundUp(c.numerator, c.denominator), c.up) << c.numerator << "/" << c.denominator;
    }
    // A value outside the target range clamps to the nearest bound instead of wrapping.
    EXPECT_EQ(saturatedInt16(40000), 32767);
    EXPECT_EQ(saturatedInt16(-40000), -32768);
    EXPECT_EQ(saturatedInt16(12), 12);
    EXPECT_EQ(saturatedInt(int64_t{1} << 40), 2147483647);
    EXPECT_EQ(saturatedInt(-(int64_t{1} << 40)), -2147483647 - 1);
    EXPECT_EQ(saturatedInt(-12), -12);
}

}  // namespace
}  // namespace quarnell
