#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "questions/clsQuestion.h"
#include "testing/AttemptKeeper.h"
#include "testing/AttemptState.h"
#include "util/ui/PromptOwner.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quarnell {

class ChoicePanel;
class HtmlView;
class QuestionCard;
class QuestionPane;
class frmExhibit;
class frmQueOptbox;

// What the test runner and the quiz share: the look, the question card (page view, "Vie&w
// Image", "Vie&w Full Question"), the three-way finish dialog and the way the window tells its
// host how the run ended. The clock keeps running while a message or dialog of the window is
// open, so a run can end there; the window is then deleted only once they have closed.
//
// The host loads the window, connects to it, shows it, and listens: testClosed when the run is
// over and the window is to go (remove it with deleteLater), then reportRequested (the candidate
// wants the report) or startPageRequested (saved or just finished).
class RunnerWindow : public QWidget, public PromptOwner {
    Q_OBJECT

  public:
    // The window's look follows its object name.
    RunnerWindow(AppState& app, Platform& platform, const QString& objectName,
                 QWidget* parent = nullptr);

    // The hidden label that receives the run's title from the launcher.
    QLabel* Label4() const { return label4_; }

    // The host wants the window gone (the main window closes, or another window replaces it): a
    // run still going goes through the finish dialog first. False when the candidate cancelled
    // it and the run goes on.
    bool requestClose() { return close(); }
    // The question on show, if any.
    virtual const clsQuestion* shownQuestion() const = 0;
    // Returns once the run's newest state is in the state folder.
    void waitUntilKept() { keeper_.flush(); }

  signals:
    // The run is over and the window is to go; the main-menu groups may come back.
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
    // While a message or dialog of the window is open.
    class ModalScope {
      public:
        explicit ModalScope(RunnerWindow& window);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        RunnerWindow& window_;
    };

    bool event(QEvent* event) override;
    // A run still going goes through the finish dialog first; a cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;

    // The bar over the question (`Frame4`): the question's number `Label6`, the window's own
    // controls, then `cmdFinish`.
    QFrame* buildBarWith(std::initializer_list<QWidget*> controls);
    // `fraShowQuestion`: the question card beside the choices panel `Frame1`.
    QFrame* buildQuestionPage(QWidget* parent);
    QLabel* buildClock();
    // The page has loaded: the question's text goes in and the card offers its viewers.
    void showQuestionText(const clsQuestion& question);
    // "Vie&w Full Question": the question's text in the exhibit viewer, modally, with the
    // question's picture when a path is given.
    void openFullQuestion(std::string_view picturePath);
    void closeFullQuestion();

    // The finish dialog, asked again after a cancel once the run is over, and what the chosen
    // entry leads to. When the dialog is already open (the time ran out while the candidate had
    // it open) the run ends with the report and the dialog goes.
    void finishThroughDialog();
    // Finish pressed (or the window closing): the window's own steps, then finishThroughDialog.
    virtual void cmdFinish_Click() = 0;
    virtual bool runStarted() const = 0;
    virtual bool runFinished() const = 0;
    // The run is over by its time: the dialog cannot be cancelled.
    virtual bool runOver() const = 0;
    // Builds the result document and marks the run finished.
    virtual std::string finishRun() = 0;
    virtual QString reportTitle() const = 0;
    // The run is over: the clock stops and what the window showed goes.
    virtual void stopRun() = 0;
    // The run as it stands, to be taken up again after the program ended; nothing once it is over.
    virtual std::optional<AttemptState> attemptState() = 0;
    // Hands the run as it stands to the writer of the state folder: after every answer, move,
    // mark and every ten seconds of the clock, so that closing the program, a crash or a power
    // cut loses nothing. The writing does not hold the window up; its first failure is told.
    void keepAttempt();
    // How often the clock is kept: a run killed comes back with at most these seconds more.
    static constexpr int kClockKeptEvery = 10;
    // The run is over: stopRun, the viewers close, the window hides and says testClosed. A run
    // not kept for later leaves nothing in the state folder.
    void unloadTest();
    bool unloaded() const { return unloaded_; }

    void inform(std::string_view text, PromptIcon icon);
    void informTimeOver();
    // A question whose saved answer could not be restored says so ("re2").
    void showShownOutcome(clsQuestion::Shown outcome);

    AppState& app_;
    Platform& platform_;
    QLabel* label6_ = nullptr;
    QPushButton* cmdFinish_ = nullptr;
    QuestionPane* fraShowQuestion_ = nullptr;
    QuestionCard* questionCard_ = nullptr;
    HtmlView* web_ = nullptr;
    QPushButton* cmdImage_ = nullptr;
    QPushButton* cmdExhibit_ = nullptr;
    ChoicePanel* frame1_ = nullptr;
    QLabel* lblRemainingTime_ = nullptr;
    std::string myQuestion_;

  private:
    void askFinish();
    void finishAndSeeReport();
    void finishAndSaveReport();
    void finishAndDiscard();
    // "Keep this exam to finish later": false, the failure told, when it could not be written.
    bool keepForLater();
    // A write of the run failed: told from the window's thread, while the run goes on.
    void tellKeepFailure(const std::string& failure);
    // True when the result is in the store; a failure has been shown to the candidate.
    bool saveTestReport(std::string_view xml);

    QLabel* label4_;
    bool unloaded_ = false;
    bool closing_ = false;  // the window is closing: the run may be kept for later
    bool kept_ = false;
    int modalDepth_ = 0;
    bool deleteWhenIdle_ = false;
    QPointer<frmQueOptbox> finishDialog_;
    QPointer<frmExhibit> exhibit_;
    // Last, so it goes first: the writer's report may reach the window until then.
    AttemptKeeper keeper_;
};

}  // namespace quarnell
