#pragma once

#include <string_view>

#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"

namespace quarnell::bench {

// A message box during a measured path means the content did not load or show as written: the
// process ends with kChildFailed.
class FailingMessageBoxes : public MessageBoxes {
  public:
    void inform(std::string_view text, std::string_view, PromptIcon) override;
    int ask(std::string_view text, std::string_view, PromptIcon) override;

    static constexpr int kChildFailed = 3;
};

// Help is built on demand by the program, so no measured path shows it.
class UnusedHelpViewer : public HelpViewer {
  public:
    void showTopic(std::string_view) override {}
};

}  // namespace quarnell::bench
