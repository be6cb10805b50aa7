/*
 * Turns a bank folder into plain "QuestionBank.xml" and "Quiz.xml". It first checks for exams.xml
 * and items/, then builds both documents in memory through AssembledBank. It writes them into
 * OUTDIR, creating it when needed, and prints the sources' problems and item counts. Source errors
 * do not stop the writing; they only set the exit code.
 */
#include "tools/qbank/AssembleCommand.h"

#include <filesystem>
#include <iostream>

#include "tools/qbank/Arguments.h"
#include "tools/qbank/BankAssembler.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

int runAssemble(const std::vector<std::string>& args) {
    const Arguments parsed = Arguments::parse(args, {2, {}, {}});
    const fs::path folder = parsed.positional(0);
    const fs::path out = parsed.positional(1);
    if (!isBankFolder(folder)) {
        throw ToolError(folder.string() + " is no bank folder (exams.xml and items/)");
    }
    const AssembledBank bank(folder);
    std::error_code error;
    // create_directories reports no error when the folder already exists, so an existing OUTDIR is
    // reused.
    fs::create_directories(out, error);
    if (error) throw ToolError("cannot make " + out.string() + ": " + error.message());
    writeOutputFile(out / "QuestionBank.xml", documentText(bank.questionBank()));
    writeOutputFile(out / "Quiz.xml", documentText(bank.quiz()));
    bank.problems().print(std::cout, folder.filename().string(), bank.sourceItemCount());
    // The counts are read back from the assembled documents, so they count only the items the
    // documents hold.
    std::cout << out.string() << ": QuestionBank.xml with " << bankItems(bank.questionBank()).size()
              << " items, Quiz.xml with " << quizItems(bank.quiz()).size() << " items\n";
    return bank.problems().errorCount() > 0 ? kContentHasErrors : 0;
}

}  // namespace quarnell::qbank
