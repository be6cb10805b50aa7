/*
 * Shows one exam result, and in turn the candidate's stored history, in a stacked widget of two
 * views. CurrentReport parses a result into report_ and refills the question list, the summary,
 * and the Save and retake buttons. CaseStudyReport swaps the list to a case study's sub-answers,
 * and setOverAllReport loads the store into the history view. A listed result not yet stored
 * counts as unsaved. Closing, opening the history and retaking all pass through the save question
 * first. Explanations, retakes, export, printing and drilling are handed out as signals rather
 * than done here.
 */
#include "reports/ui/frmReport.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "content/ReportStore.h"
#include "platform/ui/QtText.h"
#include "reports/ui/AnswerIcons.h"
#include "reports/ui/HeaderSortArrow.h"
#include "reports/ui/HistoryView.h"
#include "reports/ui/ReportListView.h"
#include "reports/ui/ReportStyle.h"
#include "reports/ui/ScoreSummaryPanel.h"
#include "reports/ui/frmRemark.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/CentredIconDelegate.h"
#include "util/ui/CurrentRow.h"
#include "util/ui/HeaderStrip.h"
#include "util/ui/Theme.h"
#include "util/ui/frmQueMsgbox.h"

namespace quarnell {

namespace {

// Columns of the exam-wise list, from 0; the first two are the hidden sort keys.
enum ExamColumn {
    // The two sort-key columns come first and are given width 0 below, so they sort without
    // showing.
    kSortAttempt,
    kSortLevel,
    kQuestionNo,
    kObjective,
    kLevel,
    kAnswer,
    kType,
    kScore,
    kExamColumns
};

// Replaces the window title while the history view is shown.
const QString kHistoryCaption = QStringLiteral("Performance History");
// The type of a question whose sub-answers the list can show on their own.
const QString kCaseStudyType = QStringLiteral("Case Study");

// Each of the eight cells comes from columnText, which numbers from 1. The answer cell also gets
// an icon, a tooltip and the answer's value as an int under Qt::UserRole.
QTreeWidgetItem* addRowOf(ReportListView& list, const ExamRow& row) {
    QStringList cells;
    for (int column = 0; column < kExamColumns; ++column) {
        cells << toQString(row.columnText(column + 1));
    }
    QTreeWidgetItem* item = list.addRow(cells);
    item->setIcon(kAnswer, answerIcon(row.answer));
    item->setToolTip(kAnswer, answerIconText(row.answer));
    item->setData(kAnswer, Qt::UserRole, static_cast<int>(row.answer));
    return item;
}

}  // namespace

frmReport::frmReport(AppState& app, Platform& platform, QWidget* parent)
    : QWidget(parent), app_(app), platform_(platform) {
    setObjectName(QStringLiteral("frmReport"));
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(toQString(app.system.reportCaption()));
    setThemedStyleSheet(*this, reportStyleSheet(objectName()));

    fraOverAll_ = new HistoryView(this);
    // A history row opens that stored result in the exam view.
    connect(fraOverAll_, &HistoryView::rowOpened, this, &frmReport::openHistoryRow);
    // The history sorts itself and is redrawn, using the same passing mark used to fill it.
    connect(fraOverAll_, &HistoryView::headerClicked, this, [this](int column) {
        history_.clickHeader(column);
        fraOverAll_->showRows(history_, app_.product.passing);
    });
    connect(fraOverAll_, &HistoryView::drillRequested, this, [this] {
        // close() returns false when closeEvent refuses, after a wanted save failed. The drill is
        // then not requested.
        if (close()) emit drillRequested();
    });
    views_ = new QStackedWidget(this);
    // Index 0 is the exam view and index 1 is the history view; the show methods switch by widget.
    views_->addWidget(buildExamView());
    views_->addWidget(fraOverAll_);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 16, 24, 16);
    body->addWidget(views_, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(new HeaderStrip(app, platform, this));
    window->addLayout(body, 1);
    window->addWidget(buildButtonBar());

    applyCaptionWording(this);
    // Nothing is listed yet, so updateSaveButton starts Save disabled.
    showExamView();
    updateSaveButton();
}

QWidget* frmReport::buildExamView() {
    fraEach_ = new QWidget(this);
    fraEach_->setObjectName(QStringLiteral("fraEach"));

    label5_ = new QLabel(fraEach_);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setTextFormat(Qt::PlainText);
    setReportRole(label5_, ReportRole::Title);
    // Hidden until setReportTitle gives it text.
    label5_->hide();

    summary_ = new ScoreSummaryPanel(fraEach_);

    lblCaseStudy_ =
        new QLabel(QStringLiteral("You are currently viewing Case Study Report"), fraEach_);
    lblCaseStudy_->setObjectName(QStringLiteral("lblCaseStudy"));
    lblCaseStudy_->hide();
    // The case study label and this button appear only while a case study's sub-answers are
    // listed.
    cmdMainQuestion_ = addButton(QStringLiteral("S&how Full"), "cmdMainQuestion");
    connect(cmdMainQuestion_, &QPushButton::clicked, this, &frmReport::cmdMainQuestion_Click);
    cmdMainQuestion_->hide();
    auto* caseStudyRow = new QHBoxLayout;
    caseStudyRow->addWidget(lblCaseStudy_, 1);
    caseStudyRow->addWidget(cmdMainQuestion_);

    // The widths give the sort-key columns 0, so they stay hidden.
    lvwEach_ = new ReportListView(
        "lvwEach",
        {QStringLiteral("SortAttempt"), QStringLiteral("SortLevel"), QStringLiteral("Q No"),
         QStringLiteral("Objective"), QStringLiteral("Level"), QStringLiteral("Answer"),
         QStringLiteral("Type"), QStringLiteral("Score")},
        {0, 0, 4, 34, 12, 6, 26, 6}, fraEach_);
    lvwEach_->setCentredColumns({kQuestionNo, kAnswer, kScore});
    // The answer column holds only an icon; the delegate centres it in the cell.
    lvwEach_->setItemDelegateForColumn(kAnswer, new CentredIconDelegate(lvwEach_));
    connect(lvwEach_->header(), &QHeaderView::sectionClicked, this,
            &frmReport::lvwEach_ColumnClick);
    // Activating a row opens it just as Explanation does.
    connect(lvwEach_, &QTreeWidget::itemActivated, this, &frmReport::openSelectedQuestion);

    auto* column = new QVBoxLayout(fraEach_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(label5_);
    column->addWidget(summary_);
    column->addLayout(caseStudyRow);
    column->addWidget(lvwEach_, 1);
    return fraEach_;
}

QWidget* frmReport::buildButtonBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("buttonBar"));
    bar->setAttribute(Qt::WA_StyledBackground);

