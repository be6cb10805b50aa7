// The bytes are a store text and a result text, split at the first unit separator (0x1F). The
// store is written stretch-encoded and the result saved into it twice by one store object (the
// first save checks the whole store, the second appends at the tail it wrote): a save that says
// it saved must leave a readable store holding every earlier result and the new one last, a
// damaged store must be kept aside, and a refused result must leave the store as it was.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "content/ReportStore.h"
#include "content/StretchCodec.h"
#include "util/TextFile.h"

namespace {

using namespace quarnell;

const std::filesystem::path& appFolderRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quarnell-fuzz-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return root;
}

std::filesystem::path reportFolder() {
    return appFolderRoot() / std::string(ReportStore::kFolderPath).substr(1);
}

// Every input starts from a folder holding only its store.
void writeStore(std::string_view bytes) {
    std::filesystem::remove_all(reportFolder());
    std::filesystem::create_directories(reportFolder());
    std::ofstream(reportFolder() / "MainReport.qdt", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

size_t resultCount(const pugi::xml_document& store) {
    const auto results = store.document_element().children();
    return static_cast<size_t>(std::distance(results.begin(), results.end()));
}

void check(bool holds) {
    if (!holds) std::abort();
}

void saveTwice(std::string_view storeText, std::string_view resultText) {
    writeStore(stretchText(storeText));
    const ReportStore store{AppFolder(appFolderRoot())};
    const LoadedReportStore before = store.load();
    const std::string storeBytes = readTextFile(reportFolder() / "MainReport.qdt");
    size_t expected = before.state == StoreState::Intact ? resultCount(before.document) : 0;

    for (int save = 0; save < 2; ++save) {
        const SaveResult saved = store.saveTestResult(resultText);
        if (saved.outcome == SaveOutcome::NotSaved) {
            check(save == 0);  // a result refused once is refused again, never half saved
            check(readTextFile(reportFolder() / "MainReport.qdt") == storeBytes);
            return;
        }
        check(saved.outcome == SaveOutcome::Saved);
        if (saved.damagedStoreKeptAs) {
            check(save == 0 && before.state == StoreState::Damaged);
            check(readTextFile(*saved.damagedStoreKeptAs) == storeBytes);
        }
        const LoadedReportStore after = store.load();
        check(after.state == StoreState::Intact);
        check(resultCount(after.document) == ++expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    const size_t split = bytes.find('\x1F');
    if (split == std::string_view::npos) return 0;
    saveTwice(bytes.substr(0, split), bytes.substr(split + 1));
    return 0;
}
