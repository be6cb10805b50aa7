/*
 * Draws a selection or piece and turns the mouse and keys into signals for the window that moves
 * it. A press emits pressed, moves emit dragged only once the pointer has gone the start-drag
 * distance, and the release reports whether it moved; pressing_ and moved_ carry that state across
 * the three events. setPicked changes only the look.
 */
#include "questions/ui/PickableTile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/FocusFrame.h"
#include "questions/ui/FocusStep.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {
constexpr int kTextMargin = 4;
constexpr int kPickedTint = 70;  // alpha of the strip colour over a picked piece
}  // namespace

PickableTile::PickableTile(const QString& text, QWidget* parent)
    : FocusFramedWidget(parent), text_(text) {
    const QFontMetrics metrics(font());
    // A 4-pixel margin on each side: a 60 x 16 text gives a 68 x 24 tile.
    setFixedSize(metrics.horizontalAdvance(text_) + 2 * kTextMargin,
                 metrics.height() + 2 * kTextMargin);
    prepare();
}

PickableTile::PickableTile(const QPixmap& picture, QWidget* parent)
    : FocusFramedWidget(parent), picture_(picture) {
    setFixedSize(picture_.deviceIndependentSize().toSize());
    prepare();
}

void PickableTile::prepare() {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(text_);
}

void PickableTile::setPicked(bool picked) {
    picked_ = picked;
    update();
}

void PickableTile::paintEvent(QPaintEvent*) {
    {
        QPainter painter(this);
        if (picture_.isNull()) {
            painter.fillRect(rect(), picked_ ? palette().highlight() : palette().base());
            painter.setPen(picked_ ? palette().highlightedText().color()
                                   : palette().text().color());
            painter.drawText(rect(), Qt::AlignCenter, text_);
        } else {
            painter.drawPixmap(0, 0, picture_);
            if (picked_) {
                QColor tint = Theme::current().colours().strip;
                // The low alpha keeps the picture visible under the tint.
                tint.setAlpha(kPickedTint);
                painter.fillRect(rect(), tint);
            }
        }
        painter.setPen(picked_ ? QPen(Theme::current().colours().emphasis, 2, Qt::DashLine)
                               : QPen(Theme::current().colours().fieldBorder));
        // Shrunk by one so the right and bottom edges fall inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    paintFocusFrame(*this, *this, Theme::current().colours().accent);
}

void PickableTile::mousePressEvent(QMouseEvent* event) {
    // Other buttons leave pressing_ unset, so their moves and releases are ignored too.
    if (event->button() != Qt::LeftButton) return;
    pressing_ = true;
    moved_ = false;
    pressAt_ = event->position();
    setFocus(Qt::MouseFocusReason);
    emit pressed(event->position());
}

void PickableTile::mouseMoveEvent(QMouseEvent* event) {
    if (!pressing_ || !(event->buttons() & Qt::LeftButton)) return;
    // Once past the distance, moved_ stays set and every later move is reported.
    if (!moved_ &&
        (event->position() - pressAt_).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    moved_ = true;
    setCursor(Qt::ClosedHandCursor);
    emit dragged(event->position());
}

void PickableTile::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no left press of its own on this tile is ignored.
    if (event->button() != Qt::LeftButton || !pressing_) return;
    pressing_ = false;
    setCursor(Qt::OpenHandCursor);
    emit released(event->position(), moved_);
}

// Escape with nothing carried goes on to the window, which closes.
void PickableTile::keyPressEvent(QKeyEvent* event) {
    const PickKey meaning = pickKeyOf(*event, true);
    if (meaning == PickKey::PickOrPut) {
        emit keyPicked();
    } else if (meaning == PickKey::GiveUp && picked_) {
        emit putBack();
    } else if (meaning == PickKey::GiveUp || !stepFocusByArrow(*this, *event, ArrowKeys::All)) {
        FocusFramedWidget::keyPressEvent(event);
    }
}

}  // namespace quarnell