    command1_ = addButton(QStringLiteral("&Explanation"), "Command1");
    connect(command1_, &QPushButton::clicked, this, &frmReport::openSelectedQuestion);
    cmdRemark_ = addButton(QStringLiteral("O&bjectivewise"), "cmdRemark");
    connect(cmdRemark_, &QPushButton::clicked, this, &frmReport::cmdRemark_Click);
    cmdOverAll_ = addButton(QStringLiteral("&Performance History"), "cmdOverAll");
    connect(cmdOverAll_, &QPushButton::clicked, this, &frmReport::cmdOverAll_Click);
    cmdRetakeWrong_ = addButton(QStringLiteral("Retake &wrong and unanswered"), "cmdRetakeWrong");
    connect(cmdRetakeWrong_, &QPushButton::clicked, this,
            [this] { retake(RetakeChoice::WrongAndUnanswered); });
    cmdRetakeMarked_ = addButton(QStringLiteral("Retake &marked"), "cmdRetakeMarked");
    connect(cmdRetakeMarked_, &QPushButton::clicked, this,
            [this] { retake(RetakeChoice::Marked); });
    QPushButton* cmdExportPdf = addButton(QStringLiteral("Export to P&DF"), "cmdExportPdf");
    connect(cmdExportPdf, &QPushButton::clicked, this, [this] {
        // Export and Print both hand out the report text and its title; the last argument is true
        // only for printing.
        emit takeAwayRequested(toQString(report_.reportText()), label5_->text(), false);
    });
    QPushButton* cmdPrint = addButton(QStringLiteral("P&rint"), "cmdPrint");
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        emit takeAwayRequested(toQString(report_.reportText()), label5_->text(), true);
    });
    // Two rows, so the bar keeps to a 1024 pixel screen: the report's views, then what the
    // candidate does with it.
    examButtons_ = new QWidget(bar);
    auto* examRows = new QVBoxLayout(examButtons_);
    examRows->setContentsMargins(0, 0, 0, 0);
    // The first row holds the views of the report, the second what the candidate can do with it.
    for (const auto& buttons : {std::initializer_list<QPushButton*>{command1_, cmdRemark_,
                                                                    cmdOverAll_},
                                {cmdRetakeWrong_, cmdRetakeMarked_, cmdExportPdf, cmdPrint}}) {
        auto* examRow = new QHBoxLayout;
        for (QPushButton* button : buttons) examRow->addWidget(button);
        examRow->addStretch();
        examRows->addLayout(examRow);
    }
    QPushButton* cmdExportCsv = addButton(QStringLiteral("Export History (&CSV)"), "cmdExportCsv");
    connect(cmdExportCsv, &QPushButton::clicked, this, &frmReport::historyExportRequested);

    cmdSave_ = addButton(QStringLiteral("&Save"), "cmdSave");
    setReportRole(cmdSave_, ReportRole::PrimaryButton);
    connect(cmdSave_, &QPushButton::clicked, this, &frmReport::cmdSave_Click);
    cmdDone_ = addButton(QStringLiteral("&OK"), "cmdDone");
    // OK goes through close(), so closeEvent still asks about an unsaved report.
    connect(cmdDone_, &QPushButton::clicked, this, &QWidget::close);

    // Save and OK level with the report's views; the history's export under them.
    auto* closing = new QGridLayout;
    // Save and OK share the top row; the history export spans both columns beneath them.
    closing->addWidget(cmdSave_, 0, 0);
    closing->addWidget(cmdDone_, 0, 1);
    closing->addWidget(cmdExportCsv, 1, 0, 1, 2, Qt::AlignRight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 10, 24, 10);
    row->addWidget(examButtons_, 0, Qt::AlignTop);
    row->addStretch();
    row->addLayout(closing);
    return bar;
}

