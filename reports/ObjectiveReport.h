#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ProductDescriptor.h"
#include "reports/ColumnSort.h"
#include "reports/ObjectiveTotals.h"
#include "reports/ScoreSummary.h"

namespace quarnell {

// One row of the objective-wise list.
struct ObjectiveRow {
    std::string objective;
    int16_t myMarks = 0;
    int16_t totalMarks = 0;
    int64_t percent = 0;  // rounded half to even; 0 when the objective has no marks to earn
    Verdict result = Verdict::Fail;  // Pass when more than a third of its marks were earned

    // The text of list column 1..5.
    std::string columnText(int column) const;
};

// The objective-wise report without its window (GenerateGraph): the overall summary again and
// one row per objective of the shown report.
class ObjectiveReport {
  public:
    // A studied attempt's summary has no verdict; its objectives keep theirs.
    ObjectiveReport(std::vector<ObjectiveTotal> totals, int16_t maxMarks, int16_t myMarks,
                    FixedPercent passing, bool studied = false);

    const ScoreSummary& summary() const { return summary_; }
    // "Maximum Score : 10", "Passing Score : 7", "Your Score : 8"
    std::array<std::string, 3> scoreLabels() const { return summary_.scoreLabels(" : "); }

    // The rows in list order.
    std::vector<ObjectiveRow> rows() const;
    // A click on header column 1..5.
    void clickHeader(int column) { sort_.reverseAndSortBy(column); }
    // The header's sort arrow; nothing before a click.
    std::optional<SortArrow> sortArrow() const { return sort_.arrow(); }

  private:
    std::vector<ObjectiveTotal> totals_;
    ScoreSummary summary_;
    ColumnSort sort_{{}, 0, {2, 3, 4}};
};

}  // namespace quarnell
