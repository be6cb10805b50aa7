#include "util/ui/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/FocusFrame.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

bool clicksLabel(const QKeyEvent& event) {
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
           event.key() == Qt::Key_Enter;
}

}  // namespace

ClickableLabel::ClickableLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::makeKeyboardReachable() { setFocusPolicy(Qt::StrongFocus); }

bool ClickableLabel::event(QEvent* event) {
    // With the focus, Enter is this label's click, not the window's default button.
    if (event->type() == QEvent::ShortcutOverride && hasFocus() &&
        clicksLabel(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (hasFocus() && clicksLabel(*event) && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

// The focus frame is drawn over whatever look the label has, so it shows in every window.
void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    paintFocusFrame(*this, *this, Theme::current().colours().accent);
}

}  // namespace quarnell
