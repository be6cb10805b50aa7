#pragma once

class QColor;
class QWidget;

namespace quarnell {

// Draws the frame that shows which control has the keyboard, just inside the edges of the
// surface (the control itself, or the viewport of a scrolling one), while `control` has the
// keyboard. Controls whose look hides the usual focus indication paint it over their own.
void paintFocusFrame(QWidget& surface, const QWidget& control, const QColor& colour);

}  // namespace quarnell
