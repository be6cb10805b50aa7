#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/ProductDescriptor.h"
#include "reports/ColumnSort.h"
#include "reports/ScoreSummary.h"

namespace quarnell {

// One saved result in the performance history.
struct HistoryRow {
    std::string key;  // the number from 0, ";", then the result's XML text
    int reportNo = 0;
    // Every "Test" of the type reads "Exam"; then any time allowance, and " (studied)" after a
    // studied one.
    std::string examType;
    std::string totalQuestions;
    std::string attempted;
    std::string correct;
    std::string marks;  // myMarks/maxMarks
    // Nothing when the marks are not numbers, or for a studied attempt, which answers were
    // shown during and so neither passes nor fails, nor counts in the score trend.
    std::optional<Verdict> verdict;
    bool studied = false;

    static constexpr std::string_view kStudiedSuffix = " (studied)";
    static constexpr std::string_view kStudiedRemark = "Studied";

    // The text of list column 1..7.
    std::string columnText(int column) const;
};

// The performance history without its window: one row per saved result, oldest first. The list
// is never cleared: listing the store again adds only the results not yet listed.
class PerformanceHistory {
  public:
    // setOverAllReport: adds the rows of the results in the store document not yet listed.
    void addStoredResults(const pugi::xml_document& store, FixedPercent passing);
    const std::vector<HistoryRow>& rows() const { return rows_; }
    // The positions in rows() in list order: saved order until a header is clicked.
    std::vector<size_t> listOrder() const;
    // A click on header column 1..7: sorts by it, a second click the other way round.
    void clickHeader(int column) { sort_.click(column); }
    // The header's sort arrow; nothing before a click.
    std::optional<SortArrow> sortArrow() const { return sort_.arrow(); }

    // The result a row's key holds: its text from the first "<".
    static std::string_view resultOfKey(std::string_view key);

    // The history's pass mark: the maximum's passing percentage rounded to the nearest mark,
    // halves to even (the exam-wise report rounds up, so the two may differ by one mark).
    static int64_t passMark(int16_t maxMarks, FixedPercent passing);
    // Pass when the own marks reach the pass mark; a result without marks to earn fails.
    static Verdict verdict(int16_t maxMarks, int16_t myMarks, FixedPercent passing);

  private:
    std::vector<HistoryRow> rows_;
    // Every column sorts; the report number, the counts and the marks by their value.
    ColumnSort sort_{{}, 0, {1, 3, 4, 5, 6}};
};

}  // namespace quarnell
