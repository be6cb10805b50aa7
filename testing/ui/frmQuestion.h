#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "platform/Platform.h"
#include "testing/Countdown.h"
#include "testing/QuestionKind.h"
#include "testing/TestSession.h"
#include "testing/ui/PromptOwner.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace quarnell {

class ChoicePanel;
class ClickableLabel;
class HtmlView;
class QuestionCard;
class ReviewList;
class frmExhibit;
class frmImage2;
class frmQueOptbox;

// The test runner: one exam, one question at a time, hosted by the main window as a child. It
// shows the question the session has current, passes what the candidate does to the question
// and navigation to the session, counts the time down and ends the exam through the finish
// dialog. It never scores: the questions and the session do.
//
// The host loads it, connects to it, calls setTestEnvironment, shows it, and listens: testClosed
// when the exam is over and the window is to go (remove it with deleteLater), then
// reportRequested (the candidate wants the report) or startPageRequested (saved or just
// finished).
class frmQuestion : public QWidget, public PromptOwner {
    Q_OBJECT

  public:
    // The caption is app.strTestCaption; review mode is switched off for the exam.
    frmQuestion(AppState& app, Platform& platform, QWidget* parent = nullptr);
    ~frmQuestion() override;

    // Starts the exam: one question per `item` of the assessment, shown from question 1, with
    // TotalTime minutes on the clock; the type text heads the result document. Throws
    // ContentError "qe5" for an item type without a question class, before anything starts.
    // With no time allotted the finish dialog comes at once.
    void setTestEnvironment(pugi::xml_node myNode, std::string_view type, int16_t TotalTime);

    // The hidden label that receives the exam title from the launcher.
    QLabel* Label4() const { return label4_; }

    // The host wants the window gone (the main window closes, or another window replaces it):
    // an exam still running goes through the finish dialog first. False when the candidate
    // cancelled it and the exam goes on.
    bool requestClose();

    static constexpr std::string_view kMarkedPicture = "\\images\\productimages\\marked.bmp";
    static constexpr std::string_view kUnmarkedPicture = "\\images\\productimages\\unmarked.bmp";
    static constexpr std::string_view kNoImageMessage = "No Image for this Question";
    static constexpr std::string_view kPreviousResponseQuestion =
        "A previous response has been recorder for this item. Any changes you make may affect "
        "your grade.\r\nDo you want to continue?\r\n\r\n\r\nYes - I might want to make changes "
        "to this item.\r\nNo - Keep previous response.";

    // The picture of a text drag-and-drop question: the drag picture's stem without its last
    // character ("tdd3106a.gif" gives "tdd3106.gif").
    static std::string questionImageName(std::string_view showPicture);
    // The picture "Vie&w Image" shows: the exhibit picture, or for a text drag-and-drop question
    // the picture named by questionImageName, nothing when that file is missing (the windows
    // then say kNoImageMessage).
    static std::optional<std::filesystem::path> viewedPicture(const AppFolder& folder,
                                                              const clsQuestion& question);

  signals:
    // The exam is over and the window is to go; the main-menu groups may come back.
    void testClosed();
    // "Finish and See Report": the result document and the report's title.
    void reportRequested(const QString& resultDocument, const QString& reportTitle);
    // "Finish and Save Report" or "Finish": back to the start page.
    void startPageRequested();
    // A result was saved: the report menus may be enabled.
    void reportSaved();
    // The page view of a viewer this window opened wants the main window's pop-up menu.
    void viewGuardTriggered(QPoint globalPos);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // While a message or dialog of the window is open.
    class ModalScope {
      public:
        explicit ModalScope(frmQuestion& window);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        frmQuestion& window_;
    };

    QWidget* buildBar();
    QWidget* buildQuestionArea();
    QWidget* buildNavigation();
    QLabel* buildClock();
    void connectControls();

    void InitializeClass();
    void paintAnswerPart(clsQuestion& question);
    void showInteractive(clsQuestion& question, const QString& caption, const QString& prompt);
    void showShownOutcome(clsQuestion::Shown outcome);
    void showCurrent();
    void showNavigationStates();
    void showMark();
    void setTabOrder();
    void web_DocumentComplete();

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdGoTo_Click();
    void cmdClear_Click();
    void cmdMarkQuestion_Click();
    void cmdPopUp_Click();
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
    void showClock();

    void cmdFinish_Click();
    void askFinish();
    void finishAndSeeReport();
    void finishAndSaveReport();
    void finishAndDiscard();
    void saveTestReport(std::string_view xml);
    void unloadTest();
    void informTimeOver();
    void inform(std::string_view text, PromptIcon icon);

    AppState& app_;
    Platform& platform_;
    std::unique_ptr<TestSession> session_;
    QuestionKind shownKind_ = QuestionKind::Unknown;
    std::string myQuestion_;
    Countdown countdown_{0};
    std::unique_ptr<Ticker> ticker_;
    bool resetAllowed_ = false;
    bool unloaded_ = false;
    int modalDepth_ = 0;
    bool deleteWhenIdle_ = false;
    QPointer<frmQueOptbox> finishDialog_;
    QPointer<frmExhibit> exhibit_;
    QPointer<frmImage2> imageViewer_;
    QPixmap markedPicture_;
    QPixmap unmarkedPicture_;

    QLabel* label6_;
    ClickableLabel* cmdMarkQuestion_;
    ClickableLabel* label2_;
    QPushButton* cmdReview_;
    QPushButton* cmdFinish_;
    QStackedWidget* questionStack_;
    QFrame* fraShowQuestion_;
    QuestionCard* questionCard_;
    HtmlView* web_;
    ChoicePanel* frame1_;
    QPushButton* cmdImage_;
    QPushButton* cmdExhibit_;
    ReviewList* fraReview_;
    QPushButton* cmdClear_;
    QLabel* label3_;
    QLineEdit* txtQuestionNO_;
    QPushButton* cmdGoTo_;
    QPushButton* cmdBack_;
    QPushButton* cmdNext_;
    QLabel* lblRemainingTime_;
    QLabel* label4_;
};

}  // namespace quarnell
