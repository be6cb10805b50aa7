/*
 * Runs a program through the shell with its standard output and error captured to files, so tests
 * can check a command-line tool's exit code and printed text.
 */
#include "qbank/ToolRun.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/TempAppFolder.h"

namespace quarnell::test {

namespace {

// Quotes for a POSIX shell: each ' closes the quote, adds an escaped quote and reopens it, so it's
// becomes 'it'\''s'.
std::string shellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

ToolRun runQbank(const std::vector<std::string>& args) { return runTool(QUARNELL_QBANK_PATH, args); }

ToolRun runTool(const std::string& program, const std::vector<std::string>& args) {
    const TempAppFolder outputs;
    std::string command = shellQuoted(program);
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    // Both streams go to files in a temporary folder that lives until they have been read back.
    command += " >" + shellQuoted(outputs.path("out").string()) + " 2>" +
               shellQuoted(outputs.path("err").string());
    const int status = std::system(command.c_str());
    ToolRun run;
    // A run that did not exit normally, such as one ended by a signal, reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = outputs.read("out");
    run.err = outputs.read("err");
    return run;
}

}  // namespace quarnell::test
