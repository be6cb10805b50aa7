#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "testing/AnswerReview.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnell {

class QuestionNavigationBar;

class ChoicePanel;
class HtmlView;
class QuestionCard;
class QuestionPane;
class frmImage;

// The answer review: the questions of a finished exam shown again, one at a time, read-only,
// with the candidate's answer restored, the correct answer marked by the questions themselves
// (review mode) and the explanation under the question text. A child of the main window opened
// from the report window; OK hands the report back (closed).
class frmResponse : public QWidget {
    Q_OBJECT

  public:
    // Review mode is switched on: the questions shown from now on paint their correct answers.
    frmResponse(AppState& app, Platform& platform, QWidget* parent = nullptr);
    ~frmResponse() override;

    // Reads a result document and shows its question `id` (1-based); caseStudyView: the
    // case-study sub-answers instead of the answers. A text that is not well-formed shows
    // nothing, without a message.
    void setQuestionXML(std::string_view xml, int16_t id, bool caseStudyView);

    QPushButton* cmdBack() const { return cmdBack_; }
    QPushButton* cmdNext() const { return cmdNext_; }

    // Shown in the page of an answer whose question the bank no longer holds.
    static constexpr std::string_view kQuestionNotInBank =
        "The question of this answer is no longer in the question bank.";

  signals:
    // OK, or the window closes otherwise: the review is done and the window is to go (remove
    // it with deleteLater).
    void closed();
    // The page view of a viewer this window opened wants the main window's pop-up menu.
    void viewGuardTriggered(QPoint globalPos);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildBar();
    QWidget* buildQuestionArea();
    QWidget* buildNavigation();
    void connectControls();

    void showCurrent();
    void imageViewerFollows();
    void InitializeClass();
    void paintAnswerPart(clsQuestion& question);
    void showNavigationStates();
    void web_DocumentComplete();

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdGoTo_Click();
    void cmdPopUp_Click();
    void cmdCorrectAnswer_Click();
    void cmdImage_Click();
    void cmdExhibit_Click();
    void Command4_Click();
    void inform(std::string_view text, PromptIcon icon);

    AppState& app_;
    Platform& platform_;
    AnswerReview review_;
    bool caseStudyView_ = false;
    QPointer<frmImage> imageViewer_;

    QLabel* label6_;
    QPushButton* cmdFinish_;
    QuestionPane* fraShowQuestion_;
    QuestionCard* questionCard_;
    HtmlView* web_;
    ChoicePanel* frame1_;
    QPushButton* cmdImage_;
    QPushButton* cmdExhibit_;
    QPushButton* command4_;
    QuestionNavigationBar* frame2_;
    QLineEdit* txtQuestionNO_;
    QPushButton* cmdGoTo_;
    QPushButton* cmdBack_;
    QPushButton* cmdNext_;
};

}  // namespace quarnell
