#include "reports/ui/ListBesideChart.h"

#include <QEvent>
#include <algorithm>

#include "reports/ui/ReportListView.h"

namespace quarnell {

ListBesideChart::ListBesideChart(ReportListView* list, QWidget* chart, int listShare,
                                 int chartShare, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent),
      list_(list),
      chart_(chart),
      listShare_(listShare),
      chartShare_(chartShare) {
    setChildrenCollapsible(false);
    addWidget(list);
    addWidget(chart);
    connect(this, &QSplitter::splitterMoved, this, [this] { movedByHand_ = true; });
}

void ListBesideChart::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    shareOut();
}

// The list's rows change its wish: the split follows.
bool ListBesideChart::event(QEvent* event) {
    const bool handled = QSplitter::event(event);
    if (event->type() == QEvent::LayoutRequest) shareOut();
    return handled;
}

void ListBesideChart::shareOut() {
    if (movedByHand_) return;
    const int room = width() - handleWidth();
    if (room <= 0) return;
    const int chartLeast = chart_->minimumSizeHint().width();
    const int listLeast = list_->wholeHeadersWidth();
    const int listWish = std::max(list_->sizeHint().width(), listLeast);
    const int spare = room - listWish - chartLeast;
    int listWidth = 0;
    if (spare > 0) {
        listWidth = listWish + spare * listShare_ / std::max(1, listShare_ + chartShare_);
    } else {
        listWidth = std::max(listLeast, room - chartLeast);
    }
    // The chart never goes below its least width: with too little room the list scrolls.
    listWidth = std::min(listWidth, room - chartLeast);
    // Sizes set here move no handle by hand.
    const QSignalBlocker quiet(this);
    setSizes({listWidth, room - listWidth});
}

}  // namespace quarnell
