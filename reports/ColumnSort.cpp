#include "reports/ColumnSort.h"

#include <cctype>

namespace quarnell {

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

}  // namespace quarnell
