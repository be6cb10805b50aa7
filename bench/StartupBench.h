#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace quarnell::bench {

// The start-up content path (System, Product, question bank, answer bank through the program's
// loaders) against reading the same bytes, one decoding pass and a bare parse, for banks of each
// size. Returns whether every ratio meets its target.
bool runStartupBench(const std::vector<int>& itemCounts, int rounds, std::ostream& out);

// The same for an application folder as it was built, the bundled bank for one.
bool runBundledStartupBench(const std::filesystem::path& folder, int rounds, std::ostream& out);

}  // namespace quarnell::bench