QPushButton* frmReport::addButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // Without auto-default, no button becomes the window's default on focus.
    button->setAutoDefault(false);
    return button;
}

void frmReport::CurrentReport(std::string_view strXML, bool issaved) {
    // Kept so that cmdMainQuestion_Click can pass the same flag back when it reloads the whole
    // report.
    savedFlag_ = issaved;
    // A result opened from the store is stored already: saving it again would add it twice.
    if (issaved) alreadysaved = true;
    // On failure currentReportXML_ keeps the earlier document. listed_ is then false, which
    // disables Save and both retakes.
    listed_ = report_.CurrentReport(strXML);
    if (listed_) {
        currentReportXML_ = strXML;
    } else {
        platform_.messages.inform(app_.system.message("re2"), app_.strAppTitle, PromptIcon::Error);
    }
    // A whole report replaces any case study view left open.
    caseStudyView_ = false;
    lblCaseStudy_->hide();
    cmdMainQuestion_->hide();
    fillExamList();
    showExamView();
    showScoreSummary();
    updateSaveButton();
    updateRetakeButtons();
}

void frmReport::CaseStudyReport(std::string_view strXML, bool issaved) {
    savedFlag_ = issaved;
    // Only the list changes here. listed_, the summary and the buttons keep the values of the
    // whole report.
    if (!report_.CaseStudyReport(strXML)) {
        platform_.messages.inform(app_.system.message("re2"), app_.strAppTitle, PromptIcon::Error);
    }
    fillExamList();
    showExamView();
}

