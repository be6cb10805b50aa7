#include "questions/ui/DropAreaMark.h"

#include <QKeyEvent>

#include "questions/ui/FocusStep.h"

namespace quarnell {

DropAreaMark::DropAreaMark(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void DropAreaMark::paintEvent(QPaintEvent*) { paintFocusFrame(*this); }

void DropAreaMark::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit enterPressed();
            return;
        case Qt::Key_Escape:
            emit escapePressed();
            return;
        default:
            if (stepFocusByArrow(*this, *event, ArrowKeys::All)) return;
            QWidget::keyPressEvent(event);
    }
}

void DropAreaMark::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void DropAreaMark::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace quarnell
