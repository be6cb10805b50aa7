#pragma once

#include <string_view>

namespace quarnell {

enum class PromptIcon { None, Error, Information, Question };

// The button Enter presses in a Yes/No question: No where Yes would destroy something.
enum class PromptDefault { Yes, No };

// Replies of the Yes/No prompts, as the prompt dialogs write them into their owner.
inline constexpr int kReplyYes = 6;
inline constexpr int kReplyNo = 7;

// The system message box. Windows show every message through it, so tests can script replies.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with an OK button.
    virtual void inform(std::string_view text, std::string_view title, PromptIcon icon) = 0;
    // A Yes/No question: kReplyYes or kReplyNo (closing the box counts as No).
    virtual int ask(std::string_view text, std::string_view title, PromptIcon icon,
                    PromptDefault byDefault) = 0;
};

}  // namespace quarnell
