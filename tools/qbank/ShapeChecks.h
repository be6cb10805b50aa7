#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <vector>

#include "tools/qbank/BankCatalogue.h"
#include "tools/qbank/ItemFacts.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// Whether a shortfall of the bank's shape is an error (a bank to ship) or a warning (a bank
// still being written).
enum class Completeness { Complete, Partial };

// What the exam headers and the bank ask of a complete bank, exam by exam (item count, items per
// domain, the domain weights by items and by marks, the kinds), then over the bank (exam items
// in all, items of every exam topic, quiz items of every domain, all three levels in every
// domain among the exam items). `exams` are the assembled assessments, in the order of the
// catalogue's headers.
void checkShape(const BankCatalogue& catalogue, const pugi::xpath_node_set& exams,
                const std::vector<ItemFacts>& examItems, const std::vector<ItemFacts>& quizItems,
                Completeness completeness, LintProblems& problems);

// The System file's practice-exam `Count` names how many practice exams the program offers; it
// must be the number of "PracticeTest" assessments, or some are never offered (or offered and
// not found). A System file without it is left to the program's start-up.
void checkPracticeCount(const std::filesystem::path& systemFile, const pugi::xpath_node_set& exams,
                        Completeness completeness, LintProblems& problems);

}  // namespace quarnell::qbank
