#pragma once

#include <QFrame>
#include <functional>
#include <string>
#include <string_view>

#include "testing/QuestionNavigation.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnell {

// The bar under a question (`Frame2`): the question-number box `txtQuestionNO` (digits only, at
// most three, Enter goes) with "Go" (`cmdGoTo`), and "< &Prev" (`cmdBack`, off at first) and
// "&Next >" (`cmdNext`). A window puts its own buttons before them with addLeading.
class QuestionNavigationBar : public QFrame {
    Q_OBJECT

  public:
    explicit QuestionNavigationBar(QWidget* parent);

    QLineEdit* txtQuestionNO() const { return txtQuestionNO_; }
    QPushButton* cmdGoTo() const { return cmdGoTo_; }
    QPushButton* cmdBack() const { return cmdBack_; }
    QPushButton* cmdNext() const { return cmdNext_; }
    // The hidden label "Jump to question No" beside the box.
    QLabel* label3() const { return label3_; }
    void addLeading(QWidget* control);

    // The number typed in the box, for the window's Go.
    std::string typedNumber() const;
    // Settles Go once the window tried it: true when the window is to show the question gone
    // to. A number that is no question is told; the box is emptied unless nothing was typed.
    bool settleGo(QuestionNavigation::GoOutcome outcome,
                  const std::function<void(std::string_view)>& tell);

  signals:
    // Go, or Enter in the number box.
    void goRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QHBoxLayout* row_;
    QLabel* label3_;
    QLineEdit* txtQuestionNO_;
    QPushButton* cmdGoTo_;
    QPushButton* cmdBack_;
    QPushButton* cmdNext_;
};

}  // namespace quarnell
