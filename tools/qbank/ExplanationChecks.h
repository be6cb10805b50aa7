#pragma once

#include <vector>

#include "tools/qbank/BankCatalogue.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// Every explanation of a bank teaches within 60 to 160 words and ends by naming its exam topic:
// "Exam topic 1.6: <the topic's title>." (the item's examtopic, titled as exams.xml titles it),
// and names options by what they say, never by their place, which a shuffled attempt changes.
void checkExplanations(const std::vector<BankItem>& items, const BankCatalogue& catalogue,
                       LintProblems& problems);

}  // namespace quarnell::qbank
