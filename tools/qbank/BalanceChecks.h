#pragma once

#include <optional>
#include <vector>

#include "tools/qbank/ItemFacts.h"
#include "tools/qbank/LintProblems.h"
#include "util/AppFolder.h"

namespace quarnell::qbank {

// What lets a candidate score without knowing the answer, over all the items given (exams and
// quiz): a key position of single choice that holds more or less than its share (20-30 % each
// for four options, the same band of 10 points around 100/n for n), a multiple-choice key set
// on more than 20 % of those items, the longest option being the key in more than 35 % of
// choice items, and hot-spot rectangles whose centres lie in the middle ninth of their pictures
// in more than a third of the hot spots (pictures found in the folder, when given).
void checkBalance(const std::vector<ItemFacts>& items, const std::optional<AppFolder>& pictures,
                  LintProblems& problems);

// Diagram pieces listed in the order of their areas (top to bottom or left to right), and text
// selections listed in the order the answer boxes first use them: the list gives the answer.
void checkAnswerOrder(const ItemFacts& item, LintProblems& problems);

// The most items of n that may share one property given as at most `percent`: rounded up, so
// a small bank is not held to a share it cannot meet.
size_t mostAllowed(size_t n, double percent);

}  // namespace quarnell::qbank
