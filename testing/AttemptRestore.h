#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "testing/AttemptState.h"
#include "testing/QuestionKind.h"

namespace quarnell {

struct AppState;

// What is kept of the questions of a run: each one's identifier, mark, verdict and the answer
// given so far; the question on show (shown, when any) gives the answer it holds now and stays
// on show.
std::vector<KeptQuestion> keepQuestions(const QuestionList& questions, clsQuestion* shown);

// The questions of a kept run, made again from the question bank (the quiz bank for a quiz, which
// must be loaded) in the order they were asked, each laid out as it was shown (in the bank's order
// when the kept order no longer fits the bank's item) and holding the answer kept for it as if the
// candidate had just left it. Nothing when the bank no longer holds one of them or cannot make it.
std::optional<QuestionList> restoreQuestions(const AppState& app, const AttemptState& state);

// The part of an assessment that chooses a result's remarks (its outcome tests and feedback
// texts), as a text to keep, and read back into document as an `assessment` element.
std::string remarksOf(pugi::xml_node assessment);
pugi::xml_node readRemarks(std::string_view remarks, pugi::xml_document& document);

}  // namespace quarnell
