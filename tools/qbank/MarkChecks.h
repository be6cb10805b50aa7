#pragma once

#include <optional>
#include <vector>

#include "tools/qbank/BankItems.h"
#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// The maximum marks the kind's class gives the item; nothing when they cannot be read.
std::optional<int> itemMaxMarks(pugi::xml_node item, Kind kind);

// Marks that are no 16-bit whole number, sums that leave 16 bits, items without marks, and
// diagram items whose pieces can never add up to their MaxMarks.
void checkItemMarks(const BankItem& item, Kind kind, LintProblems& problems);

// The result document adds up the maximum marks of an exam in 16 bits: every exam, and the
// practice exams together (a customized exam may take all their items), must stay within.
void checkExamTotals(const std::vector<BankItem>& items, LintProblems& problems);

}  // namespace quarnell::qbank
