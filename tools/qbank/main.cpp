/*
 * Entry point of the qbank tool: picks a command by its first argument from a fixed table and runs
 * it with the remaining arguments. Help requests print the usage to standard output and return 0,
 * while missing or unknown commands print to standard error and return kToolFailed. Each command's
 * own exit code is passed through unchanged, and dispatch turns any exception a command throws
 * into one line on standard error.
 */
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentError.h"
#include "tools/qbank/AnswersCommand.h"
#include "tools/qbank/AssembleCommand.h"
#include "tools/qbank/BuildCommand.h"
#include "tools/qbank/LintCommand.h"
#include "tools/qbank/PackCommand.h"
#include "tools/qbank/StatsCommand.h"
#include "tools/qbank/ToolError.h"

namespace {

using quarnell::qbank::kToolFailed;

struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string>&);
    const char* usage;
    const char* purpose;
};

// The table's order is the order printUsage lists the commands in; main runs the first entry whose
// name matches.
constexpr Command kCommands[] = {
    {"build", quarnell::qbank::runBuild, quarnell::qbank::kBuildUsage,
     "make the application folder DEST from the plain source tree SRC"},
    {"assemble", quarnell::qbank::runAssemble, quarnell::qbank::kAssembleUsage,
     "write the plain question bank and quiz bank made from a bank folder"},
    {"pack", quarnell::qbank::runPack, quarnell::qbank::kPackUsage,
     "scramble one content file (the content word when no word is given)"},
    {"unpack", quarnell::qbank::runUnpack, quarnell::qbank::kUnpackUsage,
     "unscramble one content file"},
    {"answers", quarnell::qbank::runAnswers, quarnell::qbank::kAnswersUsage,
     "write the answer bank of the full exams"},
    {"lint", quarnell::qbank::runLint, quarnell::qbank::kLintUsage,
     "check a question bank; non-zero exit when it has errors"},
    {"stats", quarnell::qbank::runStats, quarnell::qbank::kStatsUsage,
     "print the shape of a bank folder: items, marks, minutes, kinds, domains, levels, keys"},
};

void printUsage(std::ostream& out) {
    out << "qbank: the authoring tool of the Quarnell Exam Simulator's content\n\n";
    for (const Command& command : kCommands) {
        out << "  " << command.usage << "\n      " << command.purpose << '\n';
    }
    out << "\n--stretch uses the printable encoding of Database/quar and the report store.\n"
           "Exit status: 0 done, 1 the question bank has errors, 2 the command could not run.\n";
}

bool asksForHelp(std::string_view arg) { return arg == "--help" || arg == "-h" || arg == "help"; }

// Runs the command; any failure ends as one line on stderr.
int dispatch(const Command& command, const std::vector<std::string>& args) {
    try {
        return command.run(args);
    } catch (const quarnell::qbank::ToolError& error) {
        std::cerr << "qbank " << command.name << ": " << error.what() << '\n';
    } catch (const quarnell::ContentError& error) {
        std::cerr << "qbank " << command.name << ": " << error.text() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "qbank " << command.name << ": " << error.what() << '\n';
    }
    return kToolFailed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {  // a usage error: the usage goes where errors go
        printUsage(std::cerr);
        return kToolFailed;
    }
    if (asksForHelp(args.front())) {
        printUsage(std::cout);
        return 0;
    }
    for (const Command& command : kCommands) {
        if (command.name != args.front()) continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // Help is honoured only as the first argument after the command name, as in "qbank lint
        // --help", and prints just that command's usage without running it.
        if (!rest.empty() && asksForHelp(rest.front())) {
            std::cout << "usage: " << command.usage << '\n';
            return 0;
        }
        return dispatch(command, rest);
    }
    std::cerr << "qbank: unknown command \"" << args.front() << "\" (qbank --help lists them)\n";
    return kToolFailed;
}
