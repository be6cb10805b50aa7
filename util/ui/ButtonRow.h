#pragma once

#include <initializer_list>

class QBoxLayout;
class QPushButton;

namespace quarnell {

// The buttons at a window's foot, side by side at the right.
QBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

}  // namespace quarnell
