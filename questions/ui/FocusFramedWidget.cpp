/*
 * Repaints the control on each focus change, so its paintEvent can draw or leave out the focus
 * frame.
 */
#include "questions/ui/FocusFramedWidget.h"

namespace quarnell {

void FocusFramedWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void FocusFramedWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace quarnell
