/*
 * Builds the performance-history page: a report list beside a column that holds the score chart,
 * the weak-topic chart and a drill button, with a hint underneath. Each list row stores the index
 * of its result in the history's saved rows, so opening a row reports that index whatever order
 * the list shows. Header clicks go out as 1-based column numbers. showRows rebuilds the list and
 * the score chart from a PerformanceHistory, and showWeakTopics refreshes the weak-topic chart and
 * the drill button.
 */
#include "reports/ui/HistoryView.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include "platform/ui/QtText.h"
#include "reports/ui/HeaderSortArrow.h"
#include "reports/ui/HistoryChart.h"
#include "reports/ui/ReportListView.h"
#include "reports/ui/ReportStyle.h"
#include "reports/ui/WeakTopicChart.h"

namespace quarnell {

namespace {

// These are the list columns in display order, 0 to 6. The kReportNo cell also carries the row's
// index under Qt::UserRole.
enum HistoryColumn {
    kReportNo,
    kExamType,
    kTotalQuestions,
    kAttempted,
    kCorrect,
    kMarks,
    kRemarks
};

// Asks the row for column kRemarks + 1, that is 7, which is the same 1-based numbering that header
// clicks are sent out in.
QString remarkOf(const HistoryRow& row) { return toQString(row.columnText(kRemarks + 1)); }

QTreeWidgetItem* addRowOf(ReportListView& list, const HistoryRow& row, int index) {
    QTreeWidgetItem* item = list.addRow(
        {QString::number(row.reportNo), toQString(row.examType), toQString(row.totalQuestions),
         toQString(row.attempted), toQString(row.correct), toQString(row.marks), remarkOf(row)});
    // The index is the row's position in history.rows(), not its place in the list, so it stays
    // correct after the list is sorted again.
    item->setData(kReportNo, Qt::UserRole, index);
    // Rows without a verdict keep the list's own colour and weight in the Remarks cell.
    if (row.verdict) {
        item->setForeground(kRemarks, QColor::fromRgb(static_cast<QRgb>(colourOf(*row.verdict))));
        QFont bold = item->font(kRemarks);
        bold.setBold(true);
        item->setFont(kRemarks, bold);
    }
    return item;
}

}  // namespace

HistoryView::HistoryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraOverAll"));

    auto* title = new QLabel(QStringLiteral("Performance History"), this);
    title->setObjectName(QStringLiteral("Label1"));
    setReportRole(title, ReportRole::Title);

    list_ = new ReportListView(
        "lvwOverall",
        {QStringLiteral("Report No."), QStringLiteral("Exam type"),
         QStringLiteral("Total Questions"), QStringLiteral("Attempted"), QStringLiteral("Correct"),
         QStringLiteral("Marks"), QStringLiteral("Remarks")},
        {4, 30, 8, 8, 8, 10, 8}, this);
    list_->setCentredColumns({kReportNo, kTotalQuestions, kAttempted, kCorrect, kMarks, kRemarks});
    // itemActivated is the signal Qt raises for the double click or Enter that the hint below
    // describes.
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        emit rowOpened(item->data(kReportNo, Qt::UserRole).toInt());
    });
    // Qt counts sections from 0 but this signal is 1-based, so a click on "Report No." sends 1.
    connect(list_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit headerClicked(column + 1); });

    chart_ = new HistoryChart(this);
    weakTopics_ = new WeakTopicChart(this);
    cmdDrill_ = new QPushButton(QStringLiteral("Dr&ill these"), this);
    cmdDrill_->setObjectName(QStringLiteral("cmdDrill"));
    cmdDrill_->setAutoDefault(false);
    cmdDrill_->setToolTip(
        QStringLiteral("A quiz of the questions of the weakest three topics that "
                       "you got wrong or have not seen yet."));
    connect(cmdDrill_, &QPushButton::clicked, this, &HistoryView::drillRequested);
    auto* charts = new QWidget(this);
    auto* chartColumn = new QVBoxLayout(charts);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    // The score chart gets three parts of the column's height to the weak-topic chart's two. The
    // button takes only its own height and sits at the right.
    chartColumn->addWidget(chart_, 3);
    chartColumn->addWidget(weakTopics_, 2);
    chartColumn->addWidget(cmdDrill_, 0, Qt::AlignRight);
    // Width left over after the list and the chart have what they need is split 11 to 9 between
    // them.
    QSplitter* split = listBesideChart(this, list_, charts, 11, 9);

    auto* hint = new QLabel(QStringLiteral("Double-click a report, or select it and press Enter, "
                                           "to see it question by question."),
                            this);
    hint->setObjectName(QStringLiteral("lblOpenHint"));
    setReportRole(hint, ReportRole::Hint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(title);
    column->addWidget(split, 1);
    column->addWidget(hint);
}

void HistoryView::showRows(const PerformanceHistory& history, FixedPercent passing) {
    // The row in view stays current when the rows are listed again in another order.
    const QTreeWidgetItem* current = list_->currentItem();
    // When nothing is current, shown is 0, so the first saved row becomes current after the
    // refill.
    const int shown = current ? current->data(kReportNo, Qt::UserRole).toInt() : 0;
    list_->clear();
    const std::vector<HistoryRow>& rows = history.rows();
    // listOrder gives positions into rows in listing order; for example {2, 0, 1} lists the third
    // saved result first.
    for (const size_t position : history.listOrder()) {
        QTreeWidgetItem* item = addRowOf(*list_, rows[position], static_cast<int>(position));
        if (static_cast<int>(position) == shown) list_->setCurrentItem(item);
    }
    showSortArrow(*list_->header(), history.sortArrow());
    // Sizing comes only after every row is in, because column widths follow the widest cells.
    list_->fitToRows();
    // The chart receives the rows in saved order, not in listed order.
    chart_->setHistory(rows, passing);
}

void HistoryView::showWeakTopics(const WeakTopics& weak) {
    weakTopics_->setRanking(weak.ranking(), weak.drilledTopics().size());
    // The button is enabled only when drillItems(1) yields at least one item.
    cmdDrill_->setEnabled(!weak.drillItems(1).empty());
}

}  // namespace quarnell
