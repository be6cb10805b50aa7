/*
 * Writes the performance history rows as CSV text. A header line comes first. Then each row's
 * seven list cells are read through HistoryRow::columnText and passed through field, which quotes
 * a cell only when it needs quoting.
 */
#include "reports/HistoryCsv.h"

#include <string_view>

namespace quarnell {

namespace {

// A cell without commas, quotes or line ends is written as it stands. Otherwise it is wrapped in
// quotes, so say "hi" becomes "say ""hi""" and a,b becomes "a,b".
std::string field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string line(std::initializer_list<std::string_view> fields) {
    std::string text;
    for (const std::string_view value : fields) text += (text.empty() ? "" : ",") + field(value);
    return text + "\r\n";
}

}  // namespace

std::string historyCsv(const std::vector<HistoryRow>& rows) {
    std::string csv = line(
        {"Report No.", "Exam type", "Total Questions", "Attempted", "Correct", "Marks", "Remarks"});
    // The cells as the history lists them: a studied attempt's remark says it was studied.
    for (const HistoryRow& row : rows) {
        // Rows are written in the order of the vector; no header-click sorting is applied here.
        csv += line({row.columnText(1), row.columnText(2), row.columnText(3), row.columnText(4),
                     row.columnText(5), row.columnText(6), row.columnText(7)});
    }
    return csv;
}

}  // namespace quarnell
