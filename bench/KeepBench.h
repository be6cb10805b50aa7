#pragma once

#include <ostream>

namespace quarnell::bench {

// Keeping the state of an exam of `questions` questions after an answer, against writing the
// same bytes with the same durable replace: the time until the state is on disk, and the part of
// it the runner waits for (handing the state to the writer). Returns whether both ratios meet
// their targets.
bool runKeepBench(int questions, int rounds, std::ostream& out);

}  // namespace quarnell::bench
