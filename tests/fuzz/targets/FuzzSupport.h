#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "questions/clsQuestion.h"

namespace quarnell::fuzz {

// The item types of the seven question kinds, as the question bank writes them.
inline constexpr std::string_view kItemTypes[] = {
    "Single Choice",  "Multiple Choice", "Fill In Blanks", "HOT SPOT",
    "Text Drag Drop", "Drag Drop",       "CCNA Network",
};

inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An application state over a folder that holds nothing, so no answer bank: questions reading
// the items' own answers score, those reading the bank find nothing there.
const AppState& appState();

// The fuzzed questions are made in review mode, so the correct-answer paths run as well.
inline QuestionMode inReview(AnswerSource answers) { return QuestionMode{answers, true}; }

// A fresh question made by the factory from the first item of that type in the sample question
// bank, in review mode reading the items' own answers.
std::unique_ptr<clsQuestion> sampleQuestion(const AppState& app, std::string_view type);

// What the windows do once a question is shown: the pop-up kinds lay themselves out, which
// restores the saved answer for them.
clsQuestion::Shown showAsWindows(clsQuestion& question);

// A candidate's answer through the kind's own operations, and what the windows ask of the
// question for painting and review.
void answerAsCandidate(clsQuestion& question);

}  // namespace quarnell::fuzz
