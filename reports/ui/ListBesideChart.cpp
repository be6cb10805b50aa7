#include "reports/ui/ListBesideChart.h"

#include <QEvent>
#include <algorithm>

namespace quarnell {

ListBesideChart::ListBesideChart(QWidget* list, QWidget* chart, int listShare, int chartShare,
                                 QWidget* parent)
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
    const int listWish = std::max(list_->sizeHint().width(), list_->minimumSizeHint().width());
    const int spare = room - listWish - chartLeast;
    int listWidth = 0;
    if (spare > 0) {
        listWidth = listWish + spare * listShare_ / std::max(1, listShare_ + chartShare_);
    } else {
        listWidth = std::max(list_->minimumSizeHint().width(), room - chartLeast);
    }
    listWidth = std::min(listWidth, room);
    // Sizes set here move no handle by hand.
    const QSignalBlocker quiet(this);
    setSizes({listWidth, room - listWidth});
}

}  // namespace quarnell
