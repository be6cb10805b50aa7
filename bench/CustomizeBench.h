#pragma once

#include <iosfwd>

namespace quarnell::bench {

// Opening the customized-exam builder (pool of every practice item with its attempted mark, the
// grid, shown and laid out) on a bank of practiceItems practice items and a report store of
// storedResults results, against parsing the same question bank and report store once.
// Returns whether the ratio meets its target.
bool runCustomizeBench(int practiceItems, int storedResults, int rounds, std::ostream& out);

}  // namespace quarnell::bench
