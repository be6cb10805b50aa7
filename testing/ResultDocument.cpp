/*
 * Builds the result text for a finished test or quiz. forTest reads the assessment's outcome tests
 * straight away, keeping each LTE or GTE test whose value parses and whose linked feedback exists.
 * forQuiz makes a document without remarks. Both fix the opening tag. build then joins: that tag,
 * with TimeAllowance inserted when it is not standard; each question's fragment; the OverAll
 * totals; the remarks, for tests only; and a Marked element for each marked question.
 */
#include "testing/ResultDocument.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "testing/QuestionFactory.h"
#include "util/MarkNumbers.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

// The text of the assessment's feedback with this ident; nothing when there is none.
std::optional<std::string> feedbackText(pugi::xml_node assessment, std::string_view ident) {
    // The first feedback with this ident that has a mattext wins. A matching feedback without one
    // is passed over, and the search goes on.
    for (const pugi::xml_node feedback : assessment.children("assessfeedback")) {
        if (feedback.attribute("ident").value() != ident) continue;
        const pugi::xml_node text = feedback.child("flow_mat").child("material").child("mattext");
        if (text) return nodeText(text);
    }
    return std::nullopt;
}

std::string overAllElement(int16_t maxMarks, int16_t myMarks, size_t questions, int attempted,
                           int correct) {
    return "<OverAll maxMarks=\"" + std::to_string(maxMarks) + "\" myMarks = \"" +
           std::to_string(myMarks) + "\" TotalQuestions = \"" + std::to_string(questions) +
           "\" TotalAttempted = \"" + std::to_string(attempted) + "\" TotalCorrect = \"" +
           std::to_string(correct) + "\"/>";
}

}  // namespace

ResultDocument::ResultDocument(std::string openingTag, bool withRemarks,
                               std::vector<OutcomeTest> tests)
    : openingTag_(std::move(openingTag)),
      withRemarks_(withRemarks),
      outcomeTests_(std::move(tests)) {}

ResultDocument ResultDocument::forTest(std::string_view responseType, pugi::xml_node assessment,
                                       const ResultKind& kind) {
    std::vector<OutcomeTest> tests;
    const pugi::xml_node processing = assessment.child("outcomes_processing");
    for (const pugi::xml_node test : processing.children("outcomes_feedback_test")) {
        const pugi::xml_node variable = test.child("test_variable").child("variable_test");
        const std::string_view op = variable.attribute("testoperator").value();
        const std::optional<int16_t> value = wholeInt16(nodeText(variable));
        // Tests are kept in document order, so the "first applying" rule in getRemarks follows the
        // assessment's order.
        if (!value || (op != "LTE" && op != "GTE")) continue;
        const std::string_view ident = test.child("displayfeedback").attribute("linkrefid").value();
        // A test whose feedback is missing does not apply, so a later test can still give remarks.
        std::optional<std::string> feedback = feedbackText(assessment, ident);
        if (!feedback) continue;
        tests.push_back(
            {op == "LTE" ? OutcomeTest::Comparison::AtMost : OutcomeTest::Comparison::AtLeast,
             *value, std::move(*feedback)});
    }
    // kind.attributesText() is placed inside the tag, before its closing '>'.
    return ResultDocument("<TestResponse Type=\"" + escapeXmlAttribute(std::string(responseType)) +
                              "\"" + kind.attributesText() + ">",
                          true, std::move(tests));
}

ResultDocument ResultDocument::forQuiz(const ResultKind& kind) {
    return ResultDocument("<TestResponse Type=\" Quiz \"" + kind.attributesText() + ">", false, {});
}

bool ResultDocument::OutcomeTest::appliesTo(int16_t myMarks) const {
    // Both comparisons include the limit: AtMost 10 applies at 10 marks and below, AtLeast 10 at
    // 10 and above.
    return comparison == Comparison::AtMost ? myMarks <= value : myMarks >= value;
}

std::string ResultDocument::getRemarks(int16_t myMarks) const {
    const auto applying =
        std::find_if(outcomeTests_.begin(), outcomeTests_.end(),
                     [&](const OutcomeTest& test) { return test.appliesTo(myMarks); });
    return applying == outcomeTests_.end() ? std::string() : applying->feedback;
}

std::string ResultDocument::build(const QuestionList& questions) const {
    std::string text = openingTag_;
    if (allowance_ != TimeAllowance::Standard) {
        // The attribute goes just before the final '>', which both factories put at the end of the
        // tag. For example, "<TestResponse Type=\" Quiz \">" gains " TimeAllowance=\"…\"" before
        // its '>'.
        text.insert(text.size() - 1, " TimeAllowance=\"" +
                                         std::string(allowanceText(allowance_)) + "\"");
    }
    // The sums are kept in 64 bits and saturated to 16 bits only when written.
    int64_t maxMarks = 0;
    int64_t myMarks = 0;
    int attempted = 0;
    int correct = 0;
    for (const auto& question : questions) {
        text += question->getFinalResponse();
        maxMarks += question->getMaxMarks();
        myMarks += question->getMyMarks();
        // A question counts as correct only if it was also attempted.
        if (question->isAttempted != AnswerState::Unattempted) {
            ++attempted;
            if (question->isCorrect == AnswerState::Correct) ++correct;
        }
    }
    const int16_t earned = saturatedInt16(myMarks);
    text += overAllElement(saturatedInt16(maxMarks), earned, questions.size(), attempted, correct);
    // The remarks use the saturated earned marks, the same value that OverAll shows.
    if (withRemarks_) text += "<Remarks>" + escapeXml(getRemarks(earned)) + "</Remarks>";
    // This is a second pass, so every Marked element comes after the totals and the remarks.
    for (const auto& question : questions) {
        if (question->isMarked)
            text += "<Marked QID=\"" + escapeXmlAttribute(question->qid()) + "\"/>";
    }
    text += "</TestResponse>";
    return text;
}

}  // namespace quarnell
