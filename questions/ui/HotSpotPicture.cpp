/*
 * Shows a question picture that the candidate answers by pointing. A mouse press and release on
 * it, or Enter or Space at a cross-hair moved by the keyboard, emits pressedAt and then clicked,
 * with the point in picture pixels. The marker is drawn as a pin, and a press inside its box emits
 * markerClicked instead. keyboardUsed_ decides whether the cross-hair shows: a mouse press clears
 * it, and a key or Tab focus sets it. setPicture fixes the widget size that bounds the cross-hair.
 */
#include "questions/ui/HotSpotPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "platform/ui/FocusFrame.h"
#include "questions/clsRedHot.h"
#include "questions/ui/FocusStep.h"
#include "questions/ui/QuestionPictureFile.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The marker is 135 x 255 twips; the clicked point lies kMarkerOffset twips inside it.
constexpr double kMarkerWidth = 135.0 / kTwipsPerPixel;
// Twips become pixels at kTwipsPerPixel, so 255 twips is 17 pixels.
constexpr double kMarkerHeight = 255.0 / kTwipsPerPixel;
const QPointF kMarkerTip(static_cast<double>(clsRedHot::kMarkerOffsetX) / kTwipsPerPixel,
                         static_cast<double>(clsRedHot::kMarkerOffsetY) / kTwipsPerPixel);
// Each arm runs from kCrossGap to kCrossArm pixels out from the centre, so 9 pixels of each arm
// show.
constexpr int kCrossArm = 16;
constexpr int kCrossGap = 7;  // the arms leave the marker's head in sight
constexpr double kHeadRadius = 5.5;
const QColor kMarkerColour(214, 30, 30);

}  // namespace

HotSpotPicture::HotSpotPicture(QWidget* parent) : FocusFramedWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("Picture: arrow keys move the cross-hair, Enter marks"));
}

void HotSpotPicture::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // Widget points are picture pixels; the cross-hair starts at the centre, for example (100, 75)
    // for a 200 x 150 picture.
    setFixedSize(picture_.deviceIndependentSize().toSize());
    setCrossHair(QPoint(width() / 2, height() / 2));
}

void HotSpotPicture::setMarker(std::optional<QPointF> topLeft) {
    marker_ = topLeft;
    update();
}

void HotSpotPicture::setCrossHair(QPoint at) {
    // Clamped onto the picture: x goes to 0..199 for a 200-pixel width; max(0, …) keeps the range
    // valid while the widget is empty.
    crossHair_ = QPoint(std::clamp(at.x(), 0, std::max(0, width() - 1)),
                        std::clamp(at.y(), 0, std::max(0, height() - 1)));
    update();
    emit crossHairMoved(crossHair_);
}

QRectF HotSpotPicture::markerRect() const {
    return marker_ ? QRectF(*marker_, QSizeF(kMarkerWidth, kMarkerHeight)) : QRectF();
}

void HotSpotPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    if (marker_) paintMarker(painter);
    if (hasFocus() && keyboardUsed_) paintCrossHair(painter);
    // The painter ends first, since a widget takes only one active painter at a time.
    painter.end();
    paintFocusFrame(*this, *this, Theme::current().colours().accent);
}

// A pin whose head is the clicked point and whose stem hangs inside the marker's box.
void HotSpotPicture::paintMarker(QPainter& painter) const {
    const QRectF box = markerRect();
    const QPointF tip = *marker_ + kMarkerTip;
    painter.setPen(QPen(kMarkerColour, 2));
    painter.drawLine(tip, QPointF(tip.x(), box.bottom()));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(kMarkerColour);
    painter.drawEllipse(tip, kHeadRadius, kHeadRadius);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(tip, 1.2, 1.2);
}

// Black arms edged in white stand out on any picture.
void HotSpotPicture::paintCrossHair(QPainter& painter) const {
    const QPointF centre = QPointF(crossHair_) + QPointF(0.5, 0.5);
    // White goes first and wider, so the 2-pixel black line keeps a 1-pixel white edge on each
    // side.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4}, {QColor(Qt::black), 2}}) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(centre - QPointF(kCrossArm, 0), centre - QPointF(kCrossGap, 0));
        painter.drawLine(centre + QPointF(kCrossGap, 0), centre + QPointF(kCrossArm, 0));
        painter.drawLine(centre - QPointF(0, kCrossArm), centre - QPointF(0, kCrossGap));
        painter.drawLine(centre + QPointF(0, kCrossGap), centre + QPointF(0, kCrossArm));
        painter.drawPoint(centre);
    }
}

void HotSpotPicture::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // A mouse press hides the cross-hair until a key is used again.
    keyboardUsed_ = false;
    // A press on the marker starts no press, so its release emits nothing.
    if (marker_ && markerRect().contains(event->position())) {
        emit markerClicked();
        return;
    }
    pressedAt_ = event->position();
    setCrossHair(pressedAt_->toPoint());
}

// The press counts only with its click: a press dragged off the picture before its release
// changes nothing, so the answer is always the marker shown.
void HotSpotPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedAt_) return;
    const QPointF pressed = *std::exchange(pressedAt_, std::nullopt);
    // pressedAt_ is already cleared here, so a release off the picture drops the press for good.
    if (!rect().contains(event->position().toPoint())) return;
    emit pressedAt(pressed);
    emit clicked();
}

void HotSpotPicture::keyPressEvent(QKeyEvent* event) {
    keyboardUsed_ = true;
    // Shift+Right from x 5 goes to x 15; setCrossHair clamps at the edges.
    const int step = event->modifiers() & Qt::ShiftModifier ? kLargeStep : kSmallStep;
    switch (event->key()) {
        case Qt::Key_Left:
            setCrossHair(crossHair_ - QPoint(step, 0));
            return;
        case Qt::Key_Right:
            setCrossHair(crossHair_ + QPoint(step, 0));
            return;
        case Qt::Key_Up:
            setCrossHair(crossHair_ - QPoint(0, step));
            return;
        case Qt::Key_Down:
            setCrossHair(crossHair_ + QPoint(0, step));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit pressedAt(QPointF(crossHair_));
            emit clicked();
            return;
        default:
            FocusFramedWidget::keyPressEvent(event);
    }
}

void HotSpotPicture::focusInEvent(QFocusEvent* event) {
    FocusFramedWidget::focusInEvent(event);
    // Tab or Backtab shows the cross-hair at once; any other reason leaves keyboardUsed_ as it
    // was.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        keyboardUsed_ = true;
    }
    update();
}

}  // namespace quarnell
