#pragma once

#include "content/AppState.h"
#include "platform/MessageBoxes.h"

namespace quarnell {

// Every message and Yes/No question of the program in the look of its own prompts, so a message
// reads like the rest of the windows, in light and dark alike.
class PromptMessageBoxes : public MessageBoxes {
  public:
    explicit PromptMessageBoxes(AppState& app) : app_(app) {}
    void inform(std::string_view text, std::string_view title, PromptIcon icon) override;
    int ask(std::string_view text, std::string_view title, PromptIcon icon,
            PromptDefault byDefault) override;

  private:
    AppState& app_;
};

}  // namespace quarnell
