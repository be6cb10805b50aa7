/*
 * Tests the command-line parser against a table of argument lists, then runs the built program
 * itself to check the help, version and usage-error output and exit codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "qbank/ToolRun.h"

namespace quarnell::test {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ParsesOptionsAndLeavesQtOptionsToQt) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string contentFolder;  // empty: none
    };
    // Qt's own options such as -platform are skipped, a later --version wins over an earlier
    // --content, and --content with no value or an empty one is a usage error, as is any unknown
    // option.
    const Case cases[] = {
        {{}, Action::Run, ""},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"--content", "/srv/bank"}, Action::Run, "/srv/bank"},
        {{"--content=/srv/bank"}, Action::Run, "/srv/bank"},
        {{"-platform", "offscreen", "--content", "here"}, Action::Run, "here"},
        {{"--content", "here", "--version"}, Action::Version, "here"},
        {{"--content"}, Action::UsageError, ""},
        {{"--content="}, Action::UsageError, ""},
        {{"--colour"}, Action::UsageError, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.action, c.action) << shown;
        // Usage errors carry a message that starts with the program name; the content folder is
        // compared only for Run.
        if (c.action == Action::UsageError) {
            EXPECT_EQ(line.usageError.rfind("quarnell: ", 0), 0u) << line.usageError;
            continue;
        }
        if (c.action != Action::Run) continue;
        // No folder compares as the empty string, so an empty expected value means no --content
        // was given.
        EXPECT_EQ(line.contentFolder.value_or("").string(), c.contentFolder) << shown;
    }
}

TEST(CommandLine, ProgramAnswersHelpVersionAndUsageErrorsWithoutADisplay) {
    // The program runs as a child process; help goes to standard output with exit code 0 and
    // nothing on standard error.
    const ToolRun help = runTool(QUARNELL_PROGRAM_PATH, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--content DIR"), std::string::npos);
    EXPECT_EQ(help.err, "");

    const ToolRun version = runTool(QUARNELL_PROGRAM_PATH, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version line ends with the build commit, which must not be empty.
    EXPECT_EQ(version.out, "quarnell 5.2.0 (commit " + std::string(kBuildCommit) + ")\n");
    EXPECT_FALSE(kBuildCommit.empty());

    const ToolRun wrong = runTool(QUARNELL_PROGRAM_PATH, {"--colour"});
    // An unknown option writes only to standard error and exits with kUsageExitCode.
    EXPECT_EQ(wrong.exitCode, CommandLine::kUsageExitCode);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err,
              "quarnell: unknown option \"--colour\" (quarnell --help lists the options)\n");
}

}  // namespace
}  // namespace quarnell::test
