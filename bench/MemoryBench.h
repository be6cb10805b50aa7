#pragma once

#include <ostream>
#include <vector>

namespace quarnell::bench {

// The heap the loaded start-up content holds against what the bare parse of the same files
// holds, for banks of each size; the peak while loading is shown beside it. Returns whether
// every ratio meets its target.
bool runMemoryBench(const std::vector<int>& itemCounts, std::ostream& out);

}  // namespace quarnell::bench
