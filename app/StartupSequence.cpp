#include "app/StartupSequence.h"

#include <utility>

#include "content/ContentError.h"
#include "content/StoreCarryOver.h"
#include "util/TextFile.h"

namespace quarnell {

namespace {

// Every entry starts with this stem; the suffixes below tell the steps apart.
constexpr std::string_view kLogStem = "Starting the application.................";
constexpr std::string_view kScramblerReady = "+ Making Enc object";
constexpr std::string_view kSystemLoaded = "loading system file";
constexpr std::string_view kMessagesLoaded = " populating message";
constexpr std::string_view kProductLoaded = " loading product";
constexpr std::string_view kStartupDone = " end main";

}  // namespace

void StartupSequence::loadEarlyContent() {
    app_.strStartupLog.clear();
    log("");
    app_.strHeaderImage = app_.folder.resolve(kHeaderImagePath).string();
    app_.strSmallHeaderImage = app_.folder.resolve(kSmallHeaderImagePath).string();
    log(kScramblerReady);  // app_.objCrypt lives as long as the state

    const auto& contentWord = app_.settings.contentWord;
    // Without the catalogue every later message box would be empty, even the fatal ones.
    if (!app_.system.loadSystem(app_.objCrypt, app_.folder, contentWord)) {
        throw ContentError::fixed(std::string(SystemCatalogue::kParseFailedMessage));
    }
    log(kSystemLoaded);
    app_.system.loadMessages();
    log(kMessagesLoaded);
    app_.product.loadProduct(app_.objCrypt, app_.folder, contentWord);
    app_.contentStore.strTitle = app_.product.name;
    log(kProductLoaded);
    app_.strAppTitle = app_.contentStore.strTitle;
    if (auto notice = StoreCarryOver::carryOver(app_.folder, app_.dataFolder))
        notices_.push_back(std::move(*notice));
}

void StartupSequence::loadAnswerBank() {
    app_.answerBank.load(app_.folder);
    log(kStartupDone);
}

bool StartupSequence::loadQuestionBank() {
    try {
        app_.contentStore.loadQuestionBank(app_.objCrypt, app_.folder, app_.product.encryption);
    } catch (const ContentError& error) {
        if (!error.messageCode().empty()) throw;  // "qe1": the bank is there but unusable
        notices_.push_back(error.text());
        return false;
    }
    return true;
}

std::vector<std::string> StartupSequence::takeNotices() { return std::exchange(notices_, {}); }

void StartupSequence::log(std::string_view stepSuffix) {
    app_.strStartupLog.append(kLogStem).append(stepSuffix);
    const std::filesystem::path logPath = app_.stateFolder.resolve(kLogPath);
    std::error_code failure;
    if (!writeTextFile(app_.strStartupLog, logPath, failure) && !logFailureTold_) {
        logFailureTold_ = true;  // once: every later entry would fail the same way
        notices_.push_back(cannotWriteMessage("the start-up log", logPath, failure));
    }
}

}  // namespace quarnell
