#pragma once

#include "tools/qbank/BankItems.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// Text drag and drop: statements with readable box counts, selections, and one `varequal` with
// accepted values per answer box.
void checkTextDragDrop(const BankItem& item, LintProblems& problems);

// Diagram drag and drop: every piece has an ident, a picture and an area titled with its ident;
// every target area has a title and two readable corners.
void checkDragDrop(const BankItem& item, LintProblems& problems);

}  // namespace quarnell::qbank
