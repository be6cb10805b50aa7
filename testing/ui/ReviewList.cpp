/*
 * Shows the review list of a test run: a row with a note and three count badges above a tree list
 * of question rows. fill rebuilds the rows from ReviewRow values the caller has already ordered.
 * It keeps each question number in column 0's user data and makes the first row current. Header
 * clicks become headerClicked with a 1-based column, and row activation becomes questionChosen. An
 * event filter on the list's viewport recomputes the proportional column widths on every resize.
 */
#include "testing/ui/ReviewList.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "platform/ui/QtText.h"
#include "testing/ReviewColumns.h"
#include "util/ui/CentredIconDelegate.h"
#include "util/ui/CurrentRow.h"
#include "util/ui/StateIcon.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

namespace column = review_column;

// Pixel size of the tick and ring icons; the list's icon size uses the same value, so it shows
// them at the size they were made.
constexpr int kIconSize = 20;

// Columns count from 1 in the list's design, from 0 in the view.
int viewColumn(int column) { return column - 1; }

QString listStyleSheet() {
    return QStringLiteral(
        "#fraReview { background: {card}; border: 1px solid {border}; border-radius: 8px; }"
        "#Label8 { color: {heading}; font-size: {pt:10}; font-style: italic; }"
        "#lblTotal, #lblAttempt, #lblMark { background: {window}; color: {emphasis};"
        "  font-weight: bold; border-radius: 11px; padding: 4px 14px; }"
        "#lvwReview { border: 1px solid {border}; border-radius: 4px;"
        "  alternate-background-color: {tint}; font-size: {pt:10}; }"
        "#lvwReview::item { padding: 5px 2px; }"
        "#lvwReview::item:selected { background: {strip}; color: {onStrip}; }"
        "#lvwReview QHeaderView::section { background: {strip}; color: {onStrip};"
        "  font-weight: bold; border: none; border-right: 1px solid {stripHover};"
        "  padding: 6px 8px; }");
}

// Makes an empty count label; fill later gives it text, and its object name picks up the rounded
// badge rule of listStyleSheet.
QLabel* countLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

ReviewList::ReviewList(QWidget* parent)
    : QFrame(parent),
      yesIcon_(stateIcon(StateMark::Tick, kIconSize)),
      noIcon_(stateIcon(StateMark::Ring, kIconSize)) {
    setObjectName(QStringLiteral("fraReview"));
    setThemedStyleSheet(*this, listStyleSheet());

    auto* label8 =
        new QLabel(QStringLiteral("Please double Click on any question to go back"), this);
    label8->setObjectName(QStringLiteral("Label8"));

    lvwReview_ = new QTreeWidget(this);
    lvwReview_->setObjectName(QStringLiteral("lvwReview"));
    // The header labels must stay in the same 1-based order as the review_column constants, since
    // fill and setColumnWidths address columns by those constants.
    lvwReview_->setColumnCount(column::kCount);
    lvwReview_->setHeaderLabels({QStringLiteral("Sort Mark"), QStringLiteral("Sort Attempt"),
                                 QStringLiteral("Marked"), QStringLiteral("Q No"),
                                 QStringLiteral("Topic"), QStringLiteral("Attempted"),
                                 QStringLiteral("Type")});
    lvwReview_->setRootIsDecorated(false);
    lvwReview_->setUniformRowHeights(true);
    lvwReview_->setAlternatingRowColors(true);
    // Sorting stays off in the view because the session decides the row order; a header click is
    // only passed on as a signal.
    lvwReview_->setSortingEnabled(false);
    lvwReview_->setIconSize(QSize(kIconSize, kIconSize));
    lvwReview_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwReview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Marked and Attempted columns show only icons, so they get a delegate that centres the
    // icon, and a centred header.
    for (const int column : {column::kMarked, column::kAttempted}) {
        lvwReview_->setItemDelegateForColumn(viewColumn(column),
                                             new CentredIconDelegate(lvwReview_));
        lvwReview_->headerItem()->setTextAlignment(viewColumn(column), Qt::AlignCenter);
    }
    lvwReview_->headerItem()->setTextAlignment(viewColumn(column::kQuestionNo), Qt::AlignCenter);
    QHeaderView* header = lvwReview_->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Header sections count from 0, while the signal uses the list's 1-based columns, so a click
    // on section 4 emits headerClicked(5).
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int section) { emit headerClicked(section + 1); });
    // itemActivated covers the double click the note asks for as well as the Enter key.
    connect(lvwReview_, &QTreeWidget::itemActivated, this, &ReviewList::chooseRow);
    // The filter watches the viewport rather than the list because the widths are shares of the
    // viewport's width, which leaves out the vertical scroll bar.
    lvwReview_->viewport()->installEventFilter(this);

    lblTotal_ = countLabel("lblTotal", this);
    lblAttempt_ = countLabel("lblAttempt", this);
    lblMark_ = countLabel("lblMark", this);
    auto* counts = new QHBoxLayout;
    counts->setSpacing(10);
    counts->addWidget(label8, 1);
    counts->addWidget(lblTotal_);
    counts->addWidget(lblAttempt_);
    counts->addWidget(lblMark_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(12);
    column->addLayout(counts);
    column->addWidget(lvwReview_, 1);
    // Sets the widths once at build time; the viewport may not have its final size yet, which the
    // resize filter then corrects.
    setColumnWidths();
}

