#pragma once

#include <QWidget>
#include <vector>

#include "content/ProductDescriptor.h"
#include "reports/PerformanceHistory.h"
#include "reports/WeakTopics.h"

class QLabel;
class QPushButton;

namespace quarnell {

class HistoryChart;
class WeakTopicChart;
class ReportListView;

// The performance-history view of the report window (`fraOverAll`): the title `Label1`, the list
// `lvwOverall` of every saved result with its verdict in green or red, and beside it the chart
// of the scores over time. A double click on a row, or Enter, opens that result.
class HistoryView : public QWidget {
    Q_OBJECT

  public:
    explicit HistoryView(QWidget* parent = nullptr);

    // Lists the history's rows in its list order under its sort arrow, and charts them in the
    // order they were saved.
    void showRows(const PerformanceHistory& history, FixedPercent passing);

    // The topics ranked weakest first, and whether there is anything to drill.
    void showWeakTopics(const WeakTopics& weak);

    ReportListView* lvwOverall() const { return list_; }

  signals:
    // "Drill these": a quiz of the weakest topics.
    void drillRequested();
    // The candidate opens the row at this index of the history's rows.
    void rowOpened(int index);
    // A click on the header of list column 1..7.
    void headerClicked(int column);

  private:
    ReportListView* list_;
    HistoryChart* chart_;
    WeakTopicChart* weakTopics_;
    QPushButton* cmdDrill_;
};

}  // namespace quarnell
