/*
 * Puts the current row on the list's first visible column.
 */
#include "util/ui/CurrentRow.h"

#include <QTreeWidget>

namespace quarnell {

void setCurrentRow(QTreeWidget& list, QTreeWidgetItem* row) {
    int column = 0;
    while (column + 1 < list.columnCount() && list.isColumnHidden(column)) ++column;
    list.setCurrentItem(row, column);
}

}  // namespace quarnell
