#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quarnell::test {

// The candidate's keyboard on a window: the window is brought to the front first, as the
// candidate would see it.
void activate(QWidget& window);
// The object names of the controls Tab visits in the active window, starting at the control
// that has the keyboard, until Tab comes back to it; the same with Shift+Tab (in its own order).
QStringList tabChain(QWidget& window);
QStringList backtabChain(QWidget& window);
// The chain turned to begin at `first` (unchanged when `first` is not in it).
QStringList startingAt(const QStringList& chain, const QString& first);
// Presses Tab until `name` has the keyboard; false when Tab never reaches it.
bool tabTo(QWidget& window, const QString& name);
// The name of the control that has the keyboard, empty when none has.
QString focusName();
// A key pressed on whatever has the keyboard.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The access keys (the letter after "&") used by more than one button or label of the window,
// each with the captions that share it.
QStringList repeatedAccessKeys(QWidget& window);

}  // namespace quarnell::test
