/*
 * Shows or hides a header's sort arrow, turning the arrow's column counted from 1 into the
 * header's section counted from 0.
 */
#include "reports/ui/HeaderSortArrow.h"

#include <QHeaderView>

namespace quarnell {

void showSortArrow(QHeaderView& header, std::optional<SortArrow> arrow) {
    header.setSortIndicatorShown(arrow.has_value());
    if (arrow) {
        header.setSortIndicator(arrow->column - 1,
                                arrow->ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
}

}  // namespace quarnell
