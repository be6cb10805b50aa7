#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <optional>

#include "questions/ui/FocusFramedWidget.h"

namespace quarnell {

// The hot-spot picture (`picImage`) with its marker (`picIcon`). With the focus it is framed; once
// the keyboard is used (or the focus came by Tab) a cross-hair shows that the arrow keys move a
// pixel at a time (Shift: ten), and Enter or Space presses there as a click would. Positions are
// in logical pixels of the picture.
class HotSpotPicture : public FocusFramedWidget {
    Q_OBJECT

  public:
    static constexpr int kSmallStep = 1;
    static constexpr int kLargeStep = 10;

    explicit HotSpotPicture(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The marker's top-left corner; nothing hides it.
    void setMarker(std::optional<QPointF> topLeft);
    // The cross-hair stands on a whole picture pixel.
    QPoint crossHair() const { return crossHair_; }
    void setCrossHair(QPoint at);

  signals:
    // A press on the point (a mouse press and release on the picture, or Enter), and the click
    // that completes it.
    void pressedAt(QPointF at);
    void clicked();
    void markerClicked();
    void crossHairMoved(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QRectF markerRect() const;
    void paintMarker(QPainter& painter) const;
    void paintCrossHair(QPainter& painter) const;

    QPixmap picture_;
    std::optional<QPointF> marker_;
    QPoint crossHair_;
    bool keyboardUsed_ = false;
    std::optional<QPointF> pressedAt_;  // a mouse press waiting for its release
};

}  // namespace quarnell
