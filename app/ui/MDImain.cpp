/*
 * Builds the main window, which shows one child window at a time in a stacked central area, with
 * the start page as its first page, under menus whose items and start-page signals both call the
 * exam launcher. The constructor builds the fixed menus, and createMenu must run later to add
 * practice exams 2 onwards from the System catalogue. setTestMenus, disableExamMenus and
 * enableReportMenus switch menu items as report, notes and answer-review windows come and go; each
 * of these windows is removed through dismissChild once its closed signal fires. A close request
 * never closes the window directly: the child in front closes first, then askExit asks the
 * question and hands endProgram_ to the closing picture. changeEvent and event share
 * placingRestored_, so that the window is pulled back on screen once after a restore from
 * maximised.
 */
#include "app/ui/MDImain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

#include "app/ui/ExamWindows.h"
#include "app/ui/SettingsDialog.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmLogout.h"
#include "app/ui/frmweb.h"
#include "content/ContentError.h"
#include "content/ReportStore.h"
#include "platform/ui/QtReportOutput.h"
#include "reports/HistoryCsv.h"
#include "reports/PerformanceHistory.h"
#include "testing/ui/PrintableReport.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "reports/ui/frmReport.h"
#include "testing/ui/frmFirstScreen.h"
#include "testing/ui/frmResponse.h"
#include "util/TextFile.h"
#include "util/ui/ContentErrorBox.h"
#include "util/ui/ProgramIcon.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"
#include "util/ui/frmQueMsgbox.h"

