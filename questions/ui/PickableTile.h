#pragma once

#include <QPixmap>
#include <QPointF>
#include <QString>

#include "questions/ui/FocusFramedWidget.h"

namespace quarnell {

// Something the candidate carries onto a target: a selection of the text drag-and-drop or a piece
// of the diagram. Mouse: a press picks it; moving with the button down drags it, and the release
// is reported where it happened; a press and release in place leaves it picked for a click on a
// target. Keyboard: Enter or Space picks it, Escape puts it back, the arrows walk the focus.
class PickableTile : public FocusFramedWidget {
    Q_OBJECT

  public:
    // A selection: its text on white, sized to the text.
    explicit PickableTile(const QString& text, QWidget* parent = nullptr);
    // A piece: its picture at its own size.
    explicit PickableTile(const QPixmap& picture, QWidget* parent = nullptr);

    // Drawn raised while picked, so the candidate sees what is being carried.
    void setPicked(bool picked);
    bool picked() const { return picked_; }
    const QString& text() const { return text_; }

  signals:
    // Positions are in the tile's own logical pixels.
    void pressed(QPointF at);
    void dragged(QPointF at);
    void released(QPointF at, bool moved);
    void keyPicked();
    void putBack();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void prepare();

    QString text_;
    QPixmap picture_;
    bool picked_ = false;
    bool pressing_ = false;
    bool moved_ = false;
    QPointF pressAt_;
};

}  // namespace quarnell
