#pragma once

#include <string>
#include <string_view>

namespace quarnell {

// Which question of a list is shown and whether Prev and Next are enabled, as the runners and
// the answer review move with Prev, Next and Go. It counts positions only: the owner leaves the
// question it showed and shows the one at currentIndex() after every move that returns true.
class QuestionNavigation {
  public:
    static constexpr std::string_view kInvalidQuestionNumber =
        "Please enter a valid question number.";

    explicit QuestionNavigation(int count) : count_(count) {}

    int count() const { return count_; }
    // 1..n; 0 before the first move.
    int currentIndex() const { return currentIndex_; }
    bool prevEnabled() const { return prevEnabled_; }
    bool nextEnabled() const { return nextEnabled_; }

    // Each returns true when another (or the same) question is to be shown.
    bool next();
    bool prev();

    enum class GoOutcome {
        Ignored,  // empty box: nothing happens
        Moved,    // the question is shown; the box is emptied
        Refused,  // kInvalidQuestionNumber is shown; the box is emptied
    };
    GoOutcome go(std::string_view typed);
    // Question `number` (1..n) with Prev and Next as a first showing there leaves them; false,
    // with nothing changed, for a number outside the list.
    bool startAt(int number);
    // Question `number` as Go shows it: Next enabled unless it is the last; false, with nothing
    // changed, for a number outside the list.
    bool goTo(int number);

    // "Question 3 of 60"
    std::string questionNumberText() const;

    // The question-number box takes digits up to three characters, and Backspace.
    static bool acceptsQuestionNumberKey(std::string_view boxText, char key);

  private:
    int count_;
    int currentIndex_ = 0;
    bool prevEnabled_ = false;
    bool nextEnabled_ = true;
};

}  // namespace quarnell
