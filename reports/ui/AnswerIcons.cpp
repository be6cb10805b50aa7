#include "reports/ui/AnswerIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace quarnell {

namespace {

constexpr int kIconSize = 16;
// Drawn at twice the size so the picture stays sharp on high-density screens.
constexpr qreal kDrawnScale = 2.0;

QPixmap drawOutcome(AnswerIcon outcome) {
    QPixmap picture(QSize(kIconSize, kIconSize) * kDrawnScale);
    picture.setDevicePixelRatio(kDrawnScale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, kIconSize - 2, kIconSize - 2);
    const QPen mark(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (outcome) {
        case AnswerIcon::Correct: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 160, 0));
            painter.drawEllipse(disc);
            QPainterPath tick;
            tick.moveTo(4.5, 8.3);
            tick.lineTo(7.0, 10.8);
            tick.lineTo(11.5, 5.6);
            painter.setPen(mark);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
            break;
        }
        case AnswerIcon::Attempted:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(214, 48, 49));
            painter.drawEllipse(disc);
            painter.setPen(mark);
            painter.drawLine(QPointF(5.4, 5.4), QPointF(10.6, 10.6));
            painter.drawLine(QPointF(10.6, 5.4), QPointF(5.4, 10.6));
            break;
        case AnswerIcon::Unattempted:
            painter.setPen(QPen(QColor(150, 158, 174), 1.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(disc.adjusted(0.8, 0.8, -0.8, -0.8));
            painter.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
            break;
    }
    return picture;
}

}  // namespace

QIcon answerIcon(AnswerIcon outcome) {
    // Drawn once; every row of every list shares the three pictures.
    static const std::array<QIcon, 3> icons = {QIcon(drawOutcome(AnswerIcon::Correct)),
                                               QIcon(drawOutcome(AnswerIcon::Attempted)),
                                               QIcon(drawOutcome(AnswerIcon::Unattempted))};
    return icons[static_cast<size_t>(outcome)];
}

QString answerIconText(AnswerIcon outcome) {
    switch (outcome) {
        case AnswerIcon::Correct:
            return QStringLiteral("Correct");
        case AnswerIcon::Attempted:
            return QStringLiteral("Attempted, not correct");
        case AnswerIcon::Unattempted:
            return QStringLiteral("Not attempted");
    }
    return {};
}

}  // namespace quarnell
