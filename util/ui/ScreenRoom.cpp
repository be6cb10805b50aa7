/*
 * Sizes and places top-level windows on their screen. screenRoom takes the available geometry of
 * the window's screen less its frame. fitToScreen sizes a window to a share of that room and
 * centres it, and keepOnScreen shrinks and moves a window back into it.
 */
#include "util/ui/ScreenRoom.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quarnell {

namespace {

// A window manager's frame before the window is shown and the real frame is known.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    // A hidden window, or one whose frame is not known yet, gets an allowance of 8 pixels at the
    // sides and bottom and 32 at the top.
    if (!window.isVisible() || frame == inner) return kFrameAllowance;
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect availableGeometry(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, 1024×768 at the origin is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect fittedGeometry(const QRect& room, ScreenShare share, QSize least) {
    // A 1280×720 room at 80% by 90% gives 1024×648. That is then raised to `least` and cut to the
    // room, so the room wins when both cannot hold.
    const QSize shared(room.width() * share.width / 100, room.height() * share.height / 100);
    const QSize size = shared.expandedTo(least).boundedTo(room.size());
    QRect placed(QPoint(), size);
    placed.moveCenter(room.center());
    return placed;
}

}  // namespace

QRect screenRoom(const QWidget& window) {
    return availableGeometry(window).marginsRemoved(frameOf(window));
}

void fitToScreen(QWidget& window, ScreenShare share, QSize least) {
    // The layout's minimum size hint joins `least`.
    const QSize needed = least.expandedTo(window.minimumSizeHint());
    window.setGeometry(fittedGeometry(screenRoom(window), share, needed));
}

void keepOnScreen(QWidget& window) {
    const QRect room = screenRoom(window);
    QRect placed = window.geometry();
    placed.setSize(placed.size().boundedTo(room.size()));
    // QRect's right() is inclusive, hence the +1: in a room from 0 to 1279 an 800-wide window's
    // left edge is at most 480. The size is already bounded, so the clamp's upper limit is never
    // below its lower one.
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() - placed.height() + 1));
    if (placed != window.geometry()) window.setGeometry(placed);
}

}  // namespace quarnell
