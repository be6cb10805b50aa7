#pragma once

#include <optional>

#include "reports/ColumnSort.h"

class QHeaderView;

namespace quarnell {

// Shows the arrow over the sorted column of a list header (columns counted from 1), or none.
void showSortArrow(QHeaderView& header, std::optional<SortArrow> arrow);

}  // namespace quarnell
