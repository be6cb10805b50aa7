/*
 * Turns a result XML document into the rows of the exam-wise list. CurrentReport and
 * CaseStudyReport both load the text through load into document_. CurrentReport also reads the
 * overall marks and the objective totals. rows() selects answer nodes by a path that depends on
 * caseStudy_, builds a row for each node, and orders the rows through sort_, whose state is
 * changed by clickHeader.
 */
#include "reports/ExamReport.h"

#include "content/AnswerState.h"
#include "content/ResultKind.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"

namespace quarnell {

namespace {

// List columns: "Answer" sorts by "SortAttempt", "Level" by "SortLevel"; "Q No" restores
// question order.
constexpr int kSortAttemptColumn = 1;
constexpr int kSortLevelColumn = 2;
// The constructor maps the icon column 6 to key column 1 and the level column 5 to key column 2,
// so those columns order by their "a"/"b"/"c" keys. It also makes column 3 the column that turns
// sorting off.
constexpr int kQuestionNoColumn = 3;
constexpr int kObjectiveColumn = 4;
constexpr int kLevelColumn = 5;
constexpr int kAnswerColumn = 6;
constexpr int kTypeColumn = 7;
constexpr int kScoreColumn = 8;

// The case-study path reaches the sub-answers nested inside each answer's CaseStudyResponse, not
// the answers themselves.
constexpr const char* kAnswersPath = "TestResponse/Your_Answer";
constexpr const char* kCaseStudyAnswersPath =
    "TestResponse/Your_Answer/CaseStudyResponse/Your_Answer";

// A maximum of exactly "1" shows "1/1" only when the own marks read exactly "1". Any other
// own-mark text, "0.5" for example, shows "0/1". Otherwise the texts are joined as they stand, so
// "3" and "4" give "3/4".
std::string scoreText(std::string_view maxMarks, std::string_view myMarks) {
    if (maxMarks == "1") return myMarks == "1" ? "1/1" : "0/1";
    return std::string(myMarks) + "/" + std::string(maxMarks);
}

ExamRow rowOf(pugi::xml_node answer, int questionNo) {
    const pugi::xml_node settings = answer.child("QSetting");
    const AnswerState state = answerStateFrom(nodeText(answer.child("isAttempted")));
    ExamRow row;
    // Wrong and Attempted share one icon; every other state shows Unattempted.
    row.answer = state == AnswerState::Correct ? AnswerIcon::Correct
                 : state == AnswerState::Wrong || state == AnswerState::Attempted
                     ? AnswerIcon::Attempted
                     : AnswerIcon::Unattempted;
    // The keys are chosen so that ascending text order lists correct answers first, then attempted
    // ones, then unattempted ones.
    row.sortAttempt = row.answer == AnswerIcon::Correct     ? "a"
                      : row.answer == AnswerIcon::Attempted ? "b"
                                                            : "c";
    row.level = nodeText(settings.child("level"));
    // An empty or unknown level also gets "c" and sorts after Intermediate.
    row.sortLevel = row.level == "Beginner" ? "a" : row.level == "Intermediate" ? "b" : "c";
    row.questionNo = questionNo;
    row.objective = nodeText(settings.child("topic"));
    const std::string type = nodeText(settings.child("Qtype"));
    row.type = type == "Single Choice" ? "Multiple Choice" : type;
    row.score = scoreText(nodeText(answer.child("maxMarks")), nodeText(answer.child("myMarks")));
    row.key = xmlTextOf(answer);
    return row;
}

}  // namespace

// Column 6 is the icon and has no text. Sorting never reads it, because click maps it to column 1.
std::string ExamRow::columnText(int column) const {
    switch (column) {
        case kSortAttemptColumn:
            return sortAttempt;
        case kSortLevelColumn:
            return sortLevel;
        case kQuestionNoColumn:
            return std::to_string(questionNo);
        case kObjectiveColumn:
            return objective;
        case kLevelColumn:
            return level;
        case kTypeColumn:
            return type;
        case kScoreColumn:
            return score;
        default:
            return {};
    }
}

ExamReport::ExamReport()
    : sort_({{kAnswerColumn, kSortAttemptColumn}, {kLevelColumn, kSortLevelColumn}},
            kQuestionNoColumn, {kScoreColumn}) {}

// On a parse failure the document is emptied, so rows() lists nothing, while reportText_ and the
// marks keep their previous values.
bool ExamReport::load(std::string_view resultText) {
    if (!document_.load_buffer(resultText.data(), resultText.size())) {
        document_.reset();
        return false;
    }
    reportText_ = resultText;
    return true;
}

bool ExamReport::CurrentReport(std::string_view resultText) {
    caseStudy_ = false;
    // On failure the totals below are collected from the emptied document.
    const bool loaded = load(resultText);
    if (loaded) {
        const pugi::xml_node result = document_.child("TestResponse");
        const pugi::xml_node overAll = result.child("OverAll");
        studied_ = ResultKind::of(result).studied;
        // A missing or non-numeric attribute counts as 0.
        myMarks_ = roundedInt16(overAll.attribute("myMarks").value()).value_or(0);
        maxMarks_ = roundedInt16(overAll.attribute("maxMarks").value()).value_or(0);
    }
    objectiveTotals_ = collectObjectiveTotals(document_);
    return loaded;
}

bool ExamReport::CaseStudyReport(std::string_view resultText) {
    // The flag is set before loading, so rows() reads the sub-answer path even if this load fails.
    caseStudy_ = true;
    return load(resultText);
}

std::vector<ExamRow> ExamReport::rows() const {
    std::vector<ExamRow> rows;
    for (const pugi::xpath_node answer :
         document_.select_nodes(caseStudy_ ? kCaseStudyAnswersPath : kAnswersPath)) {
        // Numbers follow document order from 1 and are given before sorting, so each row keeps its
        // own question number in any order.
        rows.push_back(rowOf(answer.node(), static_cast<int>(rows.size()) + 1));
    }
    sort_.arrange(rows, [](const ExamRow& row, int column) { return row.columnText(column); });
    return rows;
}

void ExamReport::clickHeader(int column) { sort_.click(column); }

// This is the document as pugixml serialises it, which need not match reportText_ byte for byte.
std::string ExamReport::listTag() const { return xmlTextOf(document_); }

std::array<std::string, 3> ExamReport::scoreLabels(FixedPercent passing) const {
    return summary(passing).scoreLabels(": ");
}

}  // namespace quarnell
