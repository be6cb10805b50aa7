#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ColumnSort.h"
#include "testing/AttemptState.h"
#include "testing/FinishChoices.h"
#include "testing/QuestionKind.h"
#include "testing/QuestionNavigation.h"
#include "testing/ResultDocument.h"
#include "testing/StudyChecks.h"

namespace quarnell {

enum class ReviewIcon { Yes, No };

// One row of the review list.
struct ReviewRow {
    std::string sortMark;     // "m" marked, "u" not
    std::string sortAttempt;  // "u" unattempted, "a" anything else
    ReviewIcon marked;
    int questionNo;
    std::string topic;
    ReviewIcon attempted;
    std::string type;  // "Single Choice" reads "Multiple Choice"

    // The text of list column 1..7; the icon columns hold none.
    std::string columnText(int column) const;
};

struct ReviewCounts {
    int total = 0;
    int attempted = 0;  // answer state neither "unattempted" nor empty
    int marked = 0;

    std::string totalText() const { return "Total : " + std::to_string(total); }
    std::string attemptedText() const { return "Attempted : " + std::to_string(attempted); }
    std::string markedText() const { return "Marked : " + std::to_string(marked); }
};

// How the mark picture shows the current question's mark.
struct MarkDisplay {
    bool markedPicture;  // the "marked" picture, else the "unmarked" one
    std::string_view tag;
    std::string_view caption;
};

// The test runner without its window: the exam's questions, which one is shown, the enabled
// states of Prev and Next, marking, the review list, and the result document at the end. The
// window shows current() after every move that returns true, and owns the clock.
class TestSession {
  public:
    static constexpr std::string_view kInvalidQuestionNumber =
        QuestionNavigation::kInvalidQuestionNumber;

    // Starts the exam on question 1. The assessment's outcome tests choose the remarks of the
    // result; it is read now and need not outlive the session. The kind's marks go into the
    // result after its type.
    TestSession(QuestionList questions, std::string_view responseType, pugi::xml_node assessment,
                const ResultKind& kind = {});

    int questionCount() const { return navigation_.count(); }
    // 1..n; 0 in an exam without questions.
    int currentIndex() const { return navigation_.currentIndex(); }
    // The question shown; nullptr once the result document has been built.
    clsQuestion* current() const { return current_; }
    // Question 1..n.
    clsQuestion& question(int number) const { return *questions_.at(number - 1); }
    // "Question 3 of 60"
    std::string questionNumberText() const { return navigation_.questionNumberText(); }

    bool prevEnabled() const { return navigation_.prevEnabled() && !reviewShown_; }
    bool nextEnabled() const { return navigation_.nextEnabled() && !reviewShown_; }

    // Each returns true when it left the current question and another (or the same) one is to
    // be shown; false when nothing changed.
    bool next();
    bool prev();

    using GoOutcome = QuestionNavigation::GoOutcome;
    GoOutcome go(std::string_view typed);
    static bool acceptsQuestionNumberKey(std::string_view boxText, char key) {
        return QuestionNavigation::acceptsQuestionNumberKey(boxText, key);
    }

    // Study mode: each question can be checked, and is shown as its review twin from then on.
    void study(QuestionList twins) { studyChecks_.emplace(std::move(twins)); }
    bool studying() const { return studyChecks_.has_value(); }
    // Check: scores the current question and locks its answer. False outside study mode or
    // when it was checked already.
    bool check();
    // The review twin of the current question once it was checked; nullptr otherwise.
    clsQuestion* checkedCurrent() const;

    // The candidate's mark on the current question.
    void toggleMark();
    MarkDisplay markDisplay() const;

    // The review list hides the question without leaving it; Prev and Next come back as they
    // were.
    void openReview();
    void closeReview();
    bool reviewShown() const { return reviewShown_; }
    // The rows in list order.
    std::vector<ReviewRow> reviewRows() const;
    ReviewCounts reviewCounts() const;
    // A click on header column 1..7.
    void clickReviewHeader(int column);
    // The review list's sort arrow; nothing before a click.
    std::optional<SortArrow> reviewSortArrow() const { return reviewSort_.arrow(); }
    // A double click on the row of a question: closes the list and shows it.
    bool goToReviewed(int questionNo);

    // The clock ran out: the finish dialog can no longer be cancelled.
    void setTimeOver() { timeOver_ = true; }
    bool timeOver() const { return timeOver_; }
    finish_choices::Step finishStep(int16_t msgboxResp) const {
        return finish_choices::stepFor(msgboxResp, timeOver_);
    }
    // Leaves the current question and builds the result document (getTotalResponse).
    std::string getTotalResponse();
    // Builds the result document and marks the test finished, so the window may close.
    std::string finish();
    bool finished() const { return finished_; }

    // The exam runs with this time allowance, which its result records.
    void setTimeAllowance(TimeAllowance allowance) { document_.setTimeAllowance(allowance); }

    // A kept exam goes on: question `number` (1..n) becomes the one shown. Nothing is left, as no
    // question has been on show yet.
    void resumeAt(int number);
    // Every question as the candidate left it so far, the one shown included.
    std::vector<KeptQuestion> keptQuestions() const;

    // The window closes: every question forgets its answer and marks.
    void resetQuestions();

  private:
    // Leaves the question shown and takes the one the navigation points at.
    void showNavigated();
    // The question shown scores and keeps its answer, unless study mode checked it already.
    void leaveCurrent();

    QuestionList questions_;
    ResultDocument document_;
    QuestionNavigation navigation_;
    clsQuestion* current_ = nullptr;
    bool reviewShown_ = false;
    ColumnSort reviewSort_;
    std::optional<StudyChecks> studyChecks_;
    bool timeOver_ = false;
    bool finished_ = false;
};

}  // namespace quarnell
