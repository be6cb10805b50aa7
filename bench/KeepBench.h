#pragma once

#include <ostream>

namespace quarnell::bench {

// Keeping the state of an exam of `questions` questions after an answer, against writing the
// same bytes with the same durable replace. Returns whether the ratio meets its target.
bool runKeepBench(int questions, int rounds, std::ostream& out);

}  // namespace quarnell::bench
