#include "reports/ColumnSort.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace quarnell {

namespace {

std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void ColumnSort::click(int column) {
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

void ColumnSort::reverseAndSortBy(int column) {
    ascending_ = !ascending_;
    sorted_ = true;
    sortColumn_ = column;
}

bool ColumnSort::textBefore(std::string_view left, std::string_view right) {
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char a, char b) {
                                            return std::tolower(static_cast<unsigned char>(a)) <
                                                   std::tolower(static_cast<unsigned char>(b));
                                        });
}

bool ColumnSort::numberBefore(std::string_view left, std::string_view right) {
    const std::optional<int64_t> a = wholeNumber(left);
    const std::optional<int64_t> b = wholeNumber(right);
    if (a && b) return *a < *b;
    if (a || b) return a.has_value();
    return textBefore(left, right);
}

}  // namespace quarnell
