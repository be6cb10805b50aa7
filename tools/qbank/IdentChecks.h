#pragma once

#include <vector>

#include "tools/qbank/BankItems.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// The ident is looked up as the decimal text of a 16-bit number, so it must be written exactly
// that way: no leading zeros, no sign but "-", no spaces.
void checkIdentText(const BankItem& item, LintProblems& problems);

// The exams find an item again by its ident: outside the Trial exam the first item with that
// ident in the whole bank, inside it the first one of the Trial exam. Items that share an
// ident must therefore be the same question (compared by their XML).
void checkIdentReuse(const std::vector<BankItem>& items, LintProblems& problems);

}  // namespace quarnell::qbank
