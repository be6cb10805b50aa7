#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AnswerState.h"
#include "content/ResultKind.h"
#include "content/TimeAllowance.h"
#include "questions/QuestionMode.h"

namespace quarnell {

// One question of an unfinished run, as the candidate left it.
struct KeptQuestion {
    std::string qid;
    bool marked = false;
    AnswerState verdict = AnswerState::None;  // the question's isCorrect
    std::string fragment;                     // "" for a question not answered yet
    std::string order;  // the order its item was shown in (shownOrderOf), "" for the bank's

    bool operator==(const KeptQuestion&) const = default;
};

// Everything an exam or a quiz under way needs to go on where it stopped after the program
// ended: which run it is, its questions in the order they are asked with every answer given so
// far, the question shown and the time left.
struct AttemptState {
    enum class Run { Exam, Quiz };

    Run run = Run::Exam;
    std::string examType;  // the type its result is saved under; the quiz's objective for a quiz
    std::string caption;   // the runner's caption
    AnswerSource answers = AnswerSource::AnswerBank;
    // The assessment's outcome tests and feedback texts (an `assessment` element), which choose
    // the remarks of the result; empty for a quiz.
    std::string remarks;
    TimeAllowance allowance = TimeAllowance::Standard;
    // What its result records beyond its type: the minutes a customized exam, a drill or a retake
    // was given (none in states kept before they were), so a resumed run saves what it would
    // have saved uninterrupted.
    ResultKind resultKind;
    int16_t secondsPerQuestion = 0;  // a quiz's, before the allowance
    int shown = 1;                   // the question on show, 1..n
    // An exam's whole clock (the allowance included); a quiz's seconds left on the question shown.
    int32_t secondsLeft = 0;
    std::vector<KeptQuestion> questions;

    // The document written to disk.
    std::string text() const;
    // Nothing for a text that is not such a document, or one whose question on show is not one
    // of its questions.
    static std::optional<AttemptState> read(std::string_view text);

    // How the start-up offer names it: "Practice Test 2: question 14 of 60, 01:12:33 left".
    std::string description() const;

    bool operator==(const AttemptState&) const = default;
};

}  // namespace quarnell
