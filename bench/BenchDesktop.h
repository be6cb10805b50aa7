#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"

namespace quarnell::bench {

// A message while a measured path runs means the content did not load as written: the round is
// void, and the exception ends it (in a started process, the process).
class FailingMessageBoxes : public MessageBoxes {
  public:
    void inform(std::string_view text, std::string_view, PromptIcon) override { fail(text); }
    int ask(std::string_view text, std::string_view, PromptIcon, PromptDefault) override {
        fail(text);
        return kReplyNo;
    }

  private:
    [[noreturn]] static void fail(std::string_view text) {
        throw std::runtime_error("the measured path showed: " + std::string(text));
    }
};

// Help is built on demand by the program; no measured path shows it.
class UnusedHelpViewer : public HelpViewer {
  public:
    void showTopic(std::string_view) override {}
};

}  // namespace quarnell::bench
