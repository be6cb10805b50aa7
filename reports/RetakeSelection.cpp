/*
 * Picks the questions of a saved result for a retake and scales the time allowed to them. from
 * parses the result text, records its type and recorded minutes, counts every answer, and keeps
 * the QIDs of the answers that are marked or not scored correct, depending on the choice. minutes
 * then gives the original time a share in proportion to the kept questions.
 */
#include "reports/RetakeSelection.h"

#include <algorithm>
#include <pugixml.hpp>

#include "content/AnswerState.h"
#include "content/ResultKind.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"

namespace quarnell {

namespace {

bool scoredCorrect(pugi::xml_node answer) {
    return answerStateFrom(nodeText(answer.child("isAttempted"))) == AnswerState::Correct;
}

// The search scans the result's Marked children for an equal QID attribute text.
bool isMarked(pugi::xml_node result, std::string_view id) {
    const auto marks = result.children("Marked");
    return std::any_of(marks.begin(), marks.end(),
                       [id](pugi::xml_node mark) { return id == mark.attribute("QID").value(); });
}

}  // namespace

std::optional<RetakeSelection> RetakeSelection::from(std::string_view resultText,
                                                     RetakeChoice choice) {
    pugi::xml_document document;
    if (!document.load_buffer(resultText.data(), resultText.size())) return std::nullopt;
    const pugi::xml_node result = document.child("TestResponse");
    // Text that parses but has no TestResponse root gives no selection.
    if (!result) return std::nullopt;

    RetakeSelection selection;
    const std::string_view type = result.attribute("Type").value();
    selection.retakeType_ = retakeTypeOf(type);
    selection.examType_ = examTypeOf(type);
    selection.recordedMinutes_ = ResultKind::of(result).minutes;
    for (const pugi::xml_node answer : result.children("Your_Answer")) {
        ++selection.totalQuestions_;
        const std::string id = answer.attribute("QID").value();
        const bool chosen =
            choice == RetakeChoice::Marked ? isMarked(result, id) : !scoredCorrect(answer);
        if (chosen) selection.questionIds_.push_back(id);
    }
    return selection;
}

// For 60 minutes with 3 of 40 questions chosen, 180/40 = 4.5 rounds up to 5. With no questions
// chosen the share is 0 and becomes 1. A result with no answers also gives 1.
int16_t RetakeSelection::minutes(int16_t originalMinutes) const {
    if (totalQuestions_ == 0) return 1;
    const int64_t share = roundUp(
        int64_t{originalMinutes} * static_cast<int64_t>(questionIds_.size()), totalQuestions_);
    return saturatedInt16(std::max<int64_t>(share, 1));
}

}  // namespace quarnell
