#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>

#include "reports/RetakeSelection.h"
#include "testing/AnswerReview.h"
#include "testing/ExamLaunch.h"

namespace quarnell {

struct AppState;

// The exam that retakes what one result missed or marked: its questions copied from the bank the
// retaken exam came from into an assessment of their own, taken in the runner like any exam but
// without the repeat question and the instructions, and saved under "Retake of " and the type.
class RetakeExam {
  public:
    RetakeExam(const AppState& app, RetakeSelection selection);

    // The quiz bank holds the questions (it must be loaded first).
    bool fromQuiz() const { return selection_.examType() == AnswerReview::kQuizType; }
    // The retake's share of the retaken run's minutes (the minutes its result recorded: a
    // customized exam, drill, quiz or retake; else the Trial time for the Trial exam and the
    // exam time for every other); nothing when the System file holds no whole number of minutes.
    std::optional<int16_t> minutes() const;
    // How the runner takes it.
    ExamLaunch launch() const;
    // A new assessment in `into` with a copy of each chosen item the bank still holds; an empty
    // node when it holds none of them.
    pugi::xml_node assessment(pugi::xml_document& into) const;

  private:
    pugi::xml_node findItem(int16_t id) const;

    const AppState& app_;
    RetakeSelection selection_;
};

}  // namespace quarnell
