/*
 * Keeps the performance history rows and their list order. addStoredResults walks the TestResponse
 * elements of a store document and appends a row for each result not yet listed, matched by a key
 * built from its position and XML text. listOrder sorts positions instead of the rows, so rows_
 * stays in saved order. verdict and passMark decide each row's pass or fail from the OverAll
 * marks.
 */
#include "reports/PerformanceHistory.h"

#include <algorithm>
#include <numeric>

#include "content/ResultKind.h"
#include "content/TimeAllowance.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

std::optional<Verdict> verdictOf(pugi::xml_node overAll, FixedPercent passing) {
    const auto maxMarks = roundedInt16(overAll.attribute("maxMarks").value());
    const auto myMarks = roundedInt16(overAll.attribute("myMarks").value());
    // There is no verdict unless both attributes read as 16-bit numbers.
    if (!maxMarks || !myMarks) return std::nullopt;
    return PerformanceHistory::verdict(*maxMarks, *myMarks, passing);
}

HistoryRow rowOf(pugi::xml_node result, int index, std::string key, FixedPercent passing) {
    const pugi::xml_node overAll = result.child("OverAll");
    const std::string_view myMarks = overAll.attribute("myMarks").value();
    const std::string_view maxMarks = overAll.attribute("maxMarks").value();
    const bool studied = ResultKind::of(result).studied;
    // Every "Test" in the type becomes "Exam", so "Test" reads "Exam".
    std::string examType = replaceAll(result.attribute("Type").value(), "Test", "Exam") +
                           allowanceSuffix(allowanceOfResult(result));
    if (studied) examType += HistoryRow::kStudiedSuffix;
    return {std::move(key),
            index + 1,
            std::move(examType),
            overAll.attribute("TotalQuestions").value(),
            overAll.attribute("TotalAttempted").value(),
            overAll.attribute("TotalCorrect").value(),
            std::string(myMarks) + "/" + std::string(maxMarks),
            studied ? std::nullopt : verdictOf(overAll, passing),
            studied};
}

}  // namespace

std::string HistoryRow::columnText(int column) const {
    switch (column) {
        case 1:
            return std::to_string(reportNo);
        case 2:
            return examType;
        case 3:
            return totalQuestions;
        case 4:
            return attempted;
        case 5:
            return correct;
        case 6:
            return marks;
        case 7:
            if (studied) return std::string(kStudiedRemark);
            return verdict ? std::string(wordOf(*verdict)) : std::string();
        default:
            return {};
    }
}

std::vector<size_t> PerformanceHistory::listOrder() const {
    std::vector<size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    sort_.arrange(
        order, [this](size_t position, int column) { return rows_[position].columnText(column); });
    return order;
}

void PerformanceHistory::addStoredResults(const pugi::xml_document& store, FixedPercent passing) {
    int index = 0;
    for (const pugi::xml_node result : store.child("FinalTestResponse").children("TestResponse")) {
        // index counts every result in the store, listed or not. The key therefore pairs a store
        // position with the XML, and reportNo is that position plus 1.
        std::string key = std::to_string(index) + ";" + xmlTextOf(result);
        const bool listed = std::any_of(rows_.begin(), rows_.end(),
                                        [&](const HistoryRow& row) { return row.key == key; });
        if (!listed) rows_.push_back(rowOf(result, index, std::move(key), passing));
        ++index;
    }
}

std::string_view PerformanceHistory::resultOfKey(std::string_view key) {
    const auto start = key.find('<');
    // For "0;<TestResponse/>" the view starts at "<". A key without "<" gives an empty view. The
    // result points into the caller's key, which must outlive it.
    return start == std::string_view::npos ? std::string_view{} : key.substr(start);
}

int64_t PerformanceHistory::passMark(int16_t maxMarks, FixedPercent passing) {
    // The exact mark, maxMarks times the passing share, is rounded half to even, so 2.5 becomes 2
    // and 3.5 becomes 4.
    return roundHalfEven(int64_t{maxMarks} * passing.tenThousandths, kPercentScale);
}

Verdict PerformanceHistory::verdict(int16_t maxMarks, int16_t myMarks, FixedPercent passing) {
    // A maximum of 0 fails even though its pass mark is 0.
    return maxMarks != 0 && myMarks >= passMark(maxMarks, passing) ? Verdict::Pass : Verdict::Fail;
}

}  // namespace quarnell
