#include "util/ui/StateIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "util/ui/Theme.h"

namespace quarnell {

namespace {

constexpr qreal kDrawnScale = 2.0;

}  // namespace

QIcon stateIcon(StateMark mark, int size) {
    QPixmap picture(QSize(size, size) * kDrawnScale);
    picture.setDevicePixelRatio(kDrawnScale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The marks are laid out on a 16-unit square and scaled to the size asked for.
    const qreal unit = size / 16.0;
    painter.scale(unit, unit);
    const QRectF disc(1, 1, 14, 14);
    const ThemeColours& colours = Theme::current().colours();
    const QPen stroke(colours.onStrip, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (mark) {
        case StateMark::Tick: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.good);
            painter.drawEllipse(disc);
            QPainterPath tick;
            tick.moveTo(4.5, 8.3);
            tick.lineTo(7.0, 10.8);
            tick.lineTo(11.5, 5.6);
            painter.setPen(stroke);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
            break;
        }
        case StateMark::Cross:
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.bad);
            painter.drawEllipse(disc);
            painter.setPen(stroke);
            painter.drawLine(QPointF(5.4, 5.4), QPointF(10.6, 10.6));
            painter.drawLine(QPointF(10.6, 5.4), QPointF(5.4, 10.6));
            break;
        case StateMark::Ring:
            painter.setPen(QPen(colours.muted, 1.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(disc.adjusted(0.8, 0.8, -0.8, -0.8));
            painter.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
            break;
    }
    return QIcon(picture);
}

}  // namespace quarnell
