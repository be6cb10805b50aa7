#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace quarnell {

// The bar over a question (`Frame4`): the question's number `Label6` at the left, the window's
// own controls, then the button that ends the window's work (`cmdFinish`) at the right.
class QuestionBar : public QFrame {
  public:
    QuestionBar(const QString& finishCaption, QWidget* parent);

    QLabel* label6() const { return label6_; }
    QPushButton* cmdFinish() const { return cmdFinish_; }
    // Another control, before cmdFinish.
    void addControl(QWidget* control);

  private:
    QHBoxLayout* row_;
    QLabel* label6_;
    QPushButton* cmdFinish_;
};

}  // namespace quarnell
