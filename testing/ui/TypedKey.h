#pragma once

#include <optional>

class QKeyEvent;

namespace quarnell {

// The character a key press types into a number box: Backspace as kBackspace, a printing key as
// its character; nothing for the keys that type nothing (Enter, Tab, the arrows), which the
// boxes let pass.
std::optional<char> typedCharacter(const QKeyEvent& key);

}  // namespace quarnell
