#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/ui/ExamLauncher.h"
#include "content/AppState.h"
#include "platform/Platform.h"
#include "platform/ReportOutput.h"
#include "util/ui/PromptOwner.h"

class QAction;
class QMenu;
class QStackedWidget;

namespace quarnell {

class HtmlView;
class frmFirstScreen;
class frmLogout;
class frmReport;
class frmResponse;

// The main window: a maximised frame that hosts one child window at a time (the start page, the
// test runner, the report and the revision notes) under the exam, report and help menus. Closing
// it, or Exit, asks whether to leave; Yes shows the closing picture and ends the program.
class MDImain : public QMainWindow, public PromptOwner {
    Q_OBJECT

  public:
    MDImain(AppState& app, Platform& platform, QWidget* parent = nullptr);
    ~MDImain() override;

    // Enables the report items when saved reports exist, and adds a practice-exam item and a
    // start-page choice for each practice exam of the System file after the first.
    void createMenu();
    // Enables the exam choices of the menus and of the start page.
    void enableTestChoices();
    // Hides both "Tips N Tricks" entries while the tips page does not exist.
    void updateTipsNTricks();
    // While an exam, report or notes window is open, "&File" and the revision notes are off.
    void setTestMenus(bool enabled);
    // While an exam runs, "&Mock Exam" and "Performance &History" are off as well, until
    // setTestMenus(true).
    void disableExamMenus();
    // A result was saved: "Performance &History" and "Reset &All" can be used.
    void enableReportMenus();

    // Opens maximised; restored, the window takes most of the screen with its title bar on it.
    void showMaximisedOnScreen();

    // Puts a child window in front in the central area; the guard of its page views comes along.
    void showChild(QWidget* child);
    void giveKeyboardTo(QWidget* child, QWidget* last);
    void showStartPage();
    frmFirstScreen* startPage() const { return startPage_; }
    // Takes a child window that has closed out of the central area and deletes it.
    void dismissChild(QWidget* child);
    // Loads the report window with the menus a report allows; the caller fills it and shows it
    // with showChild. A save enables the report menus; closing brings the menus and the start
    // page back. Its questions open in the answer review, which hands the report back on OK.
    frmReport* loadReportWindow();

    // A key press, right click or selection in the view opens the one-item pop-up menu.
    void attachGuard(HtmlView* view);
    void showGuardMenu(QPoint globalPos);

    void setExamLauncher(std::unique_ptr<ExamLauncher> launcher);
    // Where exported reports and printed copies go (by default the desktop's dialogs).
    void setReportOutput(std::unique_ptr<ReportOutput> output) { reportOutput_ = std::move(output); }

    // An exam or quiz the last session left unfinished is offered to be resumed.
    void offerKeptAttempt() { launcher_->offerKeptAttempt(); }
    // What ends the program once the closing picture has gone (by default the event loop ends).
    void setProgramEnd(std::function<void()> endProgram);

    bool m_bCancel = false;  // the instructions dialog was cancelled

    static constexpr std::string_view kTipsNTricksPath = "\\Database\\TipsNTricks.html";
    static constexpr std::string_view kGuidePath = "/Database/Quarnell_Exam_Simulator_Guide.pdf";
    static constexpr std::string_view kHelpTopic = "html\\test_instruct.htm";

  protected:
    // The child window in front closes first (an exam through its finish dialog, a report
    // through its save question); when it stays, so does the main window.
    void closeEvent(QCloseEvent* event) override;
    // Restored from maximised, the window comes back inside the screen.
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     std::function<void()> onChosen);
    QMenu* addMenu(QMenu* parentMenu, const char* name, const QString& caption);
    void buildMenus();
    void buildExamMenu(QMenu* fileMenu);
    void buildHelpMenu();
    void buildGuardMenu();
    void connectStartPage();
    void clearPracticeItems();
    void showPracticeChoices();
    void mnuOverall_Click();
    void mnuRestAllTest_Click();
    void setAsideDamagedStore();
    void mnuTips_Click();
    void mnuAbout_Click();
    void askExit();
    // The answer review of one question of the report's result, in front of the report.
    void openAnswerReview(frmReport* report, const QString& resultDocument, int questionNo,
                          bool caseStudyView);
    // The report's page as a PDF file the candidate names, or printed.
    void takeReportAway(const QString& resultDocument, const QString& title, bool print);
    // The saved results as a CSV file the candidate names.
    void exportHistory();
    void captionFollowsChild();
    bool closeChildInFront();

    AppState& app_;
    Platform& platform_;
    std::unique_ptr<ExamLauncher> launcher_;
    std::unique_ptr<ReportOutput> reportOutput_;
    std::function<void()> endProgram_;
    QStackedWidget* children_;
    frmFirstScreen* startPage_;
    QPointer<frmResponse> answerReview_;  // the one review window, while it is open
    std::unique_ptr<frmLogout> logout_;
    bool placingRestored_ = false;  // restored from maximised, not yet placed by the system

    QMenu* mnuFile_ = nullptr;
    QMenu* mnuMockTest_ = nullptr;
    QMenu* mnuPractice_ = nullptr;
    QAction* mnuDiagnostic_ = nullptr;
    QAction* mnuCustomized_ = nullptr;
    QAction* mnuQuiz_ = nullptr;
    QAction* mnuFinal_ = nullptr;
    std::vector<QAction*> practiceItems_;  // mnuTest(2) onwards, built from the System file
    QAction* mnuOverall_ = nullptr;
    QAction* mnuRestAllTest_ = nullptr;
    QAction* mnuInstruction_ = nullptr;
    QAction* mnuTipsNTricks_ = nullptr;
    QAction* mnuTips_ = nullptr;
    QMenu* guardMenu_ = nullptr;
};

}  // namespace quarnell
