#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnell {

// Where a list header shows its sort arrow: the column counted from 1 and the direction.
struct SortArrow {
    int column = 0;
    bool ascending = true;

    bool operator==(const SortArrow&) const = default;
};

// The header-click sorting of a report-style list: columns count from 1; an icon column sorts
// by the hidden key column behind it; a second click on the same column reverses the order; the
// question-number column switches sorting off, so the rows return to question order. Columns
// of numbers (counts, percentages, marks such as "3/4") sort by their value, so 20 comes before
// 100 and 1/4 before 2/3.
class ColumnSort {
  public:
    ColumnSort(std::map<int, int> sortsBy, int unsortedColumn, std::set<int> numberColumns = {})
        : sortsBy_(std::move(sortsBy)),
          unsortedColumn_(unsortedColumn),
          numberColumns_(std::move(numberColumns)) {}

    void click(int column);
    // The objective-wise list's rule: every click reverses the order, whatever column was sorted
    // before, and sorts by the clicked column.
    void reverseAndSortBy(int column);

    bool sorted() const { return sorted_; }
    int column() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    // The arrow over the column the candidate clicked (not the hidden key behind it), pointing
    // the way the rows run; on the question-number column once clicked, as the rows are then in
    // its order; nothing before any click.
    std::optional<SortArrow> arrow() const;

    // The rows in list order: as given when sorting is off, otherwise by the text of the sort
    // column (letter case ignored, numbers by value); rows with equal keys keep their order.
    template <class Row, class TextOf>
    void arrange(std::vector<Row>& rows, TextOf textOf) const {
        if (!sorted_) return;
        const bool numbers = numberColumns_.contains(sortColumn_);
        const auto before = [numbers](std::string_view left, std::string_view right) {
            return numbers ? numberBefore(left, right) : textBefore(left, right);
        };
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            const std::string left = textOf(a, sortColumn_);
            const std::string right = textOf(b, sortColumn_);
            return ascending_ ? before(left, right) : before(right, left);
        });
    }

    // Text order of a list view: letter case ignored.
    static bool textBefore(std::string_view left, std::string_view right);
    // Numbers by value: whole numbers, and marks "own/maximum" by their share (equal shares by
    // the maximum); a text that is no number comes after every number, in text order.
    static bool numberBefore(std::string_view left, std::string_view right);

  private:
    std::map<int, int> sortsBy_;
    int unsortedColumn_;
    std::set<int> numberColumns_;
    int lastColumn_ = 0;
    int clickedColumn_ = 0;
    int sortColumn_ = 0;
    bool sorted_ = false;
    bool ascending_ = true;
};

}  // namespace quarnell
