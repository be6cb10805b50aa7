#pragma once

#include <QColor>

class QApplication;

namespace quarnell {

// The product strip that heads the windows, and the accents drawn on it.
inline constexpr QColor kStripColour{63, 84, 139};
inline constexpr QColor kStripShadeColour{43, 59, 102};
inline constexpr QColor kAccentColour{242, 178, 51};

// The program's look: the Fusion style in the strip's colours and a clean sans font, the same on
// every desktop so the windows look as designed.
void applyShellStyle(QApplication& application);

}  // namespace quarnell
