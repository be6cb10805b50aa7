/*
 * Holds the keyboard rules the picture-question controls share: which arrow moves the focus and in
 * which direction, and what Enter, Space and Escape mean.
 */
#include "questions/ui/FocusStep.h"

#include <QKeyEvent>
#include <QWidget>

namespace quarnell {

bool stepFocusByArrow(QWidget& from, const QKeyEvent& event, ArrowKeys keys) {
    // With UpAndDown, Left and Right return false, so the caller keeps them for its text cursor.
    const bool sideways = keys == ArrowKeys::All;
    bool forward = false;
    switch (event.key()) {
        case Qt::Key_Down:
            forward = true;
            break;
        case Qt::Key_Up:
            break;
        case Qt::Key_Right:
            if (!sideways) return false;
            forward = true;
            break;
        case Qt::Key_Left:
            if (!sideways) return false;
            break;
        default:
            return false;
    }
    QWidget* next = forward ? from.nextInFocusChain() : from.previousInFocusChain();
    // Skips hidden, disabled and non-Tab controls; the walk stops on coming back round to `from`,
    // which then takes the focus again, so a lone control keeps it.
    while (next && next != &from &&
           !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    }
    if (next) next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

PickKey pickKeyOf(const QKeyEvent& event, bool spacePicks) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return PickKey::PickOrPut;
        case Qt::Key_Space:
            return spacePicks ? PickKey::PickOrPut : PickKey::Other;
        case Qt::Key_Escape:
            return PickKey::GiveUp;
        default:
            return PickKey::Other;
    }
}

}  // namespace quarnell
