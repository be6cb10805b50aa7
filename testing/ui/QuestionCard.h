#pragma once

#include <QFrame>
#include <vector>

class QHBoxLayout;
class QPushButton;

namespace quarnell {

class HtmlView;
class Shell;
class clsQuestion;

// The card that shows a question's text in the page view `web`, with the viewer buttons below
// it: "View I&mage" (`cmdImage`) and "Vie&w Full Question" (`cmdExhibit`), and any the window
// adds after them.
class QuestionCard : public QFrame {
  public:
    QuestionCard(Shell& shell, QWidget* parent);

    HtmlView* web() const { return web_; }
    QPushButton* cmdImage() const { return cmdImage_; }
    QPushButton* cmdExhibit() const { return cmdExhibit_; }
    // Another viewer button, after the others.
    void addViewerButton(QPushButton* button);
    // Once the page shows the question: its picture can be viewed unless the kind shows it in
    // its own window (hot spot, diagram drag-and-drop), the full question while the page
    // overflows, also after a resize.
    void showViewerStates(const clsQuestion& question);
    // While no question is on the page: neither viewer is offered.
    void clearViewerStates();
    // "Vie&w Image" is offered: the question names a picture its kind does not show in its own
    // window.
    static bool offersPicture(const clsQuestion& question);
    // What the keyboard reaches in the card, in reading order: the page, then the buttons.
    std::vector<QWidget*> keyboardControls() const;

  private:
    HtmlView* web_;
    QPushButton* cmdImage_;
    QPushButton* cmdExhibit_;
    QHBoxLayout* viewers_;
    bool questionShown_ = false;
};

}  // namespace quarnell
