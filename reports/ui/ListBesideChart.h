#pragma once

#include <QSplitter>

namespace quarnell {

class ReportListView;

// A list on the left and its chart on the right. The list gets the width its cells need where the
// room allows it and the chart keeps at least its least width; what is left over is shared in the
// ratio listShare : chartShare. With less room the list keeps its whole headers and the chart
// takes the rest; with less still the list scrolls sideways. Once the candidate drags the handle,
// the split stays as they left it.
class ListBesideChart : public QSplitter {
    Q_OBJECT

  public:
    ListBesideChart(ReportListView* list, QWidget* chart, int listShare, int chartShare,
                    QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void shareOut();

    ReportListView* list_;
    QWidget* chart_;
    int listShare_;
    int chartShare_;
    bool movedByHand_ = false;
};

}  // namespace quarnell
