#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "testing/AnswerReview.h"

namespace quarnell {

struct AppState;

// A picture of an interactive question that the page shows where its name stands. The windows
// draw it from the question as the answer review shows it and hand it to the page by that name.
struct AnswerPicture {
    enum class Kind {
        Candidate,  // the question's window with the candidate's answer on it
        Correct,    // the question's correct-answer picture
        Topology,   // the network drawing of a simulation
    };

    int question = 0;  // its number in the result, 1-based
    Kind kind = Kind::Candidate;
    std::string name;  // what the page's image asks for
};

// The report taken away from the program (a PDF file, a printed copy): one page of HTML with the
// report's title, the score summary with its two bars, the objective-wise table with a bar for
// each objective, and every question with its text, the candidate's answer, the correct answer
// and the explanation. The questions are made again as the answer review makes them; the
// interactive kinds show their answers as pictures, which the page only names.
struct ReportPage {
    explicit ReportPage(AppState& app) : review(app) {}

    std::string html;  // empty for a result that does not parse
    std::vector<AnswerPicture> pictures;  // in the order the page shows them
    AnswerReview review;  // the questions the pictures are drawn from
};

ReportPage reportPage(AppState& app, std::string_view resultText, std::string_view title);

}  // namespace quarnell
