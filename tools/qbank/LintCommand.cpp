/*
 * Runs the lint command on a question-bank file or a bank folder, and turns the problems found
 * into printed lines and an exit code. For a folder, the options come from the arguments and from
 * the folders beside it: a picture folder, the System file and the completeness. The bank is
 * assembled before it is linted. For a single file, the bank and an optional answer bank are
 * loaded into documents that live until the lint returns. Both paths print through `printed`, so
 * the exit code depends only on errors, never on warnings.
 */
#include "tools/qbank/LintCommand.h"

#include <filesystem>
#include <iostream>

#include "tools/qbank/Arguments.h"
#include "tools/qbank/BankAssembler.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/BankLinter.h"
#include "tools/qbank/BankSources.h"
#include "tools/qbank/ToolError.h"
#include "util/AppFolder.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

namespace {

// Nothing when --images is absent. A value that names no directory stops the command with a
// ToolError. The error_code overload keeps `is_directory` from throwing on a path it cannot
// inspect.
std::optional<fs::path> pictureFolder(const Arguments& args) {
    const auto folder = args.value("--images");
    if (!folder) return std::nullopt;
    std::error_code error;
    if (!fs::is_directory(*folder, error)) throw ToolError("no picture folder " + *folder);
    return fs::path(*folder);
}

// A bank folder sits in the source tree beside the pictures its items name.
std::optional<fs::path> picturesBeside(const fs::path& bankFolder) {
    // The pictures are looked for in the parent of the absolute bank folder, so a relative folder
    // such as "bank" still finds its sibling "Images/QuestionImage".
    const fs::path folder =
        AppFolder(fs::absolute(bankFolder).parent_path()).resolve("Images/QuestionImage");
    std::error_code error;
    if (fs::is_directory(folder, error)) return folder;
    return std::nullopt;
}

// Returns kContentHasErrors only when at least one error was recorded. A bank with warnings alone
// still returns 0.
int printed(const LintProblems& problems, const std::string& what, size_t itemCount) {
    problems.print(std::cout, what, itemCount);
    return problems.errorCount() > 0 ? kContentHasErrors : 0;
}

int lintBankFolder(const fs::path& folder, const Arguments& args) {
    // A bank folder assembles its items from source files, so the single-file options are rejected
    // rather than ignored.
    if (args.value("--answers") || args.value("--word")) {
        throw ToolError("--answers and --word belong to a question-bank file, not a bank folder");
    }
    LintOptions options{pictureFolder(args)};
    // An explicit --images folder wins. Only without one is the folder beside the bank tried, and
    // finding none leaves no picture folder.
    if (!options.pictureFolder) options.pictureFolder = picturesBeside(folder);
    if (args.has("--partial")) options.completeness = Completeness::Partial;
    options.systemFile =
        AppFolder(fs::absolute(folder).parent_path()).resolve("Database/System.xml");
    const AssembledBank bank(folder);
    return printed(lintAssembledBank(bank, options), folder.filename().string(),
                   bank.sourceItemCount());
}

}  // namespace

int runLint(const std::vector<std::string>& args) {
    const Arguments parsed =
        Arguments::parse(args, {1, {"--images", "--answers", "--word"}, {"--partial"}});
    const fs::path bankPath = parsed.positional(0);
    if (isBankFolder(bankPath)) return lintBankFolder(bankPath, parsed);
    LintOptions options{pictureFolder(parsed)};
    pugi::xml_document bank;
    loadQuestionBank(bank, bankPath, parsed.passWord("--word"));
    pugi::xml_document answers;
    if (const auto answersPath = parsed.value("--answers")) {
        loadAnswerBank(answers, *answersPath);
        options.answerBank = &answers;
    }
    // `options` holds a pointer to `answers`, which stays in scope until this lint has returned.
    // --partial is accepted here, but only the folder path reads it.
    return printed(lintQuestionBank(bank, options), bankPath.filename().string(),
                   bankItems(bank).size());
}

}  // namespace quarnell::qbank
