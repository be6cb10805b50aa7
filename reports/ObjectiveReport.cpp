/*
 * Builds the objective-wise list from the per-objective totals it is given. rows() recomputes
 * every row from totals_ on each call, adding the percentage and the verdict. It then orders the
 * rows through sort_, which treats columns 2 to 4 as numbers.
 */
#include "reports/ObjectiveReport.h"

#include <utility>

#include "util/MarkNumbers.h"

namespace quarnell {

namespace {

ObjectiveRow rowOf(const ObjectiveTotal& total) {
    const bool anyMarks = total.totalMarks != 0;
    const int64_t earned = total.myMarks;
    // The percentage is computed in int64 so that marks times 100 cannot overflow int16. For 5 of
    // 8 marks, 500/8 = 62.5 rounds to 62. An objective with no marks gets 0 and Fail, which also
    // avoids dividing by zero.
    return {total.name, total.myMarks, total.totalMarks,
            anyMarks ? roundHalfEven(earned * 100, total.totalMarks) : 0,
            anyMarks && earned * 3 > total.totalMarks ? Verdict::Pass : Verdict::Fail};
}

}  // namespace

std::string ObjectiveRow::columnText(int column) const {
    switch (column) {
        case 1:
            return objective;
        case 2:
            return std::to_string(myMarks);
        case 3:
            return std::to_string(totalMarks);
        case 4:
            return std::to_string(percent);
        case 5:
            return std::string(wordOf(result));
        default:
            return {};
    }
}

ObjectiveReport::ObjectiveReport(std::vector<ObjectiveTotal> totals, int16_t maxMarks,
                                 int16_t myMarks, FixedPercent passing, bool studied)
    : totals_(std::move(totals)), summary_(maxMarks, myMarks, passing, studied) {}

std::vector<ObjectiveRow> ObjectiveReport::rows() const {
    std::vector<ObjectiveRow> rows;
    for (const ObjectiveTotal& total : totals_) rows.push_back(rowOf(total));
    sort_.arrange(rows, [](const ObjectiveRow& row, int column) { return row.columnText(column); });
    return rows;
}

}  // namespace quarnell
