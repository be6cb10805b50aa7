#pragma once

#include "tools/qbank/BankItems.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// A simulation needs six hosts, each with its console and IP configuration, and command steps
// numbered from 1 without gaps.
void checkSimulation(const BankItem& item, LintProblems& problems);

}  // namespace quarnell::qbank
