#pragma once

#include <QFrame>
#include <vector>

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
    // What the keyboard reaches, in reading order: the card, then the answer panel.
    std::vector<QWidget*> keyboardControls() const;

  private:
    QuestionCard* card_;
    ChoicePanel* frame1_;
};

}  // namespace quarnell
