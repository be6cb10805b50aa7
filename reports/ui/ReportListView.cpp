/*
 * Turns a QTreeWidget into a flat, read-only, single-selection table and sets every column width
 * itself. Widths are measured from the bold header text and from the cell text, plus padding and
 * room for icons. fitColumns picks the widest set of widths that fits the viewport: cells first,
 * then headers with arrow room, then bare headers. It then shares any spare pixels out by the
 * column shares. sizeHint and wholeHeadersWidth report the same measurements plus the frame and
 * scroll bar, so a containing splitter can size the list. resizeEvent and fitToRows both run the
 * fit again.
 */
#include "reports/ui/ReportListView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The side padding of headers and cells (see the style sheet) and the frame around the list. A
// header that has the room keeps some more for the sort arrow at its right end.
constexpr int kHeaderPadding = 2 * 8 + 6;
// Added to a header's width when the sort arrow has to fit beside the text.
constexpr int kArrowRoom = 14;
constexpr int kCellPadding = 2 * 2 + 12;
constexpr int kListFrame = 4;

QString listStyleSheet() {
    return QStringLiteral(
        "QTreeWidget { background: {card}; alternate-background-color: {tint};"
        "  border: 1px solid {border}; border-radius: 6px; }"
        "QTreeWidget::item { padding: 4px 2px; }"
        "QTreeWidget::item:selected { background: {strip}; color: {onStrip}; }"
        "QHeaderView::section { background: {headerSection}; color: {heading}; font-weight: bold;"
        "  padding: 6px 8px; border: none; border-right: 1px solid {border};"
        "  border-bottom: 1px solid {fieldBorder}; }"
        "QHeaderView::up-arrow, QHeaderView::down-arrow { subcontrol-origin: margin;"
        "  subcontrol-position: center right; width: 9px; height: 9px; right: 4px; }"
        "QHeaderView::section:hover { background: {headerHover}; }"
        "QScrollBar:vertical { background: {tint}; width: 11px; margin: 0; }"
        "QScrollBar::handle:vertical { background: {scrollHandle}; border-radius: 4px;"
        "  min-height: 28px; margin: 2px; }"
        "QScrollBar::handle:vertical:hover { background: {scrollHover}; }"
        "QScrollBar:horizontal { background: {tint}; height: 11px; margin: 0; }"
        "QScrollBar::handle:horizontal { background: {scrollHandle}; border-radius: 4px;"
        "  min-width: 28px; margin: 2px; }"
        "QScrollBar::handle:horizontal:hover { background: {scrollHover}; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
}

// A column shows only if its share is above 0; columns past the end of the share list are hidden
// too. For example, shares {4, 0} show column 0 and hide columns 1 and 2.
bool isShown(const std::vector<int>& shares, int column) {
    return static_cast<size_t>(column) < shares.size() && shares[static_cast<size_t>(column)] > 0;
}

}  // namespace

ReportListView::ReportListView(const char* objectName, const QStringList& headers,
                               std::vector<int> columnShares, QWidget* parent)
    : QTreeWidget(parent), shares_(std::move(columnShares)) {
    setObjectName(QLatin1String(objectName));
    setColumnCount(static_cast<int>(headers.size()));
    setHeaderLabels(headers);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A list narrower than its headers scrolls sideways rather than cutting headers short.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSortingEnabled(false);  // the reports sort their own rows, by their own rules
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Sections are fixed, so the user cannot drag column edges and widths are set only by
    // fitColumns.
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < columnCount(); ++column) {
        // Hidden columns still hold data, such as a sort key, but take no width because their
        // measured widths are 0.
        setColumnHidden(column, !isShown(shares_, column));
    }
    setThemedStyleSheet(*this, listStyleSheet());
}

void ReportListView::setCentredColumns(const std::vector<int>& columns) {
    centred_ = columns;
    // Only the header is realigned here. Rows get the alignment when addRow creates them, so rows
    // added before this call are not centred.
    for (const int column : centred_) headerItem()->setTextAlignment(column, Qt::AlignCenter);
}

QTreeWidgetItem* ReportListView::addRow(const QStringList& cells) {
    auto* item = new QTreeWidgetItem(cells);
    for (const int column : centred_) item->setTextAlignment(column, Qt::AlignCenter);
    addTopLevelItem(item);
    return item;
}

