#pragma once

#include <string>
#include <vector>

namespace quarnell::qbank {

inline constexpr const char* kStatsUsage = "qbank stats BANKDIR";

// Prints the shape of the bank assembled from the folder as Markdown tables, exam by exam and
// for the bank: items, marks, minutes (from the System file beside the bank), kinds, domain
// shares by items and by marks against their weights, levels, key positions and the items of
// every exam topic.
int runStats(const std::vector<std::string>& args);

}  // namespace quarnell::qbank