void ReviewList::fill(const std::vector<ReviewRow>& rows, const ReviewCounts& counts) {
    // clear deletes every old item, so no row from an earlier fill remains.
    lvwReview_->clear();
    for (const ReviewRow& row : rows) {
        auto* item = new QTreeWidgetItem(lvwReview_);
        for (int column = 1; column <= column::kCount; ++column) {
            item->setText(viewColumn(column), toQString(row.columnText(column)));
        }
        item->setIcon(viewColumn(column::kMarked), iconFor(row.marked));
        item->setIcon(viewColumn(column::kAttempted), iconFor(row.attempted));
        item->setTextAlignment(viewColumn(column::kQuestionNo), Qt::AlignCenter);
        // The question number goes in the user data of column 0, a hidden column, so chooseRow
        // reads it back whatever the shown texts say.
        item->setData(0, Qt::UserRole, row.questionNo);
    }
    // With no rows there is nothing to make current, and the current row stays empty.
    if (lvwReview_->topLevelItemCount() > 0)
        setCurrentRow(*lvwReview_, lvwReview_->topLevelItem(0));
    lblTotal_->setText(toQString(counts.totalText()));
    lblAttempt_->setText(toQString(counts.attemptedText()));
    lblMark_->setText(toQString(counts.markedText()));
}

bool ReviewList::eventFilter(QObject* watched, QEvent* event) {
    // Returning the base result lets the viewport still handle the resize itself.
    if (watched == lvwReview_->viewport() && event->type() == QEvent::Resize) setColumnWidths();
    return QFrame::eventFilter(watched, event);
}

// The sort keys take no room; the topic takes half of the list, the type a fifth, the rest a
// tenth each.
void ReviewList::setColumnWidths() {
    const int width = lvwReview_->viewport()->width();
    for (const int column : {column::kSortMark, column::kSortAttempt})
        lvwReview_->setColumnHidden(viewColumn(column), true);
    for (const int column : {column::kMarked, column::kQuestionNo, column::kAttempted}) {
        lvwReview_->setColumnWidth(viewColumn(column), width / 10);
    }
    lvwReview_->setColumnWidth(viewColumn(column::kTopic), width / 2);
    // The type column takes what the others leave, so rounding leaves no gap. For a width of 733
    // the three tenths are 73 each and the topic 366, so the type gets 733 − 219 − 366 = 148.
    lvwReview_->setColumnWidth(viewColumn(column::kType), width - 3 * (width / 10) - width / 2);
}

void ReviewList::chooseRow(QTreeWidgetItem* row) {
    // A null item is ignored; otherwise the stored number is read back with toInt.
    if (row) emit questionChosen(row->data(0, Qt::UserRole).toInt());
}

const QIcon& ReviewList::iconFor(ReviewIcon icon) const {
    // Any value other than Yes shows the ring icon.
    return icon == ReviewIcon::Yes ? yesIcon_ : noIcon_;
}

}  // namespace quarnell