void ReportListView::fitToRows() {
    // updateGeometry tells the layout around the list that sizeHint has changed with the new rows.
    updateGeometry();
    fitColumns();
}

QSize ReportListView::sizeHint() const {
    const std::vector<int> widths = cellWidths();
    // The width is counted from the cells; the height is the tree widget's own.
    return {std::accumulate(widths.begin(), widths.end(), 0) + frameAround(),
            QTreeWidget::sizeHint().height()};
}

int ReportListView::wholeHeadersWidth() const {
    // No arrow room is included, so this is the least width at which every header's text is shown
    // whole.
    const std::vector<int> widths = headerWidths(0);
    return std::accumulate(widths.begin(), widths.end(), 0) + frameAround();
}

void ReportListView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    fitColumns();
}

std::vector<int> ReportListView::headerWidths(int arrowRoom) const {
    // Headers are drawn bold.
    QFont bold = header()->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    std::vector<int> widths;
    for (int column = 0; column < columnCount(); ++column) {
        // Hidden columns count as 0, so any sum over the vector adds only the shown columns.
        widths.push_back(isShown(shares_, column)
                             ? metrics.horizontalAdvance(headerItem()->text(column)) +
                                   kHeaderPadding + arrowRoom
                             : 0);
    }
    return widths;
}

std::vector<int> ReportListView::cellWidths() const {
    // Starting from the header widths with arrow room keeps every shown column at least as wide as
    // its header plus its arrow.
    std::vector<int> widths = headerWidths(kArrowRoom);
    const QFontMetrics metrics(font());
    const int iconWidth = iconSize().isValid()
                              ? iconSize().width()
                              : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        for (int column = 0; column < columnCount(); ++column) {
            if (!isShown(shares_, column)) continue;
            // A cell with an icon adds the icon's width plus a 4-pixel gap.
            const int picture = item->icon(column).isNull() ? 0 : iconWidth + 4;
            const int width =
                metrics.horizontalAdvance(item->text(column)) + picture + kCellPadding;
            int& widest = widths[static_cast<size_t>(column)];
            widest = std::max(widest, width);
        }
    }
    return widths;
}

int ReportListView::frameAround() const {
    // The vertical scroll bar's width is counted whether or not the bar is showing.
    return kListFrame + verticalScrollBar()->sizeHint().width();
}

void ReportListView::fitColumns() {
    const int total = std::accumulate(shares_.begin(), shares_.end(), 0);
    // When the shares total 0 or less there is nothing to share out, so the widths are left as
    // they are; this also prevents the division by total below.
    if (total <= 0) return;
    const int available = viewport()->width();
    // Whole cells when they fit; otherwise whole headers with room for their arrows, or at
    // least whole headers, and the longest cells are shortened.
    std::vector<int> widths = cellWidths();
    // Moves to the next narrower set only while the current set overflows. If bare headers still
    // overflow, they are used anyway and the list scrolls sideways.
    for (const int arrowRoom : {kArrowRoom, 0}) {
        if (std::accumulate(widths.begin(), widths.end(), 0) <= available) break;
        widths = headerWidths(arrowRoom);
    }
    // Spare is 0 once the widths overflow, so no column grows past its measured width.
    const int spare = std::max(0, available - std::accumulate(widths.begin(), widths.end(), 0));
    int used = 0;
    int lastShown = -1;
    for (int column = 0; column < columnCount(); ++column) {
        if (!isShown(shares_, column)) continue;
        // For example, widths {100, 200}, shares {1, 3} and 341 available give a spare of 41, so
        // the columns become 100 + 10 and 200 + 30, using 340.
        const int width = widths[static_cast<size_t>(column)] +
                          spare * shares_[static_cast<size_t>(column)] / total;
        setColumnWidth(column, width);
        used += width;
        lastShown = column;
    }
    // The rounding remainder goes to the last column, so the columns fill the list exactly.
    if (lastShown >= 0 && used < available) {
        // In the example above, the last column gets the leftover 1 pixel and ends at 231.
        setColumnWidth(lastShown, columnWidth(lastShown) + available - used);
    }
}

}  // namespace quarnell
