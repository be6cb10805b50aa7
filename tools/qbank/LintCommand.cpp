#include "tools/qbank/LintCommand.h"

#include <filesystem>
#include <iostream>

#include "tools/qbank/Arguments.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/BankLinter.h"
#include "tools/qbank/BankSources.h"
#include "tools/qbank/ToolError.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> pictureFolder(const Arguments& args) {
    const auto folder = args.value("--images");
    if (!folder) return std::nullopt;
    std::error_code error;
    if (!fs::is_directory(*folder, error)) throw ToolError("no picture folder " + *folder);
    return fs::path(*folder);
}

}  // namespace

int runLint(const std::vector<std::string>& args) {
    const Arguments parsed = Arguments::parse(args, {1, {"--images", "--answers", "--word"}, {}});
    const fs::path bankPath = parsed.positional(0);
    LintOptions options{pictureFolder(parsed)};
    pugi::xml_document bank;
    loadQuestionBank(bank, bankPath, parsed.passWord("--word"));
    pugi::xml_document answers;
    if (const auto answersPath = parsed.value("--answers")) {
        loadAnswerBank(answers, *answersPath);
        options.answerBank = &answers;
    }
    const LintProblems problems = lintQuestionBank(bank, options);
    problems.print(std::cout, bankPath.filename().string(), bankItems(bank).size());
    return problems.errorCount() > 0 ? kContentHasErrors : 0;
}

}  // namespace quarnell::qbank
