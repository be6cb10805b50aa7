#pragma once

#include <ostream>

namespace quarnell::bench {

// Saving one result into a report store that already holds storedResults results, against
// writing the same number of bytes durably (write, fsync, rename, fsync of the folder).
// Returns whether the ratio meets its target.
bool runSaveBench(int storedResults, int rounds, std::ostream& out);

}  // namespace quarnell::bench
