#pragma once

#include <QColor>

namespace quarnell {

// The product strip that heads the windows, and the accents drawn on it.
inline constexpr QColor kStripColour{63, 84, 139};
inline constexpr QColor kStripShadeColour{43, 59, 102};
inline constexpr QColor kAccentColour{242, 178, 51};

}  // namespace quarnell
