#pragma once

#include <initializer_list>

class QBoxLayout;
class QPushButton;
class QString;
class QWidget;

namespace quarnell {

// The buttons at a window's foot, side by side at the right.
QBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

// A button for that row, with its control name, as wide as its neighbours for short captions.
QPushButton* footButton(const QString& caption, const char* objectName, QWidget* parent);

}  // namespace quarnell
