#include "testing/ui/RunnerWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/ui/MDImain.h"
#include "content/ReportStore.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "questions/ItemReading.h"
#include "questions/clsQuestion.h"
#include "testing/FinishChoices.h"
#include "testing/ui/ChoicePanel.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmQueOptbox.h"
#include "util/ui/ShellStyle.h"

namespace quarnell {

namespace {

QString windowStyleSheet(const QString& windowName) {
    const QString strip = kStripColour.name();
    const QString shade = kStripShadeColour.name();
    const QString accent = kAccentColour.name();
    return QStringLiteral(
               "#%4 { background: #eef1f6; }"
               "#Frame4 { background: #ffffff; border-bottom: 1px solid #d5dbe6; }"
               "#Label6 { color: %1; font-size: 12pt; font-weight: bold; }"
               "#Label2 { color: #2c3447; font-weight: bold; padding: 4px 2px; }"
               "#fraShowQuestion { background: transparent; }"
               "#questionCard { background: #ffffff; border: 1px solid #d5dbe6;"
               "  border-radius: 8px; }"
               "#web { background: #ffffff; color: #000000; font-size: 10.5pt; }"
               "#Frame2 { background: #ffffff; border-top: 1px solid #d5dbe6; }"
               "#Label3 { color: #5b6478; }"
               "#txtQuestionNO { padding: 5px 6px; border: 1px solid #b8c1d3; border-radius: 4px;"
               "  background: #ffffff; }"
               "#txtQuestionNO:focus { border: 2px solid %1; }"
               "#txtQuestionNO:disabled { background: #f3f4f7; border-color: #dde1e9; }"
               "#Frame4 QPushButton, #Frame2 QPushButton, #questionCard QPushButton {"
               "  padding: 6px 16px; border: 1px solid #b8c1d3; border-radius: 5px;"
               "  background: #f7f8fb; color: #21252e; }"
               "#Frame4 QPushButton:hover, #Frame2 QPushButton:hover,"
               "  #questionCard QPushButton:hover { background: #e6eaf3; }"
               "#Frame4 QPushButton:focus, #Frame2 QPushButton:focus,"
               "  #questionCard QPushButton:focus { border: 2px solid %1; }"
               "#Frame4 QPushButton:disabled, #Frame2 QPushButton:disabled,"
               "  #questionCard QPushButton:disabled { color: #a4aab6; border-color: #dde1e9;"
               "  background: #f3f4f7; }"
               "#cmdNext, #cmdBack { background: %1; color: #ffffff; border: none;"
               "  font-weight: bold; min-width: 80px; }"
               "#Frame2 #cmdNext:hover, #Frame2 #cmdBack:hover { background: #4e66a6; }"
               "#Frame2 #cmdNext:pressed, #Frame2 #cmdBack:pressed { background: %2; }"
               "#Frame2 #cmdNext:focus, #Frame2 #cmdBack:focus { border: 2px solid %3; }"
               "#Frame2 #cmdNext:disabled { background: #c9cfdc; }"
               "#Frame4 #cmdFinish { background: %3; color: #21252e; border: none;"
               "  font-weight: bold; }"
               "#Frame4 #cmdFinish:hover { background: #f5c25c; }"
               "#lblRemainingTime { background: %1; color: #ffffff; font-size: 10pt;"
               "  font-weight: bold; padding: 6px 18px; }"
               "#lblRemainingTime[red=\"true\"] { color: #ff6b6b; }")
        .arg(strip, shade, accent, windowName);
}

}  // namespace

RunnerWindow::RunnerWindow(AppState& app, Platform& platform, const QString& objectName,
                           QWidget* parent)
    : QWidget(parent), app_(app), platform_(platform) {
    setObjectName(objectName);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(windowStyleSheet(objectName));
    setWindowIcon(QIcon(toQString(app.folder.resolve(MDImain::kIconPath).string())));
    label4_ = new QLabel(QStringLiteral("Test"), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->hide();
}

QPushButton* RunnerWindow::button(const QString& caption, const char* name, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setCursor(Qt::PointingHandCursor);
    return made;
}

QFrame* RunnerWindow::buildBarWith(std::initializer_list<QWidget*> controls) {
    auto* frame4 = new QFrame(this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    label6_ = new QLabel(frame4);
    label6_->setObjectName(QStringLiteral("Label6"));
    cmdFinish_ = button(QStringLiteral("F&inish"), "cmdFinish", frame4);
    auto* row = new QHBoxLayout(frame4);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(8);
    row->addWidget(label6_);
    row->addStretch();
    for (QWidget* control : controls) row->addWidget(control);
    row->addWidget(cmdFinish_);
    return frame4;
}

QFrame* RunnerWindow::buildQuestionPage(QWidget* parent) {
    fraShowQuestion_ = new QFrame(parent);
    fraShowQuestion_->setObjectName(QStringLiteral("fraShowQuestion"));
    QFrame* card = buildQuestionCard(fraShowQuestion_);
    frame1_ = new ChoicePanel(fraShowQuestion_);
    auto* row = new QHBoxLayout(fraShowQuestion_);
    row->setContentsMargins(20, 16, 20, 16);
    row->setSpacing(16);
    row->addWidget(card, 11);
    row->addWidget(frame1_, 9);
    return fraShowQuestion_;
}

QLabel* RunnerWindow::buildClock() {
    lblRemainingTime_ = new QLabel(this);
    lblRemainingTime_->setObjectName(QStringLiteral("lblRemainingTime"));
    lblRemainingTime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return lblRemainingTime_;
}

QFrame* RunnerWindow::buildQuestionCard(QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("questionCard"));
    web_ = new HtmlView(card);
    web_->setObjectName(QStringLiteral("web"));
    web_->setShell(platform_.shell);
    web_->document()->setDocumentMargin(16);
    cmdImage_ = button(QStringLiteral("Vie&w Image"), "cmdImage", card);
    cmdExhibit_ = button(QStringLiteral("Vie&w Full Question"), "cmdExhibit", card);
    auto* viewers = new QHBoxLayout;
    viewers->setContentsMargins(14, 0, 14, 12);
    viewers->addWidget(cmdImage_);
    viewers->addWidget(cmdExhibit_);
    viewers->addStretch();
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(1, 1, 1, 1);
    cardColumn->setSpacing(8);
    cardColumn->addWidget(web_, 1);
    cardColumn->addLayout(viewers);
    // The full question is offered whenever the text does not fit, also after a resize.
    connect(web_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { cmdExhibit_->setEnabled(shownQuestion() && web_->overflows()); });
    return card;
}

void RunnerWindow::showQuestionText(const clsQuestion& question, bool imageOffered) {
    myQuestion_ = labelText(question.myQuestion());
    web_->setPlainText(toQString(myQuestion_));
    cmdImage_->setEnabled(imageOffered);
    cmdExhibit_->setEnabled(web_->overflows());
}

void RunnerWindow::openFullQuestion(std::string_view picturePath) {
    frmExhibit exhibit(app_, platform_, this);
    exhibit_ = &exhibit;
    connect(exhibit.web(), &HtmlView::guardTriggered, this, &RunnerWindow::viewGuardTriggered);
    exhibit.myQuestion = myQuestion_;
    exhibit.myExplanation.clear();
    exhibit.showString(toStdString(frmExhibit::plainTextMarkup(myQuestion_)));
    if (!picturePath.empty()) exhibit.addPicture(picturePath);
    exhibit.setWindowTitle(QStringLiteral("Question"));
    const ModalScope modal(*this);
    exhibit.exec();
}

void RunnerWindow::closeFullQuestion() {
    if (exhibit_) exhibit_->reject();
}

// Finish -----------------------------------------------------------------------------------------

void RunnerWindow::finishThroughDialog() {
    if (runFinished()) return;
    if (finishDialog_) {
        finishAndSeeReport();
        if (finishDialog_) finishDialog_->reject();
        return;
    }
    for (;;) {
        if (runOver()) informTimeOver();
        askFinish();
        if (runFinished()) return;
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
            case finish_choices::Step::AskAgain:
                continue;
            case finish_choices::Step::GoOn:
                return;
        }
    }
}

void RunnerWindow::askFinish() {
    MsgboxResp = finish_choices::kDialogOpen;
    frmQueOptbox dialog(app_, platform_, this);
    finishDialog_ = &dialog;
    dialog.cmbMsgBox()->setVisible(true);
    dialog.SetParent(*this, finish_choices::kPrompt);
    for (const std::string_view entry : finish_choices::kEntries) {
        dialog.cmbMsgBox()->addItem(toQString(entry));
    }
    dialog.cmbMsgBox()->setCurrentIndex(0);
    const ModalScope modal(*this);
    dialog.exec();
}

void RunnerWindow::finishAndSeeReport() {
    const std::string result = finishRun();
    const QString title = reportTitle();
    unloadTest();
    emit reportRequested(toQString(result), title);
}

void RunnerWindow::finishAndSaveReport() {
    const std::string result = finishRun();
    saveTestReport(result);
    unloadTest();
    emit startPageRequested();
}

void RunnerWindow::finishAndDiscard() {
    finishRun();
    unloadTest();
    emit startPageRequested();
}

void RunnerWindow::saveTestReport(std::string_view xml) {
    const SaveResult saved = ReportStore(app_.folder).saveTestResult(xml);
    if (!saved.message().empty()) inform(saved.message(), PromptIcon::Error);
    if (saved.enableReportMenus) emit reportSaved();
}

void RunnerWindow::unloadTest() {
    if (unloaded_) return;
    unloaded_ = true;
    stopRun();
    closeFullQuestion();
    hide();
    emit testClosed();
}

void RunnerWindow::closeEvent(QCloseEvent* event) {
    if (!runStarted() || unloaded_) {
        event->accept();
        return;
    }
    if (!runFinished()) cmdFinish_Click();
    if (!runFinished()) {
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
    if (--window_.modalDepth_ == 0 && window_.deleteWhenIdle_) window_.deleteLater();
}

bool RunnerWindow::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete && modalDepth_ > 0) {
        deleteWhenIdle_ = true;
        return true;
    }
    return QWidget::event(event);
}

}  // namespace quarnell
