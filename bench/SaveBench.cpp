/*
 * Times saving one more result into a stretched report store through ReportStore, against a
 * minimal durable replace of the same number of bytes. The store starts with storedResults
 * synthetic results of kAnswersPerResult answers each, written through stretchText at the path the
 * store uses. Every round saves the same next result, so the file grows each round, and the floor
 * follows its current size.
 */
#include "SaveBench.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Comparison.h"
#include "ScratchFolder.h"
#include "SyntheticResult.h"
#include "content/ReportStore.h"
#include "content/StretchCodec.h"
#include "util/TextFile.h"

namespace quarnell::bench {

namespace fs = std::filesystem;

namespace {

constexpr double kTarget = 1.5;
constexpr int kAnswersPerResult = 60;

std::string storeText(int results) {
    std::string xml = "<FinalTestResponse>";
    // Seeds 0 to results - 1 fill the store. The result saved later uses seed results, so it is
    // none of the stored ones.
    for (int k = 0; k < results; ++k) xml += SyntheticResult::make(k, kAnswersPerResult);
    xml += "</FinalTestResponse>";
    return xml;
}

void throwIf(bool failed, const std::string& what) {
    if (failed) throw std::runtime_error(what);
}

// The least a durable replace of a file can do: write a temporary, flush it, rename it over the
// target and flush the folder entry.
void writeDurably(std::string_view bytes, const fs::path& target) {
    const fs::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    throwIf(fd < 0, "cannot create " + temporary.string());
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        throwIf(written <= 0, "cannot write " + temporary.string());
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    // The fsync before the rename puts the temporary's contents on disk before it replaces the
    // target. The fsync of the folder afterwards makes the rename itself durable.
    throwIf(::fsync(fd) != 0 || ::close(fd) != 0, "cannot flush " + temporary.string());
    throwIf(::rename(temporary.c_str(), target.c_str()) != 0, "cannot rename " + target.string());
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    throwIf(folder < 0 || ::fsync(folder) != 0, "cannot flush " + target.parent_path().string());
    ::close(folder);
}

}  // namespace

bool runSaveBench(int storedResults, int rounds, std::ostream& out) {
    ScratchFolder scratch;
    const AppFolder folder(scratch.path());
    const ReportStore store(folder);
    const fs::path storePath = scratch.path() / "Database" / "Report" / "MainReport.qdt";
    fs::create_directories(storePath.parent_path());
    const std::string initial = storeText(storedResults);
    throwIf(!writeTextFile(stretchText(initial), storePath), "cannot write " + storePath.string());
    const std::string nextResult = SyntheticResult::make(storedResults, kAnswersPerResult);
    out << "report store of " << storedResults << " results: " << initial.size()
        << " bytes of XML, one result " << nextResult.size() << " bytes" << std::endl;

    // The floor writes as many bytes as the store file holds at that moment; it grows by one
    // result with every save.
    const std::string payload(fs::file_size(storePath) * 2, 'x');
    const fs::path floorPath = storePath.parent_path() / "Floor.qdt";
    const Comparison comparison = compareTimes(
        "save into " + std::to_string(storedResults) + " results", rounds, kTarget,
        [&] {
            // Any outcome but Saved throws, which ends the bench instead of timing a save that did
            // not happen.
            throwIf(store.saveTestResult(nextResult).outcome != SaveOutcome::Saved,
                    "the result was not saved");
            return std::shared_ptr<void>();
        },
        [&] {
            // file_size is read inside the step, so the floor tracks the store as the saves make
            // it grow.
            writeDurably(std::string_view(payload).substr(0, fs::file_size(storePath)), floorPath);
            return std::shared_ptr<void>();
        });
    out << comparison << std::endl;
    return comparison.met();
}

}  // namespace quarnell::bench
