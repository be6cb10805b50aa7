#pragma once

#include <string_view>

#include "platform/PrintablePage.h"

namespace quarnell {

struct AppState;
struct Platform;

// The report of a result as it is taken away: the page the core builds, with the pictures it
// names drawn by the windows the answer review shows them in (the hot spot's and drag-and-drops'
// windows holding the candidate's answer, the correct-answer pictures, a simulation's topology),
// each scaled down to the page's width. An empty page for a result that does not parse.
PrintablePage printableReport(AppState& app, Platform& platform, std::string_view resultText,
                              std::string_view title);

}  // namespace quarnell
