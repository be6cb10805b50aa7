/*
 * Paints a focus rectangle over a surface while a given control has keyboard focus.
 */
#include "platform/ui/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace quarnell {

namespace {

constexpr int kFramePen = 3;

}  // namespace

void paintFocusFrame(QWidget& surface, const QWidget& control, const QColor& colour) {
    if (!control.hasFocus()) return;
    QPainter painter(&surface);
    painter.setPen(QPen(colour, kFramePen));
    painter.setBrush(Qt::NoBrush);
    // The inset keeps the three-pixel pen inside the surface's edges.
    painter.drawRect(surface.rect().adjusted(1, 1, -2, -2));
}

}  // namespace quarnell
