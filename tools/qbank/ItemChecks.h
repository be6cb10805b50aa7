#pragma once

#include "tools/qbank/BankItems.h"
#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// The elements and attributes the kind's class reads from the item, and the shapes it reads
// them in (option idents, answer rectangles, answer boxes, target areas, hosts, command steps).
void checkItemStructure(const BankItem& item, Kind kind, LintProblems& problems);

}  // namespace quarnell::qbank
