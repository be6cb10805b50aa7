/*
 * Builds a modal dialog with a header strip, an optional title, the score summary card, and an
 * objectives list split beside its chart, over an OK bar. GenerateGraph builds the ObjectiveReport
 * held in report_ and fills the summary, the list and the chart from it. A header click re-sorts
 * that report and refills the list alone. Until GenerateGraph has run report_ is empty, and header
 * clicks do nothing.
 */
#include "reports/ui/frmRemark.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include "platform/ui/QtText.h"
#include "reports/ui/HeaderSortArrow.h"
#include "reports/ui/ObjectiveChart.h"
#include "reports/ui/ReportListView.h"
#include "reports/ui/ReportStyle.h"
#include "reports/ui/ScoreSummaryPanel.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/HeaderStrip.h"
#include "util/ui/ProgramIcon.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// These columns number from 0 in the list, while ObjectiveRow::columnText numbers them from 1.
enum ObjectiveColumn { kObjective, kYourScore, kMaximumScore, kPercentage, kResult };

// The list with whole objective names and the chart beside it, where the screen has room.
constexpr QSize kLeastSize(1000, 600);

// Copies the row's columns 1 to 5 into cells 0 to 4. The result cell is then drawn bold in the
// verdict's colour.
void addRowOf(ReportListView& list, const ObjectiveRow& row) {
    QStringList cells;
    for (int column = 1; column <= 5; ++column) cells << toQString(row.columnText(column));
    QTreeWidgetItem* item = list.addRow(cells);
    item->setForeground(kResult, QColor::fromRgb(static_cast<QRgb>(colourOf(row.result))));
    QFont bold = item->font(kResult);
    bold.setBold(true);
    item->setFont(kResult, bold);
}

}  // namespace

frmRemark::frmRemark(AppState& app, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      app_(app) {
    setObjectName(QStringLiteral("frmRemark"));
    setWindowTitle(toQString(kCaption));
    setProgramIcon(*this, app.folder);
    // Modal, so the exam-wise window stays blocked while this one is open.
    setModal(true);
    setThemedStyleSheet(*this, reportStyleSheet(objectName()));

    auto* header = new HeaderStrip(app.folder.resolve(kInfoHeaderPath).string(),
                                   app.product.largeHeader, platform.shell, this);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("Label4"));
    title_->setTextFormat(Qt::PlainText);
    setReportRole(title_, ReportRole::Title);
    title_->hide();

    summary_ = new ScoreSummaryPanel(this);

    list_ = new ReportListView(
        "lvwTopicWise",
        {QStringLiteral("Objective"), QStringLiteral("Your Score"), QStringLiteral("Maximum Score"),
         QStringLiteral("Percentage"), QStringLiteral("Result")},
        {60, 8, 8, 8, 8}, this);
    list_->setCentredColumns({kYourScore, kMaximumScore, kPercentage, kResult});
    // Qt passes the clicked section from 0; the handler shifts it to the report's numbering.
    connect(list_->header(), &QHeaderView::sectionClicked, this,
            &frmRemark::lvwTopicWise_ColumnClick);

    chart_ = new ObjectiveChart(this);
    // The list and the chart share the width the list's cells leave in equal parts.
    QSplitter* split = listBesideChart(this, list_, chart_, 1, 1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 16, 22, 16);
    body->setSpacing(12);
    body->addWidget(title_);
    body->addWidget(summary_);
    body->addWidget(split, 1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(header);
    window->addLayout(body, 1);
    window->addWidget(buildButtonBar());

    applyCaptionWording(this);
    fitToScreen(*this, {80, 85}, kLeastSize);
}

QWidget* frmRemark::buildButtonBar() {
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    setReportRole(ok, ReportRole::PrimaryButton);
    // OK only accepts; the dialog holds nothing to save.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("buttonBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(22, 10, 22, 10);
    row->addStretch();
    row->addWidget(ok);
    return bar;
}

void frmRemark::GenerateGraph(std::vector<ObjectiveTotal> objectives, int16_t maxMarks,
                              int16_t myMarks, bool studied) {
    // emplace replaces any earlier report. The passing mark comes from the product, not from the
    // caller.
    report_.emplace(std::move(objectives), maxMarks, myMarks, app_.product.passing, studied);
    showObjectiveSummary();
    fillObjectiveList();
    // The chart is filled only here, so a later header click re-sorts the list but leaves the
    // chart's rows as they were.
    chart_->setRows(report_->rows());
}

void frmRemark::setTitle(const QString& caption) {
    title_->setText(caption);
    // An empty caption hides the title, so no blank line is left above the summary.
    title_->setVisible(!caption.isEmpty());
}

void frmRemark::showObjectiveSummary() {
    summary_->showSummary(report_->summary(), report_->scoreLabels());
}

void frmRemark::fillObjectiveList() {
    // The list is cleared and rebuilt in the report's current sort order, with the sort arrow set
    // to match.
    list_->clear();
    for (const ObjectiveRow& row : report_->rows()) addRowOf(*list_, row);
    showSortArrow(*list_->header(), report_->sortArrow());
    list_->fitToRows();
}

void frmRemark::lvwTopicWise_ColumnClick(int column) {
    // A header click before GenerateGraph has no report to sort.
    if (!report_) return;
    // Shifts Qt's 0-based section to the report's 1-based column, e.g. section 2, Maximum Score,
    // becomes column 3.
    report_->clickHeader(column + 1);
    fillObjectiveList();
}

}  // namespace quarnell
