#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>

#include "tools/qbank/BankAssembler.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

struct LintOptions {
    // The question-image folder; pictures are checked only when it is given.
    std::optional<std::filesystem::path> pictureFolder;
    // An answer bank to check against the items; none when not given.
    const pugi::xml_document* answerBank = nullptr;
};

// Everything in the question bank that would stop the program, lose a question or score it
// wrongly (errors), and what is merely unusual (warnings).
LintProblems lintQuestionBank(const pugi::xml_document& bank, const LintOptions& options);

// The same checks for every item of the quiz bank.
LintProblems lintQuizBank(const pugi::xml_document& quiz, const LintOptions& options);

// The faults of a bank's sources, then those of the question bank and the quiz bank made from them.
LintProblems lintAssembledBank(const AssembledBank& bank, const LintOptions& options);

}  // namespace quarnell::qbank
