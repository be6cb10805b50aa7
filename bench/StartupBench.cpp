/*
 * Times the program's start-up content loading against a bare parse of the same folder, either for
 * synthetic banks of each requested size or for an existing folder. Each synthetic bank is first
 * written to a scratch folder and checked against its generator, and only a bank that passes is
 * timed. compareTimes runs both steps for the given rounds against kTarget, and each Comparison is
 * printed before its result is folded into the return value.
 */
#include "StartupBench.h"

#include <string>

#include "BankCheck.h"
#include "BankGenerator.h"
#include "BareContent.h"
#include "Comparison.h"
#include "LoadedContent.h"
#include "ScratchFolder.h"

namespace quarnell::bench {

namespace {

// Ratio target handed to compareTimes for every content-load comparison in this benchmark.
constexpr double kTarget = 1.3;

// A bank that does not load as it was written would make the figures meaningless.
bool loadsAsWritten(const std::filesystem::path& folder, const BankGenerator& bank,
                    std::ostream& out) {
    const auto problems = BankCheck::problems(*loadContent(folder), bank);
    for (const std::string& problem : problems) out << "  bank problem: " << problem << '\n';
    return problems.empty();
}

bool compareContentLoad(const std::string& label, const std::filesystem::path& folder, int rounds,
                        std::ostream& out) {
    // Taken from a default ContentSettings, so the bare parse uses the same content word the
    // program's settings start with.
    const std::string contentWord = ContentSettings{}.contentWord;
    // Both steps wrap their result in shared_ptr<void>, so the two loaders share one return type
    // although they produce different content types.
    const Comparison comparison = compareTimes(
        label, rounds, kTarget, [&] { return std::shared_ptr<void>(loadContent(folder)); },
        [&] { return std::shared_ptr<void>(BareContent::load(folder, contentWord)); });
    out << comparison << std::endl;
    return comparison.met();
}

}  // namespace

bool runStartupBench(const std::vector<int>& itemCounts, int rounds, std::ostream& out) {
    bool allMet = true;
    for (const int itemCount : itemCounts) {
        ScratchFolder scratch;
        const BankGenerator bank(itemCount);
        const BankGenerator::Written written = bank.write(scratch.path());
        out << "bank of " << itemCount << " items: question bank " << written.questionBankBytes
            << " bytes, answer bank " << written.answerBankBytes << " bytes\n";
        if (!loadsAsWritten(scratch.path(), bank, out)) {
            // A bank that fails the check counts as a missed target and is not timed.
            allMet = false;
            continue;
        }
        // The comparison sits to the left of &&, so it still runs after an earlier size has
        // already failed.
        allMet = compareContentLoad("start-up content, " + std::to_string(itemCount) + " items",
                                    scratch.path(), rounds, out) &&
                 allMet;
    }
    return allMet;
}

bool runBundledStartupBench(const std::filesystem::path& folder, int rounds, std::ostream& out) {
    return compareContentLoad("start-up content, the application folder " + folder.string(), folder,
                              rounds, out);
}

}  // namespace quarnell::bench
