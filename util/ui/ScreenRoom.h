#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace quarnell {

// How much of its screen's room a window takes, in percent of the room's width and height.
struct ScreenShare {
    int width = 100;
    int height = 100;
};

// The room a top-level window has on the screen it opens on: the screen's available geometry
// less the window manager's frame around the window (the frame's real size once the window has
// been shown, a title bar's allowance before).
QRect screenRoom(const QWidget& window);

// Sizes a top-level window to its share of the screen's room, never smaller than `least` nor
// than its layout needs where the room allows that, never larger than the room, and centres it
// in the room: a small screen still shows the whole window with its buttons, a large one gives
// the content its space.
void fitToScreen(QWidget& window, ScreenShare share, QSize least);

// A window whose frame pokes out of its screen's available geometry comes back in, shrunk to
// the room where it is larger: its title bar stays within reach.
void keepOnScreen(QWidget& window);

}  // namespace quarnell
