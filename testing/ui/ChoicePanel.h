#pragma once

#include <QGroupBox>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "questions/clsSingleChoice.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace quarnell {

class ClickableLabel;
class clsFillBlanks;
class clsMultipleChoice;

// The "Choices" panel of the windows that show a question (`Frame1`): the prompt `lblAnswer`
// over the viewport `Frame13`, which scrolls the content `Frame3` holding the option buttons
// `opt(k)` or check boxes `Check1(k)` with their labels `Label1(k)`, the answer box `txtYourAns`
// or the interactive button `cmdPopUp`. The option controls are made from the question each
// time it is shown and removed when it is left. A click or a typed change goes straight to the
// question; the panel then shows what the question holds. Read-only (the answer review), it
// shows the answer and takes none: the answer box then only moves its caret. The arrows move
// between the options and Space chooses, for option buttons and check boxes alike.
class ChoicePanel : public QGroupBox {
    Q_OBJECT

  public:
    explicit ChoicePanel(QWidget* parent = nullptr);

    void showSingleChoice(clsSingleChoice& question);
    void showMultipleChoice(clsMultipleChoice& question);
    void showFillBlanks(clsFillBlanks& question);
    // A single choice, multiple choice or fill-in-the-blanks question under the title
    // "Choices" with its prompt; any other kind leaves the panel empty. The question restores
    // its saved answer; the outcome says whether it could.
    clsQuestion::Shown showChoices(clsQuestion& question);
    // A question as the answer review shows it, whatever its kind: its saved answer restored and
    // locked, the correct answer marked by the question itself, the accepted answers of a
    // fill-in question, and for the interactive kinds their button beside "Correct Answer".
    clsQuestion::Shown showReviewed(clsQuestion& question);
    // An interactive kind: only the button, which opens the kind's own window.
    void showInteractive(const QString& caption);
    // The "Correct Answer" button (`cmdCorrectAnswer`) beside the interactive button.
    void offerCorrectAnswer();
    // The accepted answers under the heading "Correct Answer[s]" (`Label3`), one label
    // `Label2(k)` each.
    void showAcceptedAnswers(const std::vector<std::string>& lines);
    void setReadOnly(bool readOnly);
    // The question is left: its option controls go, the answer box and the button hide.
    void clear();
    // The question changed its answer itself (Reset): the controls show it again.
    void refresh();

    void setPrompt(const QString& prompt);
    // Where the candidate starts: the first option, the answer box or the button.
    QWidget* firstControl() const;
    // What the keyboard reaches in the panel, in reading order: every option, then the answer
    // box or the buttons shown.
    std::vector<QWidget*> keyboardControls() const;

  signals:
    void popUpClicked();
    void correctAnswerClicked();
    // The candidate changed the answer on the question (not in review).
    void answerChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addOptions(const std::vector<ChoiceOption>& options, bool exclusive);
    void optionClicked(size_t k);
    void labelClicked(size_t k);
    void refreshOptions();
    // A multiple-choice question with more boxes checked than it asks for says so below the
    // options.
    void showOverCheckedNotice();
    void moveAmongOptions(QAbstractButton* from, int step);
    void txtYourAns_Change(const QString& text);
    void clearAcceptedAnswers();
    uint32_t backColour(size_t k) const;
    bool chosen(size_t k) const;

    clsSingleChoice* single_ = nullptr;
    clsMultipleChoice* multiple_ = nullptr;
    clsFillBlanks* fill_ = nullptr;

    QLabel* lblAnswer_;
    QLabel* lblTooMany_;
    QScrollArea* frame13_;
    QWidget* frame3_;
    QWidget* optionsBox_ = nullptr;
    std::vector<QAbstractButton*> buttons_;
    std::vector<ClickableLabel*> labels_;
    QLineEdit* txtYourAns_;
    QPushButton* cmdPopUp_;
    QPushButton* cmdCorrectAnswer_;
    QWidget* acceptedAnswers_ = nullptr;
    bool readOnly_ = false;
};

}  // namespace quarnell
