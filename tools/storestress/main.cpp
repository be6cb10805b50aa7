// Saves into the real report store under abuse and counts what a candidate would lose:
//   storestress concurrent SAVES FOLDER  two programs saving SAVES results between them at once
//   storestress kill KILLS FOLDER        one program saving in a loop, killed KILLS times at random
// A save counts as acknowledged once saveTestResult said Saved. Printed: acknowledged saves,
// those missing from the store afterwards (lost), stores that did not read (unreadable), and
// temporaries left beside the store. Exits 1 when anything was lost or unreadable.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "content/ReportStore.h"
#include "util/TextFile.h"

namespace {

using namespace quarnell;
namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: storestress concurrent SAVES FOLDER | storestress kill KILLS FOLDER\n";

// About the size of a real result of a dozen questions.
std::string resultWithRemark(const std::string& remark) {
    std::string result = "<TestResponse Type=\"Quiz\">";
    for (int k = 0; k < 12; ++k) {
        result += "<Your_Answer QID=\"" + std::to_string(1000 + k) +
                  "\" ><QSetting><topic>IP Connectivity</topic><level>Beginner</level>"
                  "<Qtype>Single Choice</Qtype></QSetting><maxMarks>1</maxMarks><myMarks>1"
                  "</myMarks><isAttempted>correct</isAttempted><Responses><Response>B"
                  "</Response></Responses></Your_Answer>";
    }
    return result +
           "<OverAll maxMarks=\"12\" myMarks = \"12\" TotalQuestions = \"12\" TotalAttempted = "
           "\"12\" TotalCorrect = \"12\"/><Remarks>" + remark + "</Remarks></TestResponse>";
}

// Appends one acknowledged remark per line; the line is written only after the save returned.
void acknowledge(int ackFd, const std::string& remark) {
    const std::string line = remark + "\n";
    if (::write(ackFd, line.data(), line.size()) < 0) std::_Exit(4);
}

[[noreturn]] void saveForever(const fs::path& folder, int ackFd, const std::string& prefix,
                              int count) {
    const ReportStore store{AppFolder(folder)};
    for (int k = 0; count < 0 || k < count; ++k) {
        const std::string remark = prefix + std::to_string(k);
        if (store.saveTestResult(resultWithRemark(remark)).outcome == SaveOutcome::Saved) {
            acknowledge(ackFd, remark);
        }
    }
    std::_Exit(0);
}

std::set<std::string> linesOf(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

struct Tally {
    size_t acknowledged = 0;
    size_t lost = 0;
    size_t unreadable = 0;
    size_t temporaries = 0;
};

// Checks the store against the acknowledged remarks.
void inspect(const fs::path& folder, const fs::path& ackFile, Tally& tally) {
    const LoadedReportStore loaded = ReportStore(AppFolder(folder)).load();
    const std::set<std::string> acknowledged = linesOf(readTextFile(ackFile));
    tally.acknowledged = acknowledged.size();
    if (loaded.state == StoreState::Damaged) {
        ++tally.unreadable;
        return;
    }
    std::set<std::string> stored;
    for (const pugi::xml_node result : loaded.document.document_element().children()) {
        stored.insert(result.child_value("Remarks"));
    }
    tally.lost = 0;
    for (const std::string& remark : acknowledged) tally.lost += stored.count(remark) == 0;
}

size_t temporariesBeside(const fs::path& folder) {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder / "Database" / "Report")) {
        const std::string name = entry.path().filename().string();
        count += name.starts_with("MainReport.qdt.") ? 1 : 0;
    }
    return count;
}

int report(std::string_view what, const Tally& tally) {
    std::cout << what << ": acknowledged " << tally.acknowledged << ", lost " << tally.lost
              << ", unreadable " << tally.unreadable << ", temporaries left " << tally.temporaries
              << "\n";
    return tally.lost == 0 && tally.unreadable == 0 ? 0 : 1;
}

pid_t startSaver(const fs::path& folder, int ackFd, const std::string& prefix, int count) {
    const pid_t child = ::fork();
    if (child == 0) saveForever(folder, ackFd, prefix, count);
    return child;
}

int concurrent(int saves, const fs::path& folder) {
    const fs::path ackFile = folder / "acknowledged.txt";
    const int ackFd = ::open(ackFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC, 0644);
    const pid_t first = startSaver(folder, ackFd, "a", saves / 2);
    const pid_t second = startSaver(folder, ackFd, "b", saves - saves / 2);
    ::waitpid(first, nullptr, 0);
    ::waitpid(second, nullptr, 0);
    ::close(ackFd);
    Tally tally;
    inspect(folder, ackFile, tally);
    tally.temporaries = temporariesBeside(folder);
    return report("concurrent " + std::to_string(saves), tally);
}

int kill(int kills, const fs::path& folder) {
    const fs::path ackFile = folder / "acknowledged.txt";
    const int ackFd = ::open(ackFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC, 0644);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(200, 30000);
    Tally tally;
    for (int k = 0; k < kills; ++k) {
        const pid_t saver = startSaver(folder, ackFd, "k" + std::to_string(k) + "-", -1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        inspect(folder, ackFile, tally);
        if (tally.lost > 0 || tally.unreadable > 0) break;
    }
    ::close(ackFd);
    // The next save clears what the killed ones left.
    ReportStore(AppFolder(folder)).saveTestResult(resultWithRemark("after"));
    tally.temporaries = temporariesBeside(folder);
    return report("kill " + std::to_string(kills), tally);
}

bool toCount(std::string_view text, int& count) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && count > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    if (argc != 4 || !toCount(argv[2], count)) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string_view command = argv[1];
    const fs::path folder = argv[3];
    fs::create_directories(folder);
    if (command == "concurrent") return concurrent(count, folder);
    if (command == "kill") return kill(count, folder);
    std::cerr << kUsage;
    return 2;
}
