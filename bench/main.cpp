// Measurements of the content paths against their floors, and a generator of synthetic banks.
// Ratios are judged, never absolute times; the program exits with 1 when a target is missed.

#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "BankCheck.h"
#include "BankGenerator.h"
#include "CustomizeBench.h"
#include "HeapCounter.h"
#include "LoadedContent.h"
#include "MemoryBench.h"
#include "PictureWindowBench.h"
#include "ReviewBench.h"
#include "KeepBench.h"
#include "SaveBench.h"
#include "SimulatorBench.h"
#include "StartupBench.h"
#include "StartupPaintBench.h"

namespace {

using namespace quarnell::bench;

// The usage text goes to standard error for every malformed command line. The defaults in
// parentheses match the fallbacks that run() applies when no count is given.
constexpr std::string_view kUsage =
    "usage: quarnell_bench [--rounds R] [COMMAND]\n"
    "  (no command)        every measurement below with its defaults\n"
    "  startup [N ...]     start-up content path against its floor (1000 10000 50000 items)\n"
    "  bundled [DIR]       start-up content path and start page painted for the application\n"
    "                      folder DIR as built (the build folder above this program)\n"
    "  memory [N ...]      heap after loading against the bare parse (1000 10000 50000 items)\n"
    "  save [RESULTS]      saving a result into a store of RESULTS results (1000)\n"
    "  keep [QUESTIONS]    keeping the state of an unfinished exam of QUESTIONS questions (100)\n"
    "                      after an answer until it is on disk, and the runner's part of it,\n"
    "                      against writing its bytes durably\n"
    "  customize [ITEMS]   opening the customized exam on ITEMS practice items (5000) and a\n"
    "                      report store of 1000 results, against parsing both once\n"
    "  paint               process start to start page painted, 10000 items, against a bare\n"
    "                      window of about 60 widgets plus the content floor\n"
    "  windows             the picture-question windows opened and painted (2,000 x 1,500\n"
    "                      picture, 30 pieces or boxes) against a bare dialog painting the\n"
    "                      same pictures and as many labels\n"
    "  simulator           the simulator's console against a bare text widget: a 40-step\n"
    "                      track typed key by key, six 60-line transcripts opened\n"
    "  review [ANSWERS]    answer review of a result of ANSWERS questions (100), opened and\n"
    "                      walked through with Next, against restoring its fragments into\n"
    "                      the question models\n"
    "  generate N DIR      write a synthetic application folder of N items into DIR\n"
    "  --rounds R          timed rounds per measurement, medians are compared (7)\n";

// Exit code when a target is missed, when a generated folder does not read back as written, or
// when a measurement throws.
constexpr int kMissed = 1;
// Exit code for a command line that does not fit the usage; it is always paired with printing
// kUsage.
constexpr int kUsageError = 2;

// The first word that is not an option becomes the command, and every later word becomes an
// operand. This holds whether those words come before or after --rounds.
struct Arguments {
    int rounds = 7;
    std::string command;
    std::vector<std::string> operands;
};

// Accepts only a decimal number that fills the whole text and is above zero, so "0", "-3", "12x"
// or an out-of-range value all fail. count may already be overwritten when false comes back, so
// callers stop on false.
bool toCount(std::string_view text, int& count) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && count > 0;
}

// Stops at the first text that is not a count, leaving the counts parsed before it. run() turns
// any false into a usage error.
bool toCounts(const std::vector<std::string>& texts, std::vector<int>& counts) {
    for (const std::string& text : texts) {
        int count = 0;
        if (!toCount(text, count)) return false;
        counts.push_back(count);
    }
    return true;
}

// --rounds takes the next word as its value. Example: "save --rounds 3 500" gives command "save",
// rounds 3 and operand "500", while a trailing "--rounds" with no value fails.
bool parseArguments(int argc, char** argv, Arguments& arguments) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--rounds") {
            // The pre-increment moves k onto the value, so the loop's own increment then steps
            // past it.
            if (++k == argc || !toCount(argv[k], arguments.rounds)) return false;
        } else if (arguments.command.empty()) {
            arguments.command = argument;
        } else {
            arguments.operands.emplace_back(argument);
        }
    }
    return true;
}

// Needs exactly a positive item count and a folder. It writes the bank, then reads it back through
// the program's loaders and compares the result with the generator.
int generate(const std::vector<std::string>& operands) {
    int itemCount = 0;
    if (operands.size() != 2 || !toCount(operands[0], itemCount)) {
        std::cerr << kUsage;
        return kUsageError;
    }
    const BankGenerator bank(itemCount);
    const BankGenerator::Written written = bank.write(operands[1]);
    // This is integer division; itemCount is positive by toCount, so it never divides by zero.
    std::cout << "wrote " << itemCount << " items (" << written.questionBankBytes / itemCount
              << " bytes of question bank per item) and " << written.answerEntries
              << " answer-bank entries to " << operands[1] << '\n';
    // Checking the folder just written makes any disagreement between the loaders and the
    // generator show up as listed problems.
    const auto problems = BankCheck::problems(*loadContent(operands[1]), bank);
    for (const std::string& problem : problems) std::cout << "  problem: " << problem << '\n';
    std::cout << (problems.empty() ? "the program's loaders read it as written\n"
                                   : "the program does not read it as written\n");
    return problems.empty() ? 0 : kMissed;
}

