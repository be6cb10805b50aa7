#pragma once

#include <string>
#include <vector>

namespace quarnell::qbank {

inline constexpr const char* kPackUsage = "qbank pack PLAIN SCRAMBLED [--word WORD | --stretch]";
inline constexpr const char* kUnpackUsage =
    "qbank unpack SCRAMBLED PLAIN [--word WORD | --stretch]";

// Scrambles one content file with the word (the content word when none is given), or
// stretch-encodes it (the answer bank and the report store).
int runPack(const std::vector<std::string>& args);

// The reverse of runPack.
int runUnpack(const std::vector<std::string>& args);

}  // namespace quarnell::qbank
