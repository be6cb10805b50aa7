#pragma once

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/ProductDescriptor.h"
#include "reports/ColumnSort.h"
#include "reports/ObjectiveTotals.h"
#include "reports/ScoreSummary.h"

namespace quarnell {

enum class AnswerIcon { Correct, Attempted, Unattempted };

// One row of the exam-wise list.
struct ExamRow {
    std::string sortAttempt;  // "a" correct, "b" attempted but not correct, "c" not attempted
    std::string sortLevel;    // "a" Beginner, "b" Intermediate, "c" any other level
    int questionNo = 0;
    std::string objective;
    std::string level;
    AnswerIcon answer = AnswerIcon::Unattempted;
    std::string type;   // "Single Choice" reads "Multiple Choice"
    std::string score;  // own/maximum; a maximum of "1" shows "1/1" or "0/1"
    std::string key;    // the answer's XML text

    // The text of list column 1..8; the icon column holds none.
    std::string columnText(int column) const;
};

// The exam-wise report without its window: the rows of a result document, its marks, the score
// summary and the per-objective totals. The sort order chosen by header clicks stays while
// other documents are listed, as the window's list keeps it.
class ExamReport {
  public:
    ExamReport();

    // Lists a result document. False when it does not parse: the window shows message "re2",
    // the list is empty and the marks stay as they were.
    bool CurrentReport(std::string_view resultText);
    // Lists the case-study sub-answers of a result document; marks and totals stay as they were.
    bool CaseStudyReport(std::string_view resultText);

    // The rows in list order.
    std::vector<ExamRow> rows() const;
    // A click on header column 1..8.
    void clickHeader(int column);
    // The header's sort arrow; nothing before a click.
    std::optional<SortArrow> sortArrow() const { return sort_.arrow(); }

    // The text last listed: what Save stores and Show Full lists again.
    const std::string& reportText() const { return reportText_; }
    // The listed document as serialised after loading: what the answer review is opened with.
    std::string listTag() const;

    int16_t maxMarks() const { return maxMarks_; }  // m_iMaxMarks
    int16_t myMarks() const { return myMarks_; }    // m_iMyMarks
    // A studied attempt's summary has no verdict.
    bool studied() const { return studied_; }
    ScoreSummary summary(FixedPercent passing) const {
        return {maxMarks_, myMarks_, passing, studied_};
    }
    // "Maximum Score: 10", "Passing Score: 7", "Your Score: 8"
    std::array<std::string, 3> scoreLabels(FixedPercent passing) const;
    // The objectives of the last document listed by CurrentReport (arrTopicNames, arrTotalMarks,
    // arrMyMarks).
    const std::vector<ObjectiveTotal>& objectiveTotals() const { return objectiveTotals_; }

  private:
    bool load(std::string_view resultText);

    pugi::xml_document document_;
    std::string reportText_;
    bool caseStudy_ = false;
    int16_t maxMarks_ = 0;
    int16_t myMarks_ = 0;
    bool studied_ = false;
    std::vector<ObjectiveTotal> objectiveTotals_;
    ColumnSort sort_;
};

}  // namespace quarnell
