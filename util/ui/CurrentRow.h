#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace quarnell {

// Makes the row the list's current one on its first shown column. On a hidden column (a list's
// sort keys) the arrows would move the current row without moving the row shown chosen, and
// Enter would open a row the candidate does not see.
void setCurrentRow(QTreeWidget& list, QTreeWidgetItem* row);

}  // namespace quarnell
