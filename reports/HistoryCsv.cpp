#include "reports/HistoryCsv.h"

#include <string_view>

namespace quarnell {

namespace {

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

std::string_view verdictText(const std::optional<Verdict>& verdict) {
    if (!verdict) return {};
    return *verdict == Verdict::Pass ? "Pass" : "Fail";
}

}  // namespace

std::string historyCsv(const std::vector<HistoryRow>& rows) {
    std::string csv = line({"Report No.", "Exam type", "Total Questions", "Attempted", "Correct",
                            "Marks", "Remarks"});
    for (const HistoryRow& row : rows) {
        csv += line({std::to_string(row.reportNo), row.examType, row.totalQuestions, row.attempted,
                     row.correct, row.marks, verdictText(row.verdict)});
    }
    return csv;
}

}  // namespace quarnell
