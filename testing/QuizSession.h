#pragma once

#include <cstdint>
#include <string>

#include "testing/AttemptState.h"
#include "testing/FinishChoices.h"
#include "testing/QuestionKind.h"
#include "testing/ResultDocument.h"

namespace quarnell {

// The quiz without its window: its questions shown one after another, each for a fixed number of
// seconds, and the quiz result document at the end. The window owns the timer and calls tick()
// once a second; it calls next() once when it opens, to show question 1.
class QuizSession {
  public:
    // A time per question below 1 second counts as 1, so every question moves on.
    QuizSession(QuestionList questions, int16_t secondsPerQuestion);

    enum class Move {
        Shown,     // the next question is current and its countdown starts
        QuizOver,  // the quiz ran past its last question: the timer stops, message "qc1", and
                   // the finish dialog, which can no longer be cancelled
    };
    // The candidate's Next, the countdown's move, and the first question.
    Move next();

    enum class Tick {
        Counted,   // a second less on the shown question
        MovedOn,   // its time was up: the next question is shown with its full time
        QuizOver,  // its time was up on the last question (as Move::QuizOver)
        Stopped,   // the quiz is over; nothing changes
    };
    Tick tick();

    // The quiz runs with this time allowance, which its result records: the seconds per question
    // grow by it, and an untimed quiz moves on only by Next.
    void setTimeAllowance(TimeAllowance allowance);

    // A kept quiz goes on at question `index` (1..n) with the seconds it had left, instead of the
    // first next(); false for an index or time it cannot have had.
    bool resumeAt(int index, int16_t secondsLeft);
    // Every question as the candidate left it so far, the one shown included.
    std::vector<KeptQuestion> keptQuestions() const;
    int16_t secondsPerQuestion() const { return secondsPerQuestion_; }

    // The countdown label: "Time Remaining:" until the first tick, then
    // "Time Remaining - SS second(s)" and four spaces.
    const std::string& remainingText() const { return remainingText_; }
    int16_t secondsLeft() const { return secondsLeft_; }

    int questionCount() const { return static_cast<int>(questions_.size()); }
    // 1..n while questions are shown; n + 1 once the quiz has run past the last one.
    int currentIndex() const { return currentIndex_; }
    // The question shown; nullptr before the first and once the result has been built.
    clsQuestion* current() const { return current_; }
    // "Question 3 of 10"
    std::string questionNumberText() const;
    // On the last question the quiz moves on only by its clock or by Finish.
    bool nextEnabled() const { return currentIndex_ < questionCount(); }

    bool over() const { return over_; }
    finish_choices::Step finishStep(int16_t msgboxResp) const {
        return finish_choices::stepFor(msgboxResp, over_);
    }
    // Leaves the current question and builds the quiz result document.
    std::string getTotalResponse();
    // Builds the result document, keeps it as the last result and marks the quiz finished.
    std::string finish();
    bool finished() const { return finished_; }
    const std::string& lastResult() const { return lastResult_; }

  private:
    QuestionList questions_;
    ResultDocument document_;
    int16_t secondsPerQuestion_;
    int16_t secondsLeft_ = 0;
    std::string remainingText_ = "Time Remaining:";
    int currentIndex_ = 0;
    clsQuestion* current_ = nullptr;
    bool over_ = false;
    bool finished_ = false;
    bool untimed_ = false;
    std::string lastResult_;
};

}  // namespace quarnell
