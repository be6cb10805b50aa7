/*
 * Holds the behaviour the test runner and the quiz share, and leaves the run itself to subclasses
 * through pure virtual hooks. The build helpers create the bar, question pane and clock, and copy
 * their child pointers into the protected fields the subclasses use. Finishing goes through
 * askFinish's modal dialog and finishThroughDialog's loop. The loop ends in one of the finish
 * paths, each of which calls unloadTest, guarded by unloaded_, and then signals the host. While a
 * message or dialog of the window is open, ModalScope counts it, and event postpones a deferred
 * delete until the count is zero.
 */
#include "testing/ui/RunnerWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "content/ReportStore.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "questions/ItemReading.h"
#include "questions/clsQuestion.h"
#include "testing/AttemptStore.h"
#include "testing/FinishChoices.h"
#include "testing/ui/ChoicePanel.h"
#include "testing/ui/InteractiveWindows.h"
#include "testing/ui/QuestionBar.h"
#include "testing/ui/QuestionCard.h"
#include "testing/ui/QuestionPane.h"
#include "testing/ui/QuestionWindowStyle.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmQueOptbox.h"
#include "util/ui/ProgramIcon.h"
#include "util/ui/Theme.h"

namespace quarnell {

RunnerWindow::RunnerWindow(AppState& app, Platform& platform, const QString& objectName,
                           QWidget* parent)
    : QWidget(parent),
      app_(app),
      platform_(platform),
      keeper_(AttemptStore(app.stateFolder),
              [this](const std::string& failure) { tellKeepFailure(failure); }) {
    setObjectName(objectName);
    // Lets the style sheet's background rule paint this plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
    setThemedStyleSheet(*this, questionWindowStyleSheet(objectName));
    setProgramIcon(*this, app.folder);
    label4_ = new QLabel(QStringLiteral("Test"), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    // Label4 only carries the run's title from the launcher, so it stays hidden.
    label4_->hide();
}

QFrame* RunnerWindow::buildBarWith(std::initializer_list<QWidget*> controls) {
    auto* bar = new QuestionBar(QStringLiteral("F&inish"), this);
    // The bar owns these widgets; the window keeps raw pointers to them for the subclasses.
    label6_ = bar->label6();
    cmdFinish_ = bar->cmdFinish();
    for (QWidget* control : controls) bar->addControl(control);
    return bar;
}

QFrame* RunnerWindow::buildQuestionPage(QWidget* parent) {
    auto* pane = new QuestionPane(platform_.shell, parent);
    fraShowQuestion_ = pane;
    questionCard_ = pane->card();
    web_ = questionCard_->web();
    cmdImage_ = questionCard_->cmdImage();
    cmdExhibit_ = questionCard_->cmdExhibit();
    frame1_ = pane->frame1();
    return pane;
}

QLabel* RunnerWindow::buildClock() {
    lblRemainingTime_ = new QLabel(this);
    lblRemainingTime_->setObjectName(QStringLiteral("lblRemainingTime"));
    lblRemainingTime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return lblRemainingTime_;
}

void RunnerWindow::showQuestionText(const clsQuestion& question) {
    // The text kept in myQuestion_ is what openFullQuestion later shows in the exhibit viewer.
    myQuestion_ = labelText(question.myQuestion());
    web_->setPlainText(toQString(myQuestion_));
    questionCard_->showViewerStates(question);
}

void RunnerWindow::openFullQuestion(std::string_view picturePath) {
    frmExhibit exhibit(app_, platform_, this);
    // exhibit_ is a QPointer, so it turns null when this stack dialog is destroyed at the end of
    // the method, and closeFullQuestion then does nothing.
    exhibit_ = &exhibit;
    connect(exhibit.web(), &HtmlView::guardTriggered, this, &RunnerWindow::viewGuardTriggered);
    exhibit.myQuestion = myQuestion_;
    exhibit.myExplanation.clear();
    exhibit.showString(toStdString(frmExhibit::plainTextMarkup(myQuestion_)));
    if (!picturePath.empty()) exhibit.addPicture(picturePath);
    exhibit.setWindowTitle(QStringLiteral("Question"));
    // The scope is taken just before exec, so a delete reaching the window while the viewer is
    // open waits until exec has returned.
    const ModalScope modal(*this);
    exhibit.exec();
}

void RunnerWindow::closeFullQuestion() {
    if (exhibit_) exhibit_->reject();
}

// Finish -----------------------------------------------------------------------------------------

void RunnerWindow::finishThroughDialog() {
    // There is nothing to do when the run has already ended, for instance through a call made
    // while the dialog was open.
    if (runFinished()) return;
    // finishDialog_ is non-null only while askFinish's dialog is open, so this call comes from
    // inside it. The run ends with the report, and the dialog is rejected only if finishing has
    // not already removed it.
    if (finishDialog_) {
        finishAndSeeReport();
        if (finishDialog_) finishDialog_->reject();
        return;
    }
    for (;;) {
        if (runOver()) informTimeOver();
        askFinish();
        if (runFinished()) return;
        // The step depends on the dialog's answer and on whether the time is up. AskAgain, and a
        // KeepForLater whose write failed, loop back, telling the time-over message first when the
        // run is over.
        switch (finish_choices::stepFor(static_cast<int16_t>(MsgboxResp), runOver())) {
            case finish_choices::Step::SeeReport:
                finishAndSeeReport();
                return;
            case finish_choices::Step::SaveReport:
                finishAndSaveReport();
                return;
            case finish_choices::Step::Discard:
                finishAndDiscard();
                return;
            case finish_choices::Step::KeepForLater:
                if (keepForLater()) return;
                continue;
            case finish_choices::Step::AskAgain:
                continue;
            case finish_choices::Step::GoOn:
                return;
        }
    }
}

void RunnerWindow::askFinish() {
    // Each showing starts from kDialogOpen rather than the answer of a previous showing.
    MsgboxResp = finish_choices::kDialogOpen;
    frmQueOptbox dialog(app_, platform_, this);
    finishDialog_ = &dialog;
    dialog.cmbMsgBox()->setVisible(true);
    dialog.SetParent(*this, finish_choices::kPrompt);
    for (const std::string_view entry : finish_choices::kEntries) {
        dialog.cmbMsgBox()->addItem(toQString(entry));
    }
    // A studied attempt has no state to keep, so it is not offered.
    if (closing_ && !runOver() && attemptState()) {
        dialog.cmbMsgBox()->addItem(toQString(finish_choices::kKeepEntry));
    }
    // The first entry is preselected every time, whatever was chosen before.
    dialog.cmbMsgBox()->setCurrentIndex(0);
    const ModalScope modal(*this);
    dialog.exec();
}

void RunnerWindow::finishAndSeeReport() {
    // The result and title are taken before unloadTest, whose stopRun ends the run and clears what
    // the window showed.
    const std::string result = finishRun();
    const QString title = reportTitle();
    unloadTest();
    emit reportRequested(toQString(result), title);
}

// A save that fails keeps the exam: the report opens unsaved, to be saved again from there.
void RunnerWindow::finishAndSaveReport() {
    const std::string result = finishRun();
    const QString title = reportTitle();
    // The save comes before unloading; its outcome then picks the start page or the unsaved
    // report.
    const bool saved = saveTestReport(result);
    unloadTest();
    if (saved) {
        emit startPageRequested();
    } else {
        emit reportRequested(toQString(result), title);
    }
}

void RunnerWindow::finishAndDiscard() {
    // The result document is dropped; only the run's end matters here.
    finishRun();
    unloadTest();
    emit startPageRequested();
}

bool RunnerWindow::keepForLater() {
    const std::optional<AttemptState> state = attemptState();
    std::string failure;
    // With no state there is nothing to write, and the run still counts as kept.
    if (state && !keeper_.keepLast(*state, failure)) {
        inform(failure, PromptIcon::Error);
        return false;
    }
    // kept_ makes unloadTest leave the written state alone instead of calling keeper_.forget.
    kept_ = true;
    unloadTest();
    emit startPageRequested();
    return true;
}

void RunnerWindow::keepAttempt() {
    std::optional<AttemptState> state = attemptState();
    if (state) keeper_.keep(std::move(*state));
}

// Called on the writer's thread: the message waits for the window's own. A run that has ended
// meanwhile was kept or left nothing to keep, so there is nothing to tell.
void RunnerWindow::tellKeepFailure(const std::string& failure) {
    // invokeMethod with this object as context and QueuedConnection runs the lambda on the
    // window's thread. The failure is captured by value because the caller's reference may be gone
    // by then.
    QMetaObject::invokeMethod(
        this,
        [this, failure] {
            if (!unloaded_) inform(failure, PromptIcon::Error);
        },
        Qt::QueuedConnection);
}

bool RunnerWindow::saveTestReport(std::string_view xml) {
    const SaveResult saved = ReportStore(app_.dataFolder).saveTestResult(xml);
    if (!saved.message().empty()) inform(saved.message(), PromptIcon::Error);
    if (saved.damagedStoreKeptAs) {
        inform(damagedStoreNotice(*saved.damagedStoreKeptAs), PromptIcon::Information);
    }
    if (saved.enableReportMenus) emit reportSaved();
    // Only the Saved outcome counts; any failure has already been shown above.
    return saved.outcome == SaveOutcome::Saved;
}

void RunnerWindow::unloadTest() {
    // Several paths can reach this, such as a finish path followed by closeEvent, and its steps
    // must run only once.
    if (unloaded_) return;
    unloaded_ = true;
    if (!kept_) keeper_.forget();
    stopRun();
    closeFullQuestion();
    closeInteractiveWindows(*this);
    hide();
    emit testClosed();
}

void RunnerWindow::closeEvent(QCloseEvent* event) {
    // A window whose run never started, or that was already unloaded, closes without asking.
    if (!runStarted() || unloaded_) {
        event->accept();
        return;
    }
    if (!runFinished()) {
        // closing_ is set only around cmdFinish_Click, so askFinish offers the keep entry during a
        // close but not on a plain Finish.
        closing_ = true;
        cmdFinish_Click();
        closing_ = false;
    }
    // A cancelled dialog leaves the run going and not kept, so the close is refused and
    // requestClose returns false.
    if (!runFinished() && !kept_) {
        event->ignore();
        return;
    }
    unloadTest();
    event->accept();
}

void RunnerWindow::showShownOutcome(clsQuestion::Shown outcome) {
    if (outcome == clsQuestion::Shown::SavedAnswerUnreadable) {
        inform(app_.system.message("re2"), PromptIcon::Error);
    }
}

void RunnerWindow::informTimeOver() {
    inform(finish_choices::kTimeOverMessage, PromptIcon::Information);
}

void RunnerWindow::inform(std::string_view text, PromptIcon icon) {
    const ModalScope modal(*this);
    platform_.messages.inform(text, app_.strAppTitle, icon);
}

// The window goes only once its own messages and dialogs have closed, as they and the code
// waiting for them belong to it.
RunnerWindow::ModalScope::ModalScope(RunnerWindow& window) : window_(window) {
    ++window_.modalDepth_;
}

RunnerWindow::ModalScope::~ModalScope() {
    // The last scope to close asks again for the delete it postponed; event lets that one through
    // because modalDepth_ is then 0.
    if (--window_.modalDepth_ == 0 && window_.deleteWhenIdle_) window_.deleteLater();
}

bool RunnerWindow::event(QEvent* event) {
    // A delete arriving while a message or dialog is open is swallowed and remembered, so the
    // window is not destroyed under a running exec.
    if (event->type() == QEvent::DeferredDelete && modalDepth_ > 0) {
        deleteWhenIdle_ = true;
        return true;
    }
    return QWidget::event(event);
}

}  // namespace quarnell
