// The bytes as the report store file, once as they are and once stretch-encoded (so that they
// reach the XML reader as text): the store is loaded, and every saved result is listed by the
// performance history, the exam-wise report and the objective-wise report.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "content/ReportStore.h"
#include "content/StretchCodec.h"
#include "reports/ExamReport.h"
#include "reports/ObjectiveReport.h"
#include "reports/PerformanceHistory.h"

namespace {

using namespace quarnell;

constexpr FixedPercent kPassing{700000};  // 70 %
constexpr int kExamColumns = 8;
constexpr int kObjectiveColumns = 5;

// One application folder for the whole run; the store file is rewritten for every input.
const std::filesystem::path& appFolderRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quarnell-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return root;
}

void writeStore(std::string_view bytes) {
    const std::filesystem::path path = appFolderRoot() / std::string(ReportStore::kPath).substr(1);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void listResult(std::string_view resultText) {
    ExamReport report;
    if (!report.CurrentReport(resultText)) return;
    for (int column = 1; column <= kExamColumns; ++column) {
        report.clickHeader(column);
        for (const ExamRow& row : report.rows()) row.columnText(column);
    }
    report.listTag();
    report.summary(kPassing).percent();
    report.scoreLabels(kPassing);
    ObjectiveReport objectives(report.objectiveTotals(), report.maxMarks(), report.myMarks(),
                               kPassing);
    for (int column = 1; column <= kObjectiveColumns; ++column) {
        objectives.clickHeader(column);
        for (const ObjectiveRow& row : objectives.rows()) row.columnText(column);
    }
    objectives.scoreLabels();
    report.CaseStudyReport(resultText);
    report.rows();
}

void loadAndList(std::string_view storeFile) {
    writeStore(storeFile);
    const ReportStore store{AppFolder(appFolderRoot())};
    const LoadedReportStore loaded = store.load();
    if (loaded.state == StoreState::Damaged && ReportStore::hasSavedResults(loaded.document)) {
        std::abort();  // a damaged store must never show results
    }
    store.isTestAttempted("Trial Test");
    PerformanceHistory history;
    history.addStoredResults(loaded.document, kPassing);
    history.addStoredResults(store.loadReportStore(), kPassing);
    for (const HistoryRow& row : history.rows()) {
        listResult(PerformanceHistory::resultOfKey(row.key));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    loadAndList(bytes);
    loadAndList(stretchText(bytes));
    return 0;
}
