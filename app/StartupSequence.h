#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"

namespace quarnell {

// The content part of start-up, run by the entry routine in three stretches around the splash:
// loadEarlyContent, then (splash shown) loadAnswerBank, then (splash painted) loadQuestionBank.
// Each logged step appends its entry to strStartupLog and rewrites "\log.txt" whole. A step
// that cannot go on (an unreadable System file among them) throws ContentError: the caller shows
// it and ends the program. Problems that
// let start-up go on are collected as notices, texts the caller shows in error boxes.
class StartupSequence {
  public:
    explicit StartupSequence(AppState& app) : app_(app) {}

    // Start log, header pictures, scrambler, System file and messages, Product file and the
    // application title. The answer key came with app.settings when the state was built.
    void loadEarlyContent();

    // The answer bank, then the closing log entry.
    void loadAnswerBank();

    // The question bank, outside review mode. False when its file cannot be read: a notice says
    // why and the program opens without exams. Throws ContentError "qe1" when it does not parse.
    bool loadQuestionBank();

    // The notices collected since the last call, oldest first.
    std::vector<std::string> takeNotices();

    static constexpr std::string_view kLogPath = "\\log.txt";
    static constexpr std::string_view kHeaderImagePath = "/images/ProductImages/header.gif";
    static constexpr std::string_view kSmallHeaderImagePath =
        "/images/ProductImages/header_small.gif";

  private:
    void log(std::string_view stepSuffix);

    AppState& app_;
    std::vector<std::string> notices_;
    bool logFailureTold_ = false;
};

}  // namespace quarnell
