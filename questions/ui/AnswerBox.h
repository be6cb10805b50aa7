#pragma once

#include <QLineEdit>

namespace quarnell {

// An answer box of the text drag-and-drop: a selection is put down on it with a click or with
// Enter; it also takes typing. Up and Down walk the focus, Escape gives up what is carried.
// A text wider than the box ends in "…" while the box does not have the keyboard, and the
// box's tooltip holds it whole.
class AnswerBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit AnswerBox(QWidget* parent = nullptr);

    // Painted in the highlight colour while a selection is carried over it.
    void setDropHover(bool hover);
    // A box filled by a drop shows its text in the highlight colour.
    void showDropped();
    // The width at which the box shows this text whole, frame and margins included.
    int widthToShow(const QString& text) const;
    // The whole text is in view.
    bool showsWhole() const;

  signals:
    void clickedToPut();
    void enterPressed();
    void escapePressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyLook();
    // Where the text is drawn, as the line edit lays it out.
    QRect textRoom() const;
    void paintElided();
    void updateToolTip();

    bool dropHover_ = false;
    bool dropped_ = false;
};

}  // namespace quarnell
