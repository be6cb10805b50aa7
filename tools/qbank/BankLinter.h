#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>

#include "tools/qbank/BankAssembler.h"
#include "tools/qbank/LintProblems.h"
#include "tools/qbank/ShapeChecks.h"

namespace quarnell::qbank {

struct LintOptions {
    // The question-image folder; pictures are checked only when it is given.
    std::optional<std::filesystem::path> pictureFolder;
    // An answer bank to check against the items; none when not given.
    const pugi::xml_document* answerBank = nullptr;
    // A bank still being written: what it lacks of a complete bank's shape only warns.
    Completeness completeness = Completeness::Complete;
    // The System file of the source tree, whose practice-exam count must match the bank's.
    std::optional<std::filesystem::path> systemFile;
};

// Everything in the question bank that would stop the program, lose a question or score it
// wrongly (errors), and what is merely unusual (warnings).
LintProblems lintQuestionBank(const pugi::xml_document& bank, const LintOptions& options);

// The same checks for every item of the quiz bank.
LintProblems lintQuizBank(const pugi::xml_document& quiz, const LintOptions& options);

// The faults of a bank's sources, then those of the question bank and the quiz bank made from
// them, then what would let a candidate guess (key positions, key sets, longest options, answer
// order of pieces and selections, central hot spots) and what the bank lacks of its shape.
LintProblems lintAssembledBank(const AssembledBank& bank, const LintOptions& options);

}  // namespace quarnell::qbank
