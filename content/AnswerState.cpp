/*
 * Maps each AnswerState to the text saved in response fragments and back through one table, so the
 * two directions cannot disagree.
 */
#include "content/AnswerState.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quarnell {

namespace {

constexpr std::pair<AnswerState, std::string_view> kTexts[] = {
    {AnswerState::None, ""},
    {AnswerState::Unattempted, "unattempted"},
    {AnswerState::Attempted, "attempted"},
    {AnswerState::Correct, "correct"},
    {AnswerState::Wrong, "wrong"},
};

}  // namespace

std::string_view answerStateText(AnswerState state) {
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                    [state](const auto& entry) { return entry.first == state; });
    // Each of the five enumerators has a row, so the search always finds one and found is never
    // the end iterator.
    return found->second;
}

AnswerState answerStateFrom(std::string_view text) {
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                    [text](const auto& entry) { return entry.second == text; });
    // Any unlisted text gives None, and the empty text also maps to None through its own row.
    return found == std::end(kTexts) ? AnswerState::None : found->first;
}

}  // namespace quarnell