namespace quarnell {

namespace {

// The practice exam with this number is captioned kMockExamCaption in the menu instead of the
// practice name and number.
constexpr int16_t kMockExamNumber = 10;
const QString kMockExamCaption = QStringLiteral("TKRV4M Mock Exam");
const QString kNotesCaption = QStringLiteral("Quick Revision Notes");
// The window restored from maximised: most of the screen, never less than the start page needs.
constexpr ScreenShare kRestoredShare{85, 85};
constexpr QSize kRestoredLeast(800, 600);

// For example, 3 gives "mnuTest(3)"; exam 1 is named this way in buildExamMenu and exams 2 onwards
// in createMenu.
QString practiceObjectName(int number) { return QStringLiteral("mnuTest(%1)").arg(number); }

}  // namespace

// The launcher, the report output and the program end are defaults that the setters below can
// replace; endProgram_ ends the event loop with code 0.
MDImain::MDImain(AppState& app, Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      platform_(platform),
      launcher_(std::make_unique<ExamWindows>(app, platform, *this)),
      reportOutput_(std::make_unique<QtReportOutput>(this)),
      endProgram_([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("MDImain"));
    setWindowTitle(toQString(app.strAppTitle));
    setProgramIcon(*this, app.folder);

    setThemedStyleSheet(
        *menuBar(),
        QStringLiteral(
            "QMenuBar { background: {card}; border-bottom: 1px solid {border}; padding: 2px 8px; }"
            "QMenuBar::item { padding: 5px 12px; border-radius: 4px; }"
            "QMenuBar::item:selected { background: {buttonHover}; }"));
    // The start page is added here directly and stays in the stack; other children are added by
    // showChild and removed by dismissChild.
    children_ = new QStackedWidget(this);
    children_->setObjectName(QStringLiteral("mdiClient"));
    setCentralWidget(children_);
    startPage_ = new frmFirstScreen(app, platform, children_);
    children_->addWidget(startPage_);

    // The menus must exist before updateTipsNTricks and the mnuTips_ visibility below use their
    // items; connectStartPage needs startPage_.
    buildMenus();
    buildGuardMenu();
    connectStartPage();

    const bool notesExist = fileExists(app.folder.resolve(frmweb::kNotesPath));
    mnuTips_->setVisible(notesExist);
    // The notes cannot open without their file, so the start page's link goes with the item.
    startPage_->setRevisionNotesShown(notesExist);
    updateTipsNTricks();
}

MDImain::~MDImain() = default;

void MDImain::createMenu() {
    // The report items are enabled only when the store exists at the time of this call.
    const bool reportsSaved = ReportStore(app_.dataFolder).storeExists();
    mnuOverall_->setEnabled(reportsSaved);
    mnuRestAllTest_->setEnabled(reportsSaved);

    // Cleared first so that a repeat call does not add the practice items twice; the start-page
    // choices are not cleared.
    clearPracticeItems();
    SystemCatalogue::PracticeCaption practice;
    // The default caption stays when the catalogue returns nothing or throws a ContentError, which
    // is shown to the candidate instead.
    try {
        practice = app_.system.practiceCaption().value_or(practice);
    } catch (const ContentError& error) {
        showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
    }
    // Kept so that showPracticeChoices at exit shows the same range again.
    app_.iPracticeTestCount = practice.count;
    // Starts at 2 because item 1 is built in buildExamMenu; a count below 2 adds nothing. With
    // name N and a count of 3, the items are "N 2" and "N 3"; number 10 takes the mock caption
    // instead.
    for (int16_t number = 2; number <= practice.count; ++number) {
        const QString caption =
            number == kMockExamNumber
                ? kMockExamCaption
                : toQString(practice.name) + QLatin1Char(' ') + QString::number(number);
        practiceItems_.push_back(addItem(mnuPractice_, nullptr, caption,
                                         [this, number] { launcher_->startPracticeTest(number); }));
        practiceItems_.back()->setObjectName(practiceObjectName(number));
        startPage_->showPracticeChoice(number);
    }
}

void MDImain::enableTestChoices() {
    // The practice submenu is switched through its menu action.
    for (QAction* item : {mnuDiagnostic_, mnuFinal_, mnuCustomized_, mnuPractice_->menuAction(),
                          mnuRestAllTest_, mnuTips_, mnuQuiz_, mnuInstruction_}) {
        item->setEnabled(true);
    }
    startPage_->enableTestChoices();
}

void MDImain::updateTipsNTricks() {
    const bool tipsExist = fileExists(app_.folder.resolve(kTipsNTricksPath));
    mnuTipsNTricks_->setVisible(tipsExist);
    startPage_->setTipsNTricksShown(tipsExist);
}

// Every call turns Mock Exam, Performance History and Quiz back on, whatever enabled is; only File
// and the revision notes follow the argument. disableExamMenus must therefore come after a
// setTestMenus(false) to keep the exam items off.
void MDImain::setTestMenus(bool enabled) {
    for (QAction* item :
         {mnuFile_->menuAction(), mnuMockTest_->menuAction(), mnuOverall_, mnuTips_, mnuQuiz_}) {
        item->setEnabled(true);
    }
    mnuFile_->menuAction()->setEnabled(enabled);
    mnuTips_->setEnabled(enabled);
}

void MDImain::disableExamMenus() {
    mnuMockTest_->menuAction()->setEnabled(false);
    mnuOverall_->setEnabled(false);
}

void MDImain::enableReportMenus() {
    mnuOverall_->setEnabled(true);
    mnuRestAllTest_->setEnabled(true);
}

// The keyboard goes back to the control of the child that had it, else to the child's first
// control: never to the child's own background, which Tab would then leave for good.
void MDImain::giveKeyboardTo(QWidget* child, QWidget* last) {
    // A remembered control inside the child wins; the child itself as the last focus falls through
    // to the search.
    if (last && last != child) {
        last->setFocus();
        return;
    }
    // A child that takes focus itself, or forwards it through a proxy, receives it directly.
    if (child->focusPolicy() != Qt::NoFocus || child->focusProxy()) {
        child->setFocus();
        return;
    }
    // The walk starts after the child and stops when the chain wraps back to it, so it visits
    // every widget in the chain at most once.
    for (QWidget* next = child->nextInFocusChain(); next != child;
         next = next->nextInFocusChain()) {
        const bool reachable =
            (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(child);
        // The chain also runs through widgets outside the child, so only its descendants are
        // taken.
        if (reachable && child->isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // No control inside takes Tab: the child gets focus as a last resort.
    child->setFocus();
}

void MDImain::showChild(QWidget* child) {
    // Taking the child in makes it forget its control with the keyboard: note it first.
    QWidget* lastFocus = child->focusWidget();
    // A child is added and its title connected only once, however often it is shown.
    if (children_->indexOf(child) < 0) {
        children_->addWidget(child);
        connect(child, &QWidget::windowTitleChanged, this, &MDImain::captionFollowsChild);
    }
    // Called on every showing; attachGuard's unique connection keeps a view from being connected
    // twice.
    for (HtmlView* view : child->findChildren<HtmlView*>()) attachGuard(view);
    children_->setCurrentWidget(child);
    giveKeyboardTo(child, lastFocus);
    // The caption is set here as well, because a child put in front without changing its title
    // sends no title signal.
    captionFollowsChild();
}

void MDImain::showStartPage() { showChild(startPage_); }

void MDImain::dismissChild(QWidget* child) {
    children_->removeWidget(child);
    // Deleted later rather than at once, because dismissChild is called from inside the child's
    // own closed signal.
    child->deleteLater();
}

frmReport* MDImain::loadReportWindow() {
    auto* report = new frmReport(app_, platform_, children_);
    connect(report, &frmReport::reportsChanged, this, &MDImain::enableReportMenus);
    // Order matters: an open review goes first, the start page comes in front before the report is
    // removed, and the menus come back on.
    connect(report, &frmReport::closed, this, [this, report] {
        if (answerReview_) dismissChild(answerReview_);
        setTestMenus(true);
        showStartPage();
        dismissChild(report);
    });
    connect(report, &frmReport::takeAwayRequested, this, &MDImain::takeReportAway);
    connect(report, &frmReport::historyExportRequested, this, &MDImain::exportHistory);
    connect(report, &frmReport::reviewRequested, this,
            [this, report](const QString& resultDocument, int questionNo, bool caseStudyView) {
                openAnswerReview(report, resultDocument, questionNo, caseStudyView);
            });
    connect(report, &frmReport::retakeRequested, this,
            [this](const QString& resultDocument, RetakeChoice choice) {
                if (launcher_) launcher_->startRetake(toStdString(resultDocument), choice);
            });
    connect(report, &frmReport::drillRequested, this, [this] {
        if (launcher_) launcher_->startDrill();
    });
    // Leaves File and the revision notes off while the report is open.
    setTestMenus(false);
    return report;
}

void MDImain::openAnswerReview(frmReport* report, const QString& resultDocument, int questionNo,
                               bool caseStudyView) {
    // One review at a time: an earlier one is removed before the new one is built; answerReview_
    // becomes null once the old window is deleted.
    if (answerReview_) dismissChild(answerReview_);
    auto* review = new frmResponse(app_, platform_, children_);
    answerReview_ = review;
    // For example, a report titled "R" gives "R [Explanation]".
    review->setWindowTitle(report->windowTitle() + QStringLiteral(" [Explanation]"));
    connect(review, &frmResponse::viewGuardTriggered, this, &MDImain::showGuardMenu);
    // The review goes first, then the report comes back in front with its remembered focus.
    connect(review, &frmResponse::closed, this, [this, review, report] {
        dismissChild(review);
        showChild(report);
    });
    review->setQuestionXML(toStdString(resultDocument), static_cast<int16_t>(questionNo),
                           caseStudyView);
    showChild(review);
}

void MDImain::attachGuard(HtmlView* view) {
    // Qt::UniqueConnection lets showChild call this for the same view on every showing.
    connect(view, &HtmlView::guardTriggered, this, &MDImain::showGuardMenu, Qt::UniqueConnection);
}

void MDImain::showGuardMenu(QPoint globalPos) { guardMenu_->popup(globalPos); }

void MDImain::setExamLauncher(std::unique_ptr<ExamLauncher> launcher) {
    launcher_ = std::move(launcher);
}

void MDImain::setProgramEnd(std::function<void()> endProgram) {
    endProgram_ = std::move(endProgram);
}

void MDImain::showMaximisedOnScreen() {
    // Sized before maximising, so a later restore has this geometry to return to: 85% of the
    // screen, but not less than 800 by 600.
    fitToScreen(*this, kRestoredShare, kRestoredLeast);
    showMaximized();
}

void MDImain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Maximised or full screen to normal counts as a restore; maximised to minimised does not.
    const auto before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const bool restored =
        (before & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    // The window system gives the restored window its place after this event: the next move or
    // resize brings it on the screen.
    if (restored) placingRestored_ = true;
}

bool MDImain::event(QEvent* event) {
    // The base class handles the event first; the placement check only follows it.
    const bool handled = QMainWindow::event(event);
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    // Only the first move or resize after a restore is checked, so later moves by the candidate
    // are left where they are.
    if (placed && placingRestored_ && !isMaximized()) {
        placingRestored_ = false;
        keepOnScreen(*this);
    }
    return handled;
}

void MDImain::closeEvent(QCloseEvent* event) {
    // The window never closes by itself: leaving goes through the question and the closing
    // picture, which ends the program.
    event->ignore();
    // With the closing picture already running, further close requests do nothing; a child that
    // refuses to close keeps the window open.
    if (logout_ || !closeChildInFront()) return;
    askExit();
}

QAction* MDImain::addItem(QMenu* menu, const char* name, const QString& caption,
                          std::function<void()> onChosen) {
    QAction* item = menu->addAction(caption);
    // A null name leaves the object name unset for the caller to set, as the practice items do.
    if (name) item->setObjectName(QLatin1String(name));
    // The triggered signal's checked flag is dropped; the callback takes no arguments.
    connect(item, &QAction::triggered, this, [onChosen = std::move(onChosen)] { onChosen(); });
    return item;
}

QMenu* MDImain::addMenu(QMenu* parentMenu, const char* name, const QString& caption) {
    // A null parent puts the menu on the menu bar; the menu and its action share the same object
    // name.
    QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

void MDImain::buildMenus() {
    // The order of these calls is the order of the menus: Mock Exam, Report, Settings, a separator
    // and Exit under File, then Help.
    mnuFile_ = addMenu(nullptr, "mnuFile", QStringLiteral("&File"));
    buildExamMenu(mnuFile_);
    QMenu* mnuReport = addMenu(mnuFile_, "mnuReport", QStringLiteral("&Report"));
    mnuOverall_ = addItem(mnuReport, "mnuOverall", QStringLiteral("Performance &History"),
                          [this] { mnuOverall_Click(); });
    mnuRestAllTest_ = addItem(mnuReport, "mnuRestAllTest", QStringLiteral("Reset &All"),
                              [this] { mnuRestAllTest_Click(); });
    addItem(mnuFile_, "mnuSettings", QStringLiteral("&Settings..."), [this] {
        SettingsDialog dialog(platform_, this);
        dialog.exec();
    });
    mnuFile_->addSeparator()->setObjectName(QStringLiteral("sep1"));
    // Exit goes through closeEvent, so it asks the same question as the title-bar close.
    addItem(mnuFile_, "mnuExit", QStringLiteral("E&xit"), [this] { close(); });
    buildHelpMenu();
}

void MDImain::buildExamMenu(QMenu* fileMenu) {
    mnuMockTest_ = addMenu(fileMenu, "mnuMockTest", QStringLiteral("&Mock Exam"));
    addItem(mnuMockTest_, "mnuTrial", QStringLiteral("&Trial"),
            [this] { launcher_->startTrialTest(); });
    mnuDiagnostic_ = addItem(mnuMockTest_, "mnuDiagnostic", QStringLiteral("&Diagnostic"),
                             [this] { launcher_->startDiagnosticTest(); });
    mnuPractice_ = addMenu(mnuMockTest_, "mnuPractice", QStringLiteral("&Practice"));
    // Practice exam 1 exists from the start; createMenu adds the rest.
    addItem(mnuPractice_, nullptr, QStringLiteral("Practice Exam 1"), [this] {
        launcher_->startPracticeTest(1);
    })->setObjectName(practiceObjectName(1));
    mnuCustomized_ = addItem(mnuMockTest_, "mnuCustomized", QStringLiteral("Customi&zed"),
                             [this] { launcher_->startCustomizedTest(); });
    mnuQuiz_ = addItem(mnuMockTest_, "mnuQuiz", QStringLiteral("&Quiz"),
                       [this] { launcher_->startQuiz(); });
    mnuFinal_ = addItem(mnuMockTest_, "mnuFinal", QStringLiteral("&Final"),
                        [this] { launcher_->startFinalTest(); });
}

void MDImain::buildHelpMenu() {
    QMenu* mnuHelp = addMenu(nullptr, "mnuHelp", QStringLiteral("&Help"));
    mnuInstruction_ = addItem(mnuHelp, "mnuInstruction", QStringLiteral("&Quarnell Help Content"),
                              [this] { platform_.help.showTopic(kHelpTopic); });
    addItem(mnuHelp, "mnuExam", QStringLiteral("Exam Simulator Guide"),
            [this] { openWithShell(platform_.shell, app_.folder.resolve(kGuidePath).string()); });
    mnuTipsNTricks_ = addItem(mnuHelp, "mnuTipsNTricks", QStringLiteral("Tips N Tricks"), [this] {
        openWithShell(platform_.shell, app_.folder.resolve(kTipsNTricksPath).string());
    });
    mnuTips_ = addItem(mnuHelp, "mnuTips", QStringLiteral("Q&uick Revision Notes"),
                       [this] { mnuTips_Click(); });
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("sep2"));
    addItem(mnuHelp, "mnuAbout", QStringLiteral("&About Quarnell Exam Simulator"),
            [this] { mnuAbout_Click(); });
}

void MDImain::buildGuardMenu() {
    // Parented to the window, which owns it; its single item opens About.
    guardMenu_ = new QMenu(this);
    guardMenu_->setObjectName(QStringLiteral("mnuPopup"));
    addItem(guardMenu_, "mnuPopupAbout", QStringLiteral("Quarnell Exam Simulator"),
            [this] { mnuAbout_Click(); });
}

void MDImain::connectStartPage() {
    // Each start-page choice calls the same launcher method as the matching menu item.
    connect(startPage_, &frmFirstScreen::trialRequested, this,
            [this] { launcher_->startTrialTest(); });
    connect(startPage_, &frmFirstScreen::diagnosticRequested, this,
            [this] { launcher_->startDiagnosticTest(); });
    connect(startPage_, &frmFirstScreen::practiceRequested, this,
            [this](int number) { launcher_->startPracticeTest(static_cast<int16_t>(number)); });
    connect(startPage_, &frmFirstScreen::customizedRequested, this,
            [this] { launcher_->startCustomizedTest(); });
    connect(startPage_, &frmFirstScreen::quizRequested, this, [this] { launcher_->startQuiz(); });
    connect(startPage_, &frmFirstScreen::finalRequested, this,
            [this] { launcher_->startFinalTest(); });
    connect(startPage_, &frmFirstScreen::revisionNotesRequested, this, &MDImain::mnuTips_Click);
}

void MDImain::clearPracticeItems() {
    // Deleting an action also removes it from the practice submenu.
    for (QAction* item : practiceItems_) delete item;
    practiceItems_.clear();
}

void MDImain::showPracticeChoices() {
    // Uses the count stored by the last createMenu; a count below 2 shows nothing.
    for (int number = 2; number <= app_.iPracticeTestCount; ++number) {
        startPage_->showPracticeChoice(number);
    }
}

void MDImain::mnuOverall_Click() {
    mnuOverall_->setEnabled(false);
    const LoadedReportStore loaded = app_.reports.load();
    // A damaged store is set aside before the check, so the candidate is told where it was kept
    // even when no report opens.
    if (loaded.state == StoreState::Damaged) setAsideDamagedStore();
    // With no saved results, the item is turned back on and no window opens.
    if (!ReportStore::hasSavedResults(loaded.document)) {
        platform_.messages.inform(ReportStore::kNoSavedReportMessage, app_.strAppTitle,
                                  PromptIcon::Information);
        mnuOverall_->setEnabled(true);
        return;
    }
    frmReport* report = loadReportWindow();
    report->alreadysaved = true;
    report->setOverAllReport();
    showChild(report);
}

void MDImain::mnuRestAllTest_Click() {
    const ReportStore store(app_.dataFolder);
    if (!store.storeExists()) {
        platform_.messages.inform(ReportStore::kNoSavedReportMessage, app_.strAppTitle,
                                  PromptIcon::Information);
        return;
    }
    // Yes deletes every saved report, so Enter must not.
    const int reply = platform_.messages.ask(app_.system.message("rc1"), app_.strAppTitle,
                                             PromptIcon::Question, PromptDefault::No);
    // Any reply other than Yes leaves the store alone.
    if (reply != kReplyYes) return;
    store.setAside("reset");
    // Both items stay off until enableReportMenus runs after the next save.
    mnuOverall_->setEnabled(false);
    mnuRestAllTest_->setEnabled(false);
}

// The candidate learns where the unreadable file was kept; the next save starts a new store.
void MDImain::setAsideDamagedStore() {
    // Nothing is shown when setAside returns no location.
    if (const auto keptAs = app_.reports.setAside("damaged")) {
        platform_.messages.inform(damagedStoreNotice(*keptAs), app_.strAppTitle,
                                  PromptIcon::Information);
    }
}

void MDImain::mnuTips_Click() {
    // A new notes window is built on each choice and removed again when it closes.
    auto* notes = new frmweb(app_, platform_, children_);
    notes->setWindowTitle(kNotesCaption);
    connect(notes, &frmweb::closed, this, [this, notes] {
        setTestMenus(true);
        showStartPage();
        dismissChild(notes);
    });
    setTestMenus(false);
    showChild(notes);
}

void MDImain::mnuAbout_Click() {
    frmAbout about(app_, platform_, this);
    about.exec();
}

void MDImain::askExit() {
    // The practice choices and the start page are put back before the question, so they are what
    // stays if the candidate answers No.
    showPracticeChoices();
    showStartPage();
    frmQueMsgbox question(app_, platform_, this);
    question.SetParent(*this, app_.system.message("qc4"));
    question.exec();
    // Only No keeps the program; any other value of iReply goes on to the closing picture.
    if (iReply == kReplyNo) {
        showStartPage();
        return;
    }
    // Kept in logout_, so that closeEvent ignores the close requests that follow.
    logout_ = std::make_unique<frmLogout>(app_, platform_, this);
    logout_->show();
    logout_->startTicking(endProgram_);
}

bool MDImain::closeChildInFront() {
    QWidget* child = children_->currentWidget();
    if (child == startPage_) return true;
    // Checked before closing, because the review's closed handler changes which window is in
    // front.
    const bool review = child == answerReview_.data();
    if (!child->close()) return false;
    // The answer review hands its report back, which closes in its turn.
    if (review) return closeChildInFront();
    // An exam that ended in its report leaves the report in front for the candidate to read.
    QWidget* inFront = children_->currentWidget();
    // Any other window brought in front by the close keeps the main window open.
    return inFront == child || inFront == startPage_;
}

void MDImain::takeReportAway(const QString& resultDocument, const QString& title, bool print) {
    const PrintablePage page =
        printableReport(app_, platform_, toStdString(resultDocument), toStdString(title));
    // Printing ends here; otherwise the page is offered as a PDF file.
    if (print) {
        reportOutput_->print(page);
        return;
    }
    const std::optional<std::filesystem::path> file = reportOutput_->chooseFile(
        "Export to PDF", toStdString(title) + ".pdf", "PDF files (*.pdf)");
    // A cancelled file choice does nothing. writePdfPage gives only success or failure, so a
    // failure is reported as a general I/O error.
    if (file && !writePdfPage(page, *file)) {
        platform_.messages.inform(cannotWriteMessage("the report", *file,
                                                     std::make_error_code(std::errc::io_error)),
                                  app_.strAppTitle, PromptIcon::Error);
    }
}

void MDImain::exportHistory() {
    PerformanceHistory history;
    // The history is built from the stored results before the file is chosen.
    history.addStoredResults(app_.reports.loadReportStore(), app_.product.passing);
    const std::optional<std::filesystem::path> file = reportOutput_->chooseFile(
        "Export History", "Performance History.csv", "CSV files (*.csv)");
    if (!file) return;
    std::error_code why;
    // writeTextFile fills why, which the message then reports.
    if (!writeTextFile(historyCsv(history.rows()), *file, why)) {
        platform_.messages.inform(cannotWriteMessage("the performance history", *file, why),
                                  app_.strAppTitle, PromptIcon::Error);
    }
}

void MDImain::captionFollowsChild() {
    // Like a maximised child of a frame window, the child's caption joins the product title.
    const QString child = children_->currentWidget()->windowTitle();
    const QString title = toQString(app_.strAppTitle);
    // For example, title "T" with child "Report" gives "T - [Report]"; a child without a title
    // leaves just "T".
    setWindowTitle(child.isEmpty() ? title : title + QStringLiteral(" - [") + child + "]");
}

}  // namespace quarnell
