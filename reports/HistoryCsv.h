#pragma once

#include <string>
#include <vector>

#include "reports/PerformanceHistory.h"

namespace quarnell {

// The performance history as a CSV table: the list's seven columns under their headers, one line
// per saved result, lines ended by CR LF. A field holding a comma, a quote or a line end is
// quoted, its quotes doubled.
std::string historyCsv(const std::vector<HistoryRow>& rows);

}  // namespace quarnell
