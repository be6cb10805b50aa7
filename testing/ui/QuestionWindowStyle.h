#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace quarnell {

// The look shared by the windows that show one question at a time (the test runner and the
// answer review): the bar over the question, the question card, the navigation bar and the clock
// strip, for the window whose object name is given.
QString questionWindowStyleSheet(const QString& windowName);

// A button of those windows: named for the style sheet and the tests, with the hand pointer.
QPushButton* questionWindowButton(const QString& caption, const char* name, QWidget* parent);

}  // namespace quarnell
