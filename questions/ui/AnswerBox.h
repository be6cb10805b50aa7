#pragma once

#include <QLineEdit>

namespace quarnell {

// An answer box of the text drag-and-drop: a selection is put down on it with a click or with
// Enter; it also takes typing. Up and Down walk the focus, Escape gives up what is carried.
class AnswerBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit AnswerBox(QWidget* parent = nullptr);

    // Painted in the highlight colour while a selection is carried over it.
    void setDropHover(bool hover);
    // A box filled by a drop shows its text in the highlight colour.
    void showDropped();

  signals:
    void clickedToPut();
    void enterPressed();
    void escapePressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void applyLook();

    bool dropHover_ = false;
    bool dropped_ = false;
};

}  // namespace quarnell
