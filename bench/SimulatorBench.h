#pragma once

#include <ostream>

namespace quarnell::bench {

// The simulator's console against a bare text widget given the same text: typing a 40-step
// track one key at a time, and opening the simulator with a 60-line transcript in each of its
// six hosts. Returns whether both ratios meet their target.
bool runSimulatorBench(int rounds, std::ostream& out);

}  // namespace quarnell::bench
