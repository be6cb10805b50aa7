#pragma once

#include <vector>

#include "tools/qbank/BankItems.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// Answers every item through the question classes as a candidate would: with its own key (the
// option keys chosen, each accepted answer typed, the hot spot clicked in the middle of its
// rectangle, the selections and pieces dropped where they belong, the simulation's track typed
// into the console) and once wrongly. An item whose key does not score its full marks, whose
// wrong answer scores, or whose full marks are none is an error. The full exams' choice and
// fill-in items are answered a second time against the answer bank the build writes
// for them.
// Items with errors already found are left alone: the classes are given only what reads cleanly.
void checkKeysScore(const pugi::xml_document& bank, LintProblems& problems);

// The same for the quiz items, which score from the items.
void checkQuizKeysScore(const std::vector<BankItem>& quizItems, LintProblems& problems);

}  // namespace quarnell::qbank
