/*
 * Implements the header-click state of ColumnSort and the two key orders that its arrange template
 * compares by. click and reverseAndSortBy update the clicked column, the sort column, the
 * direction and whether sorting is on. arrow and arrange only read that state afterwards.
 * numberBefore reads each key as a whole number or a fraction and compares two values by
 * cross-multiplying, falling back to textBefore when neither key is a number.
 */
#include "reports/ColumnSort.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace quarnell {

namespace {

// from_chars must consume the whole text, so an empty text, leading blanks, a plus sign or
// trailing characters such as "12a" all give nothing.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A whole number n is n/1; marks "3/4" are 3 over 4. Small enough to compare by multiplying.
struct Share {
    int64_t over = 0;
    int64_t under = 1;
};

// Both parts stay below 2^31 in size, so the cross products in numberBefore stay below 2^62 and
// cannot overflow int64.
constexpr int64_t kLargestPart = int64_t{1} << 31;

// With no slash, substr(0, npos) takes the whole text and the maximum is 1, so "7" is 7/1. "3/"
// and "1/0" give nothing, because the maximum must parse and be positive.
std::optional<Share> shareOf(std::string_view text) {
    const size_t slash = text.find('/');
    const std::optional<int64_t> over = wholeNumber(text.substr(0, slash));
    const std::optional<int64_t> under =
        slash == std::string_view::npos ? 1 : wholeNumber(text.substr(slash + 1));
    if (!over || !under || *under <= 0 || *under >= kLargestPart || *over >= kLargestPart ||
        *over <= -kLargestPart) {
        return std::nullopt;
    }
    return Share{*over, *under};
}

}  // namespace

// The clicked column is kept for the arrow, while the direction is decided on the mapped key
// column. In the exam list, clicking 6 twice sorts by column 1 ascending and then descending.
// Clicking the unsorted column turns sorting off but keeps sortColumn_.
void ColumnSort::click(int column) {
    clickedColumn_ = column;
    if (const auto key = sortsBy_.find(column); key != sortsBy_.end()) column = key->second;
    if (column == lastColumn_) {
        ascending_ = !ascending_;
    } else {
        lastColumn_ = column;
        ascending_ = true;
    }
    sorted_ = column != unsortedColumn_;
    if (sorted_) sortColumn_ = column;
}

// lastColumn_ is left untouched. Since ascending_ starts true, the very first click sorts
// descending.
void ColumnSort::reverseAndSortBy(int column) {
    clickedColumn_ = column;
    ascending_ = !ascending_;
    sorted_ = true;
    sortColumn_ = column;
}

bool ColumnSort::textBefore(std::string_view left, std::string_view right) {
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char a, char b) {
                                            // Casting to unsigned char keeps tolower defined for
                                            // bytes above 127. A shorter prefix comes first, so
                                            // "ab" sorts before "abc".
                                            return std::tolower(static_cast<unsigned char>(a)) <
                                                   std::tolower(static_cast<unsigned char>(b));
                                        });
}

std::optional<SortArrow> ColumnSort::arrow() const {
    if (clickedColumn_ == 0) return std::nullopt;
    if (!sorted_) return SortArrow{clickedColumn_, true};
    return SortArrow{clickedColumn_, ascending_};
}

// For "1/4" against "2/3", 1*3=3 is less than 2*4=8, so it comes first. "1/2" against "2/4" ties
// at 4, and the smaller maximum wins. When only one key parses, that key comes first.
bool ColumnSort::numberBefore(std::string_view left, std::string_view right) {
    const std::optional<Share> a = shareOf(left);
    const std::optional<Share> b = shareOf(right);
    if (a && b) {
        const int64_t leftValue = a->over * b->under;
        const int64_t rightValue = b->over * a->under;
        return leftValue != rightValue ? leftValue < rightValue : a->under < b->under;
    }
    if (a || b) return a.has_value();
    return textBefore(left, right);
}

}  // namespace quarnell
