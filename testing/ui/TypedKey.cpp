/*
 * Maps a key press to the one character it types into a number box, Backspace to kBackspace, or to
 * nothing.
 */
#include "testing/ui/TypedKey.h"

#include <QKeyEvent>

#include "testing/DigitEntry.h"

namespace quarnell {

std::optional<char> typedCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace) return kBackspace;
    const QString typed = key.text();
    if (typed.isEmpty() || !typed.front().isPrint()) return std::nullopt;
    return typed.front().toLatin1();
}

}  // namespace quarnell
