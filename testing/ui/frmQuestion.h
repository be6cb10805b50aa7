#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "questions/QuestionMode.h"
#include "testing/Countdown.h"
#include "testing/QuestionKind.h"
#include "testing/TestSession.h"
#include "testing/ui/RunnerWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace quarnell {

class QuestionNavigationBar;

class ChoicePanel;
class ClickableLabel;
class ReviewList;
class frmImage2;

// The test runner: one exam, one question at a time, hosted by the main window as a child. It
// shows the question the session has current, passes what the candidate does to the question
// and navigation to the session, counts the time down and ends the exam through the finish
// dialog. It never scores: the questions and the session do. The host calls setTestEnvironment
// after loading it, and listens as RunnerWindow says.
class frmQuestion : public RunnerWindow {
    Q_OBJECT

  public:
    // The caption is app.strTestCaption.
    frmQuestion(AppState& app, Platform& platform, QWidget* parent = nullptr);
    ~frmQuestion() override;

    // Starts the exam: one question per `item` of the assessment, shown from question 1, with
    // TotalTime minutes on the clock, each scoring against the given answers; the type text heads
    // the result document, followed by the kind's marks. Throws
    // ContentError "qe5" for an item type without a question class, before anything starts.
    // With no time allotted the finish dialog comes at once. A studied exam runs without a clock
    // and offers Check on every question.
    void setTestEnvironment(pugi::xml_node myNode, std::string_view type, int16_t TotalTime,
                            AnswerSource answers, const ResultKind& kind = {});

    // The time allowance the exam is taken with; before setTestEnvironment.
    void setTimeAllowance(TimeAllowance allowance) { attempt_.allowance = allowance; }

    // Takes up a kept exam where it stopped: its questions as restored, the question it showed and
    // the time it had left.
    void resumeTestEnvironment(const AttemptState& state, QuestionList questions);

    static constexpr std::string_view kMarkedPicture = "\\images\\productimages\\marked.bmp";
    static constexpr std::string_view kUnmarkedPicture = "\\images\\productimages\\unmarked.bmp";
    static constexpr std::string_view kNoImageMessage = "No Image for this Question";
    static constexpr std::string_view kStudyClockText = "Study mode: no time limit";
    static constexpr std::string_view kPreviousResponseQuestion =
        "A previous response has been recorder for this item. Any changes you make may affect "
        "your grade.\r\nDo you want to continue?\r\n\r\n\r\nYes - I might want to make changes "
        "to this item.\r\nNo - Keep previous response.";

    // The picture of a text drag-and-drop question: the drag picture's stem without its last
    // character ("tdd3106a.gif" gives "tdd3106.gif").
    static std::string questionImageName(std::string_view showPicture);
    // The picture "View I&mage" shows: the exhibit picture, or for a text drag-and-drop question
    // the picture named by questionImageName, nothing when that file is missing (the windows
    // then say kNoImageMessage).
    static std::optional<std::filesystem::path> viewedPicture(const AppFolder& folder,
                                                              const clsQuestion& question);
    // The picture an open "Vie&w Image" window moves on to with the question now in front;
    // nothing when that question offers no picture or its file is missing, and the window goes.
    static std::optional<std::filesystem::path> followedPicture(const AppFolder& folder,
                                                                const clsQuestion* question);

    const clsQuestion* shownQuestion() const override {
        return session_ ? session_->current() : nullptr;
    }

  protected:
    void cmdFinish_Click() override;
    bool runStarted() const override { return session_ != nullptr; }
    bool runFinished() const override { return session_->finished(); }
    bool runOver() const override { return session_->timeOver(); }
    std::string finishRun() override { return session_->finish(); }
    QString reportTitle() const override;
    void stopRun() override;
    std::optional<AttemptState> attemptState() override;

  private:
    QWidget* buildBar();
    QWidget* buildQuestionArea();
    QWidget* buildNavigation();
    void connectControls();

    void InitializeClass();
    void paintAnswerPart(clsQuestion& question);
    // A checked question of study mode: its twin as the answer review shows it.
    void paintChecked(clsQuestion& twin);
    void showInteractive(clsQuestion& question, const QString& caption, const QString& prompt);
    void showCurrent();
    void imageViewerFollows();
    void showNavigationStates();
    void showMark();
    void setTabOrder();
    void web_DocumentComplete();

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdGoTo_Click();
    void cmdClear_Click();
    void cmdMarkQuestion_Click();
    void cmdCheck_Click();
    void cmdPopUp_Click();
    void cmdCorrectAnswer_Click();
    void cmdImage_Click();
    void cmdExhibit_Click();

    void cmdReview_Click();
    void openReview();
    void leaveReview();
    void setBarShown(bool shown);
    void fillReviewList();
    void enableNavigation(bool enabled);
    void lvwReview_HeaderClick(int column);
    void lvwReview_Choose(int questionNo);

    void Timer1_Timer();
    void startClock();
    void showClock();

    std::unique_ptr<TestSession> session_;
    // Which exam this is, kept with its questions and clock while it runs.
    AttemptState attempt_;
    QuestionKind shownKind_ = QuestionKind::Unknown;
    Countdown countdown_{0};
    std::unique_ptr<Ticker> ticker_;
    bool resetAllowed_ = false;
    QPointer<frmImage2> imageViewer_;
    QPixmap markedPicture_;
    QPixmap unmarkedPicture_;

    ClickableLabel* cmdMarkQuestion_;
    ClickableLabel* label2_;
    QPushButton* cmdReview_;
    QPushButton* cmdCheck_;
    QStackedWidget* questionStack_;
    ReviewList* fraReview_;
    QPushButton* cmdClear_;
    QLabel* label3_;
    QuestionNavigationBar* frame2_;
    QLineEdit* txtQuestionNO_;
    QPushButton* cmdGoTo_;
    QPushButton* cmdBack_;
    QPushButton* cmdNext_;
};

}  // namespace quarnell
