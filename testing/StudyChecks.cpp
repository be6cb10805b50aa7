/*
 * Keeps one review twin and one checked flag per exam question, both at index number − 1. check()
 * fills a twin once; checked() hands out only twins already filled.
 */
#include "testing/StudyChecks.h"

#include <utility>

namespace quarnell {

StudyChecks::StudyChecks(QuestionList twins)
    : twins_(std::move(twins)), checked_(twins_.size(), false) {}

clsQuestion& StudyChecks::check(int number, clsQuestion& answered) {
    const auto index = static_cast<size_t>(number - 1);
    // A second check of the same number only returns the twin, so the answer is scored and copied
    // once. at() throws for a number outside 1..n.
    if (!checked_.at(index)) {
        leaveQuestion(answered);
        // A question left unanswered has no saved answer: its twin shows none.
        twins_[index]->setCurrentXml(answered.currentXML);
        checked_[index] = true;
    }
    return *twins_[index];
}

clsQuestion* StudyChecks::checked(int number) const {
    // Unlike check(), an out-of-range number gives nullptr here rather than throwing.
    if (number < 1 || static_cast<size_t>(number) > twins_.size()) return nullptr;
    const auto index = static_cast<size_t>(number - 1);
    return checked_[index] ? twins_[index].get() : nullptr;
}

}  // namespace quarnell
