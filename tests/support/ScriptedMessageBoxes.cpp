/*
 * Records every box in order and answers questions from a first-in, first-out reply queue.
 */
#include "support/ScriptedMessageBoxes.h"

namespace quarnell::test {

void ScriptedMessageBoxes::inform(std::string_view text, std::string_view title, PromptIcon icon) {
    shown_.push_back({std::string(text), std::string(title), icon, false});
}

int ScriptedMessageBoxes::ask(std::string_view text, std::string_view title, PromptIcon icon,
                              PromptDefault byDefault) {
    shown_.push_back({std::string(text), std::string(title), icon, true, byDefault});
    // With no reply queued, the question is still recorded as shown and gets unansweredReply.
    if (replies_.empty()) return unansweredReply;
    const int reply = replies_.front();
    replies_.pop_front();
    return reply;
}

std::vector<std::string> ScriptedMessageBoxes::texts() const {
    std::vector<std::string> result;
    // Plain messages and questions both appear.
    for (const Shown& box : shown_) result.push_back(box.text);
    return result;
}

}  // namespace quarnell::test