void frmReport::setOverAllReport() {
    // One load of the store feeds both the history rows and the weak-topic ranking.
    const pugi::xml_document store = ReportStore(app_.dataFolder).loadReportStore();
    history_.addStoredResults(store, app_.product.passing);
    fraOverAll_->showRows(history_, app_.product.passing);
    fraOverAll_->showWeakTopics(WeakTopics(store, app_.contentStore.domQBank()));
    // Once the shown result is stored, this clears saveShown_, so returning to the exam view keeps
    // Save hidden.
    if (alreadysaved) saveShown_ = false;
    showHistoryView();
    setWindowTitle(kHistoryCaption);
}

void frmReport::setReportTitle(const QString& caption) {
    label5_->setText(caption);
    label5_->setVisible(!caption.isEmpty());
}

void frmReport::closeEvent(QCloseEvent* event) {
    // A report the candidate wanted saved but that could not be stored keeps the window open.
    if (hasUnsavedReport() && askToSave() && !storeReport()) {
        event->ignore();
        return;
    }
    // Reset so the next report opened in this window starts unsaved and in the whole-report view.
    alreadysaved = false;
    caseStudyView_ = false;
    QWidget::closeEvent(event);
    // closed is emitted only after the close was accepted.
    emit closed();
}

void frmReport::fillExamList() {
    // The question number in view is remembered, so re-sorting keeps the same question selected.
    const QTreeWidgetItem* current = lvwEach_->currentItem();
    const QString shownQuestion = current ? current->text(kQuestionNo) : QString();
    lvwEach_->clear();
    QTreeWidgetItem* select = nullptr;
    for (const ExamRow& row : report_.rows()) {
        QTreeWidgetItem* item = addRowOf(*lvwEach_, row);
        if (item->text(kQuestionNo) == shownQuestion) select = item;
    }
    // Where that question is gone, the first row is taken. An empty list selects nothing.
    if (!select) select = lvwEach_->topLevelItem(0);
    if (select) setCurrentRow(*lvwEach_, select);
    showSortArrow(*lvwEach_->header(), report_.sortArrow());
    lvwEach_->fitToRows();
}

void frmReport::showScoreSummary() {
    // Both the summary and its labels use the product's passing mark.
    const FixedPercent passing = app_.product.passing;
    summary_->showSummary(report_.summary(passing), report_.scoreLabels(passing));
}

void frmReport::showExamView() {
    views_->setCurrentWidget(fraEach_);
    // Focus given to the window goes to the list in view.
    setFocusProxy(lvwEach_);
    examButtons_->show();
    // Save shows according to saveShown_; the history view always hides it.
    cmdSave_->setVisible(saveShown_);
}

void frmReport::showHistoryView() {
    views_->setCurrentWidget(fraOverAll_);
    setFocusProxy(fraOverAll_->lvwOverall());
    examButtons_->hide();
    cmdSave_->hide();
    // Focus is set explicitly as well, because the proxy only redirects focus given later.
    fraOverAll_->lvwOverall()->setFocus();
}

void frmReport::updateSaveButton() { cmdSave_->setEnabled(hasUnsavedReport()); }

void frmReport::updateRetakeButtons() {
    // A retake is offered only for a listed report whose stored XML yields a non-empty selection
    // for that choice. Each choice parses the document again.
    const auto offers = [this](RetakeChoice choice) {
        if (!listed_) return false;
        const std::optional<RetakeSelection> selection =
            RetakeSelection::from(currentReportXML_, choice);
        return selection && !selection->empty();
    };
    cmdRetakeWrong_->setEnabled(offers(RetakeChoice::WrongAndUnanswered));
    cmdRetakeMarked_->setEnabled(offers(RetakeChoice::Marked));
}

// The report goes first, through its save question, so the retake takes its place.
void frmReport::retake(RetakeChoice choice) {
    // Copied before close(). If the close is refused because a wanted save failed, no retake is
    // requested.
    const QString document = toQString(currentReportXML_);
    if (!close()) return;
    emit retakeRequested(document, choice);
}

// A report counts as unsaved only while it is listed and not yet stored or opened from the store.
bool frmReport::hasUnsavedReport() const { return listed_ && !alreadysaved; }

