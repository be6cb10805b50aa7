#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/ResultKind.h"
#include "testing/QuestionKind.h"
#include "content/TimeAllowance.h"

namespace quarnell {

// The text a finished test or quiz turns into: its type, every question's response fragment,
// the totals, (tests only) the remarks its score earns and the questions the candidate marked
// (`<Marked QID="…"/>`, only when there are any, so that they can be retaken). Built by
// concatenation: the exact text, spaces included, is what the report window and the report
// store read back.
class ResultDocument {
  public:
    // A test's document. The outcome tests and feedback texts of the assessment are read now,
    // so the assessment need not outlive this object. The kind's marks follow the type.
    static ResultDocument forTest(std::string_view responseType, pugi::xml_node assessment,
                                  const ResultKind& kind = {});
    // A quiz's document: the type " Quiz ", the kind's marks and no remarks.
    static ResultDocument forQuiz(const ResultKind& kind = {});

    // A run taken with extra time, or untimed, says so in its opening tag (`TimeAllowance`); a
    // run on standard time writes none, as results always did.
    void setTimeAllowance(TimeAllowance allowance) { allowance_ = allowance; }

    // The document of the questions as they stand; nothing is scored here (the runner leaves its
    // current question first). Sums of marks beyond 16 bits stop at the 16-bit limit.
    std::string build(const QuestionList& questions) const;

    // The feedback of the first outcome test the earned marks meet; "" when none does. An
    // outcome test whose value is not a whole 16-bit number never applies; one whose feedback
    // names no `assessfeedback` gives empty remarks.
    std::string getRemarks(int16_t myMarks) const;

  private:
    struct OutcomeTest {
        enum class Comparison { AtMost, AtLeast };
        Comparison comparison;
        int16_t value;
        std::string feedback;

        bool appliesTo(int16_t myMarks) const;
    };

    ResultDocument(std::string openingTag, bool withRemarks, std::vector<OutcomeTest> tests);

    std::string openingTag_;
    bool withRemarks_;
    std::vector<OutcomeTest> outcomeTests_;
    TimeAllowance allowance_ = TimeAllowance::Standard;
};

}  // namespace quarnell
