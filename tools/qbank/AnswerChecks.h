#pragma once

#include <pugixml.hpp>
#include <vector>

#include "tools/qbank/BankItems.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// Single-choice items of the full exams take one answer from the answer bank: a second
// `varequal` counts only in the Trial exam. Warns where an item has several.
void checkBankedAnswerCount(const std::vector<BankItem>& fullExamItems, LintProblems& problems);

// Every item of the full exams that scores from the answer bank needs an entry that decodes
// (with the default answer key) to its correct answers: option idents for choice items, every
// accepted answer for fill in the blanks.
void checkAnswerBank(const std::vector<BankItem>& fullExamItems,
                     const pugi::xml_document& answerBank, LintProblems& problems);

}  // namespace quarnell::qbank