bool frmReport::storeReport() {
    // A failed save, and a damaged store kept aside, each get their own message. The menus learn
    // of a change only when the result says so.
    const SaveResult result = ReportStore(app_.dataFolder).saveTestResult(report_.reportText());
    if (result.outcome != SaveOutcome::Saved) {
        platform_.messages.inform(result.message(), app_.strAppTitle, PromptIcon::Error);
    }
    if (result.damagedStoreKeptAs) {
        platform_.messages.inform(damagedStoreNotice(*result.damagedStoreKeptAs), app_.strAppTitle,
                                  PromptIcon::Information);
    }
    if (result.enableReportMenus) emit reportsChanged();
    const bool saved = result.outcome == SaveOutcome::Saved;
    // Only a real save marks the report stored; after a failure Save stays enabled for another
    // try.
    if (saved) alreadysaved = true;
    updateSaveButton();
    return saved;
}

bool frmReport::askToSave() {
    // Preset to no, so anything but kReplyYes left in iReply after the question counts as no.
    iReply = kReplyNo;
    frmQueMsgbox question(app_, platform_, this);
    question.SetParent(*this, app_.system.message("rc2"));
    question.exec();
    return iReply == kReplyYes;
}

void frmReport::lvwEach_ColumnClick(int column) {
    // Shifts Qt's 0-based section to the report's 1-based column numbering.
    report_.clickHeader(column + 1);
    fillExamList();
}

void frmReport::openSelectedQuestion() {
    const QTreeWidgetItem* item = lvwEach_->currentItem();
    if (!item) return;
    // A case study row does not open a question. It lists that question's sub-answers from the
    // same document.
    if (item->text(kType) == kCaseStudyType) {
        lblCaseStudy_->show();
        cmdMainQuestion_->show();
        caseStudyView_ = true;
        CaseStudyReport(currentReportXML_, false);
        return;
    }
    // The question number is sent as an int; QString::toInt gives 0 for text that is not a number.
    emit reviewRequested(toQString(currentReportXML_), item->text(kQuestionNo).toInt(),
                         caseStudyView_);
}

void frmReport::cmdMainQuestion_Click() {
    // Rebuilds the whole report from the report's own text, refilling the list, the summary and
    // the buttons.
    CurrentReport(report_.reportText(), savedFlag_);
    cmdMainQuestion_->hide();
    lblCaseStudy_->hide();
    caseStudyView_ = false;
}

void frmReport::cmdSave_Click() {
    // Save does nothing when the report is already stored or nothing is listed.
    if (hasUnsavedReport()) storeReport();
}

void frmReport::cmdOverAll_Click() {
    // A report the candidate wanted saved but that could not be stored stays in view.
    if (hasUnsavedReport() && askToSave() && !storeReport()) return;
    setOverAllReport();
}

void frmReport::cmdRemark_Click() {
    // A local dialog: exec blocks until it closes, and it is destroyed on return.
    frmRemark remark(app_, platform_, this);
    remark.setWindowTitle(toQString(app_.strAppTitle) + QStringLiteral(" - ") +
                          remark.windowTitle());
    remark.setTitle(label5_->text());
    remark.GenerateGraph(report_.objectiveTotals(), m_iMaxMarks(), m_iMyMarks(), report_.studied());
    remark.exec();
}

void frmReport::openHistoryRow(int index) {
    caseStudyView_ = false;
    const std::vector<HistoryRow>& rows = history_.rows();
    // An index outside the history's rows opens nothing.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
    const HistoryRow& row = rows[static_cast<size_t>(index)];
    const std::string text(PerformanceHistory::resultOfKey(row.key));
    setWindowTitle(toQString(row.examType));
    setReportTitle(toQString(row.examType) + QStringLiteral(" Report"));
    // Opened as saved, so alreadysaved is set and closing asks no save question.
    CurrentReport(text, true);
    // Focus moves to the question list, since the history list that had it is no longer in view.
    lvwEach_->setFocus();
}

}  // namespace quarnell