// The build folder holds the application folder the build made; this program lies in its bench/.
std::filesystem::path builtAppFolder(const char* program) {
    // Two parent_path calls step from the program file to bench/ and then to the folder above it,
    // so "/b/bench/quarnell_bench" gives "/b". absolute resolves a relative argv[0] against the
    // current directory.
    return std::filesystem::absolute(program).parent_path().parent_path();
}

// Takes at most one operand, the folder; without it, the folder is derived from the program's own
// path.
int runBundled(const Arguments& arguments, const char* program) {
    if (arguments.operands.size() > 1) {
        std::cerr << kUsage;
        return kUsageError;
    }
    const std::filesystem::path folder = arguments.operands.empty()
                                             ? builtAppFolder(program)
                                             : std::filesystem::path(arguments.operands[0]);
    // The content bench runs first and the paint bench sits left of the &&, so both always run and
    // both reports are printed.
    const bool contentMet = runBundledStartupBench(folder, arguments.rounds, std::cout);
    const bool met =
        runStartupPaintBench("the application folder " + folder.string(), folder,
                             arguments.rounds, std::cout) &&
        contentMet;
    std::cout << (met ? "all targets met\n" : "a target was missed\n");
    return met ? 0 : kMissed;
}

int run(const Arguments& arguments, const char* program) {
    const std::string& command = arguments.command;
    if (command == "generate") return generate(arguments.operands);
    if (command == "bundled") return runBundled(arguments, program);
    const bool all = command.empty();
    std::vector<int> counts;
    // Rejects an unknown command, any operand that is not a positive count, and operands given
    // with no command. It also rejects more than one count for save, review, customize and keep,
    // while startup and memory take a list of sizes.
    if ((!all && command != "startup" && command != "memory" && command != "save" &&
         command != "paint" && command != "windows" && command != "simulator" &&
         command != "review" && command != "customize" && command != "keep") ||
        !toCounts(arguments.operands, counts) || (all && !counts.empty()) ||
        ((command == "save" || command == "review" || command == "customize" ||
          command == "keep") &&
         counts.size() > 1)) {
        std::cerr << kUsage;
        return kUsageError;
    }
    // The default sizes 1000, 10000 and 50000 serve startup and memory; a single-count command
    // reads only counts.front().
    const std::vector<int> sizes = counts.empty() ? std::vector<int>{1000, 10000, 50000} : counts;
    const int storedResults = counts.empty() ? 1000 : counts.front();
    const int reviewedAnswers = counts.empty() ? 100 : counts.front();

    // Each bench call sits left of "&& met", so a missed target never short-circuits the benches
    // after it. Once met is false, it stays false.
    bool met = true;
    if (all || command == "startup")
        met = runStartupBench(sizes, arguments.rounds, std::cout) && met;
    if (all || command == "memory") met = runMemoryBench(sizes, std::cout) && met;
    if (all || command == "save")
        met = runSaveBench(storedResults, arguments.rounds, std::cout) && met;
    if (all || command == "keep") {
        // Only the keep command's own count overrides 100; in the run of every measurement, counts
        // is empty anyway.
        const int keptQuestions = command == "keep" && !counts.empty() ? counts.front() : 100;
        met = runKeepBench(keptQuestions, arguments.rounds, std::cout) && met;
    }
    if (all || command == "customize") {
        const int practiceItems = command == "customize" && !counts.empty() ? counts.front() : 5000;
        // The report store always holds 1000 results, and only the practice item count is taken
        // from the command line.
        met = runCustomizeBench(practiceItems, 1000, arguments.rounds, std::cout) && met;
    }
    if (all || command == "paint")
        met = runStartupPaintBench(10000, arguments.rounds, std::cout) && met;
    if (all || command == "windows")
        met = runPictureWindowBench(arguments.rounds, std::cout) && met;
    if (all || command == "simulator") met = runSimulatorBench(arguments.rounds, std::cout) && met;
    // Review always runs over 10000 items, and only the number of answers follows the count.
    if (all || command == "review")
        met = runReviewBench(10000, reviewedAnswers, arguments.rounds, std::cout) && met;
    std::cout << (met ? "all targets met\n" : "a target was missed\n");
    return met ? 0 : kMissed;
}

}  // namespace

// A first argument equal to kStartupPaintChild takes the child path before heap counting and
// argument parsing, so that word never reaches the command checks.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == kStartupPaintChild)
        return runStartupPaintChild(argc, argv);
    // Called once, before arguments are parsed and before any measurement runs.
    HeapCounter::countPugixml();
    Arguments arguments;
    if (!parseArguments(argc, argv, arguments)) {
        std::cerr << kUsage;
        return kUsageError;
    }
    // Any std::exception from a measurement is reported with the program's name and ends with
    // kMissed instead of terminating the process.
    try {
        return run(arguments, argv[0]);
    } catch (const std::exception& error) {
        std::cerr << "quarnell_bench: " << error.what() << '\n';
        return kMissed;
    }
}
