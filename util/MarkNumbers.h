#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarnell {

// Marks and counts are 16-bit numbers. These read them from the texts of result documents and
// content, and do the rounding the reports use.

// The text without the blanks around it, as a whole 16-bit number ("-3", "+7", "42"); nothing
// for any other text or a number beyond 16 bits.
std::optional<int16_t> wholeInt16(std::string_view text);

// The whole text as a 16-bit whole number: digits with an optional minus sign, nothing else.
std::optional<int16_t> exactInt16(std::string_view text);

// The text without the blanks around it, as a decimal number ("2", "0.5", "-1.5") rounded to
// the nearest whole number, halves to even, when that fits 16 bits; nothing otherwise.
std::optional<int16_t> roundedInt16(std::string_view text);

// The value held at the nearest end of the 16-bit range: a sum of marks that would overflow
// stops at the largest (or smallest) mark a report can show.
int16_t saturatedInt16(int64_t value);

// The same at the ends of the int range, for positions in twips summed in 64 bits.
int saturatedInt(int64_t value);

// numerator / denominator rounded to the nearest whole number, halves to even. The
// denominator must not be 0.
int64_t roundHalfEven(int64_t numerator, int64_t denominator);

// The smallest whole number not below numerator / denominator. The denominator must not be 0.
int64_t roundUp(int64_t numerator, int64_t denominator);

}  // namespace quarnell
