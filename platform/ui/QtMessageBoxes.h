#pragma once

#include "platform/MessageBoxes.h"

class QWidget;

namespace quarnell {

// Message boxes of Qt, owned by the active window (or the given parent).
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void inform(std::string_view text, std::string_view title, PromptIcon icon) override;
    int ask(std::string_view text, std::string_view title, PromptIcon icon,
            PromptDefault byDefault) override;

private:
    QWidget* parent_;
};

}  // namespace quarnell
