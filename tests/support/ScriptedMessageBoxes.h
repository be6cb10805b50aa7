#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageBoxes.h"

namespace quarnell::test {

// Message boxes for tests: questions take their replies from a queue, and every box shown is
// recorded with its text, title and icon.
class ScriptedMessageBoxes : public MessageBoxes {
  public:
    struct Shown {
        std::string text;
        std::string title;
        PromptIcon icon;
        bool question;  // a Yes/No question rather than a plain message
        PromptDefault byDefault = PromptDefault::Yes;  // of a question
    };

    // Queues the reply (kReplyYes / kReplyNo) of the next question.
    void queueReply(int reply) { replies_.push_back(reply); }

    void inform(std::string_view text, std::string_view title, PromptIcon icon) override;
    // The next queued reply; with the queue empty, unansweredReply (closing the box counts as No).
    int ask(std::string_view text, std::string_view title, PromptIcon icon,
            PromptDefault byDefault) override;

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of every box shown, in order.
    std::vector<std::string> texts() const;

    int unansweredReply = kReplyNo;

  private:
    std::deque<int> replies_;
    std::vector<Shown> shown_;
};

}  // namespace quarnell::test
