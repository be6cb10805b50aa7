/*
 * Draws the tick, cross and ring state marks as vector shapes through an icon engine instead of
 * stored pictures. stateIcon wraps a StateIconEngine, whose paint centres a square in the
 * requested rectangle and hands it to drawMark. drawMark scales a 16-unit layout into that square
 * and takes its colours from the current theme at each paint, so a theme change shows on the next
 * repaint. Disabled icons are drawn at 45% opacity, and a selected ring is drawn in the strip's
 * foreground colour.
 */
#include "util/ui/StateIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "util/ui/Theme.h"

namespace quarnell {

namespace {

constexpr qreal kDisabledOpacity = 0.45;

// The marks are laid out on a 16-unit square and scaled to the square they fill.
void drawMark(QPainter& painter, StateMark mark, const QRectF& square, bool onSelection) {
    // Saving and restoring keeps the transform, pen, brush and hints set here from reaching the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.topLeft());
    // A 24-pixel square scales by 1.5, so the 14-unit disc is 21 pixels across and the 2-unit
    // stroke is 3 pixels wide.
    painter.scale(square.width() / 16.0, square.height() / 16.0);
    const QRectF disc(1, 1, 14, 14);
    const ThemeColours& colours = Theme::current().colours();
    const QPen stroke(colours.onStrip, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (mark) {
        case StateMark::Tick: {
            painter.setPen(Qt::NoPen);
            // The disc is filled first without an outline, and the mark is then stroked over it in
            // the onStrip colour.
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
            // The grey would sink into a selected row's strip colour.
            painter.setPen(QPen(onSelection ? colours.onStrip : colours.muted, 1.6));
            painter.setBrush(Qt::NoBrush);
            // The 0.8 inset is half the 1.6 pen width, so the ring's outer edge stays within the
            // disc.
            painter.drawEllipse(disc.adjusted(0.8, 0.8, -0.8, -0.8));
            painter.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
            break;
    }
    painter.restore();
}

// Draws the mark straight onto whatever paints it, so a screen of pixel ratio 1.5 gets the
// lines at its own pixels rather than a picture of another ratio scaled to it.
class StateIconEngine : public QIconEngine {
  public:
    StateIconEngine(StateMark mark, int size) : mark_(mark), size_(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The shorter side sets the square: a 20×16 rectangle gets a 16-unit square 2 pixels from
        // its left.
        const int side = std::min(rect.width(), rect.height());
        QRectF square(0, 0, side, side);
        square.moveCenter(QRectF(rect).center());
        painter->save();
        // The opacity is set inside the engine's own save, so it affects only this mark.
        if (mode == QIcon::Disabled) painter->setOpacity(kDisabledOpacity);
        drawMark(*painter, mark_, square, mode == QIcon::Selected);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // The transparent fill leaves the corners outside the disc clear.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // A larger request is answered with the constructed size: stateIcon(mark, 16) asked for 32
        // reports 16. Smaller requests are kept.
        return size.boundedTo(QSize(size_, size_));
    }

    // A clone keeps the mark and the size.
    QIconEngine* clone() const override { return new StateIconEngine(mark_, size_); }

  private:
    StateMark mark_;
    int size_;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon stateIcon(StateMark mark, int size) { return QIcon(new StateIconEngine(mark, size)); }

}  // namespace quarnell
