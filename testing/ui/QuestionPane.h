#pragma once

#include <QFrame>

namespace quarnell {

class ChoicePanel;
class QuestionCard;
class Shell;

// The question area of the windows that show one question at a time (`fraShowQuestion`): the
// question card with the text and the viewer buttons beside the answer panel `Frame1`.
class QuestionPane : public QFrame {
  public:
    QuestionPane(Shell& shell, QWidget* parent);

    QuestionCard* card() const { return card_; }
    ChoicePanel* frame1() const { return frame1_; }

  private:
    QuestionCard* card_;
    ChoicePanel* frame1_;
};

}  // namespace quarnell
