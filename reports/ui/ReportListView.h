#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <vector>

namespace quarnell {

// A report-style list view: rows of cells under clickable column headers, whole rows selected.
// Every column is as wide as its widest cell when the list has room for that, and never narrower
// than its header; the room left over is shared out by the columns' shares, so the columns stay
// proportional at any window size. A share of 0 keeps a column (a hidden sort key) out of sight.
class ReportListView : public QTreeWidget {
    Q_OBJECT

  public:
    ReportListView(const char* objectName, const QStringList& headers,
                   std::vector<int> columnShares, QWidget* parent = nullptr);

    // Columns whose header and cells sit in the middle (numbers, pictures, verdicts).
    void setCentredColumns(const std::vector<int>& columns);
    // Adds a row with these cells at the end of the list.
    QTreeWidgetItem* addRow(const QStringList& cells);
    // Sizes the columns to the rows now listed; the windows call it after filling the list.
    void fitToRows();

    // As wide as the widest cells need.
    QSize sizeHint() const override;
    // The width that shows every header whole.
    int wholeHeadersWidth() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Each shown header's width: its bold text, its padding and the room given for an arrow.
    std::vector<int> headerWidths(int arrowRoom) const;
    std::vector<int> cellWidths() const;
    int frameAround() const;
    void fitColumns();

    std::vector<int> shares_;
    std::vector<int> centred_;
};

}  // namespace quarnell
