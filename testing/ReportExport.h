#pragma once

#include <string>
#include <string_view>

namespace quarnell {

struct AppState;

// The report taken away from the program (a PDF file, a printed copy): one page of HTML with the
// report's title, the score summary with its two bars, the objective-wise table with a bar for
// each objective, and every question with its text, the candidate's answer, the correct answer
// and the explanation. The questions are made again as the answer review makes them. An empty
// text for a result that does not parse.
std::string reportPage(AppState& app, std::string_view resultText, std::string_view title);

}  // namespace quarnell
