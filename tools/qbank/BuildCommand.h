#pragma once

#include <string>
#include <vector>

namespace quarnell::qbank {

inline constexpr const char* kBuildUsage = "qbank build SRC DEST [--partial]";

// Makes the application folder DEST from the plain source tree SRC: content files scrambled,
// the answer bank made from the question bank, quarnell.ini written, everything else copied.
// The question bank is linted first; nothing is written when it has errors. --partial: the bank
// of SRC/bank is still being written, and what it lacks of a complete bank only warns.
int runBuild(const std::vector<std::string>& args);

}  // namespace quarnell::qbank
