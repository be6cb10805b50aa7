#pragma once

class QKeyEvent;
class QWidget;

namespace quarnell {

// Which arrow keys walk the focus: all four on pieces, selections and areas; only up and down on
// answer boxes, where left and right move the text cursor.
enum class ArrowKeys { All, UpAndDown };

// Moves the focus to the next control for Down (and Right) and the previous one for Up (and
// Left); true when the key was one of them.
bool stepFocusByArrow(QWidget& from, const QKeyEvent& event, ArrowKeys keys);

// What a key means to a piece, selection, box or area: Enter (and Space where it types nothing)
// picks up or puts down, Escape gives up what is carried.
enum class PickKey { PickOrPut, GiveUp, Other };
PickKey pickKeyOf(const QKeyEvent& event, bool spacePicks);

}  // namespace quarnell
