#pragma once

namespace quarnell {

// Where a question finds its correct answers.
enum class AnswerSource {
    AnswerBank,  // the answer bank's entry for the item: the full exams and the customized exam
    Items,       // the item's own `varequal` texts: the Trial exam and the quiz
};

// How a question scores and paints, fixed when it is made: the exam, the quiz or the answer
// review that makes it decides, so no question depends on what ran before.
struct QuestionMode {
    AnswerSource answers = AnswerSource::AnswerBank;
    bool review = false;  // the answer review: correct answers show and the answer stays as saved

    bool answersInItems() const { return answers == AnswerSource::Items; }
    bool operator==(const QuestionMode&) const = default;
};

}  // namespace quarnell
