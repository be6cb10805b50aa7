/*
 * Runs a quiz without its window. next() moves through the question list: it leaves the question
 * that was shown and restarts the per-question countdown. tick() is called once a second and
 * counts that time down, calling next() itself when the time runs out. setTimeAllowance changes
 * the seconds per question, or makes the quiz untimed, and records the allowance in the result
 * document. If it is called after a question is shown, that question keeps its old countdown.
 * getTotalResponse leaves the shown question and builds the document, and finish keeps that text.
 */
#include "testing/QuizSession.h"

#include <algorithm>
#include <utility>

#include "testing/AttemptRestore.h"
#include "testing/Countdown.h"
#include "util/MarkNumbers.h"

namespace quarnell {

namespace {

// A quiz's result records the whole time it was given on standard time, rounded up to a minute,
// so that a retake of what it missed is timed in proportion.
ResultKind quizKind(int16_t secondsPerQuestion, size_t questions) {
    // The product is taken in 64 bits so that a long list cannot overflow. The max with 1 means an
    // empty list still records a nonzero length: 0 questions give 0 seconds, which is raised to 1.
    ResultKind kind;
    const int64_t seconds = int64_t{secondsPerQuestion} * static_cast<int64_t>(questions);
    kind.minutes = saturatedInt16(std::max<int64_t>(roundUp(seconds, 60), 1));
    return kind;
}

}  // namespace

// secondsPerQuestion is clamped again here because document_ is initialised before
// secondsPerQuestion_. questions_ comes first in the member order, so questions_.size() already
// sees the moved list.
QuizSession::QuizSession(QuestionList questions, int16_t secondsPerQuestion)
    : questions_(std::move(questions)),
      document_(ResultDocument::forQuiz(
          quizKind(std::max<int16_t>(secondsPerQuestion, 1), questions_.size()))),
      secondsPerQuestion_(std::max<int16_t>(secondsPerQuestion, 1)) {}

std::string QuizSession::questionNumberText() const {
    return "Question " + std::to_string(currentIndex_) + " of " + std::to_string(questionCount());
}

QuizSession::Move QuizSession::next() {
    if (over_) return Move::QuizOver;
    ++currentIndex_;
    // Running past the last question does not clear current_. getTotalResponse therefore still
    // leaves that question before the document is built.
    if (currentIndex_ > questionCount()) {
        over_ = true;
        return Move::QuizOver;
    }
    // current_ is null on the very first call, so there is no question to leave yet.
    if (current_ != nullptr) leaveQuestion(*current_);
    current_ = questions_[currentIndex_ - 1].get();
    secondsLeft_ = secondsPerQuestion_;
    return Move::Shown;
}

void QuizSession::setTimeAllowance(TimeAllowance allowance) {
    document_.setTimeAllowance(allowance);
    const std::optional<int16_t> seconds = allowedTime(secondsPerQuestion_, allowance);
    untimed_ = !seconds;
    if (seconds) secondsPerQuestion_ = *seconds;
    // tick() returns before it touches the label when the quiz is untimed, so this text stays for
    // the whole quiz.
    if (untimed_) remainingText_ = "Time Remaining - Untimed";
}

QuizSession::Tick QuizSession::tick() {
    if (over_) return Tick::Stopped;
    if (untimed_) return Tick::Counted;
    // This is a post-decrement. When the question had 1 second left, it has now run out, and
    // next() restores the full time for the following question.
    const int16_t wasLeft = secondsLeft_--;
    Tick tick = Tick::Counted;
    if (wasLeft == 1) {
        if (next() == Move::QuizOver) return Tick::QuizOver;
        tick = Tick::MovedOn;
    }
    remainingText_ = "Time Remaining - " + Countdown::twoDigits(secondsLeft_) + " second(s)    ";
    return tick;
}

bool QuizSession::resumeAt(int index, int16_t secondsLeft) {
    // Once any question has been shown, current_ is set, so a resume is refused.
    if (current_ != nullptr || index < 1 || index > questionCount() || secondsLeft < 1 ||
        secondsLeft > secondsPerQuestion_) {
        return false;
    }
    currentIndex_ = index;
    current_ = questions_[index - 1].get();
    secondsLeft_ = secondsLeft;
    return true;
}

std::vector<KeptQuestion> QuizSession::keptQuestions() const {
    return keepQuestions(questions_, current_);
}

std::string QuizSession::getTotalResponse() {
    if (current_ != nullptr) {
        leaveQuestion(*current_);
        // Clearing current_ stops a second call from leaving the same question again.
        current_ = nullptr;
    }
    return document_.build(questions_);
}

std::string QuizSession::finish() {
    lastResult_ = getTotalResponse();
    finished_ = true;
    return lastResult_;
}

}  // namespace quarnell
