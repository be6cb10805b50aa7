/*
 * Drives one exam attempt without a window. QuestionNavigation holds the 1-based position;
 * showNavigated leaves the question on show and points current_ at the new one; ResultDocument
 * turns all questions into the result at the end. Study mode adds StudyChecks, and leaveCurrent
 * skips the questions it checked. The review list reads every question's mark and attempt state
 * and sorts its rows through ColumnSort.
 */
#include "testing/TestSession.h"

#include <algorithm>
#include <utility>

#include "testing/AttemptRestore.h"
#include "testing/QuestionFactory.h"
#include "testing/ReviewColumns.h"

namespace quarnell {

namespace {

namespace column = review_column;

ReviewIcon iconFor(bool yes) { return yes ? ReviewIcon::Yes : ReviewIcon::No; }

}  // namespace

std::string ReviewRow::columnText(int column) const {
    switch (column) {
        case column::kSortMark:
            return sortMark;
        case column::kSortAttempt:
            return sortAttempt;
        case column::kQuestionNo:
            return std::to_string(questionNo);
        case column::kTopic:
            return topic;
        case column::kType:
            return type;
        default:
            return {};
    }
}

TestSession::TestSession(QuestionList questions, std::string_view responseType,
                         pugi::xml_node assessment, const ResultKind& kind)
    : questions_(std::move(questions)),
      document_(ResultDocument::forTest(responseType, assessment, kind)),
      navigation_(static_cast<int>(questions_.size())),
      reviewSort_(
          {{column::kMarked, column::kSortMark}, {column::kAttempted, column::kSortAttempt}},
          column::kQuestionNo) {
    // This is what brings question 1 on show; current_ is still nullptr, so nothing is left or
    // scored.
    next();
}

void TestSession::showNavigated() {
    leaveCurrent();
    // currentIndex is 1-based: question 3 is questions_[2].
    current_ = questions_[navigation_.currentIndex() - 1].get();
}

void TestSession::leaveCurrent() {
    if (current_ == nullptr) return;
    // A checked question was left when it was checked: leaving it again would score controls it
    // no longer has.
    const auto shown = std::find_if(questions_.begin(), questions_.end(),
                                    [this](const auto& asked) { return asked.get() == current_; });
    // The position of current_ in questions_ gives its number for StudyChecks, e.g. the third
    // question is 3.
    const int number = static_cast<int>(shown - questions_.begin()) + 1;
    if (studyChecks_ && studyChecks_->checked(number) != nullptr) return;
    leaveQuestion(*current_);
}

bool TestSession::next() {
    if (!navigation_.next()) return false;
    showNavigated();
    return true;
}

bool TestSession::prev() {
    if (!navigation_.prev()) return false;
    showNavigated();
    return true;
}

TestSession::GoOutcome TestSession::go(std::string_view typed) {
    const GoOutcome outcome = navigation_.go(typed);
    if (outcome == GoOutcome::Moved) showNavigated();
    return outcome;
}

bool TestSession::check() {
    // Refused outside study mode, with no question on show, or when this question was checked
    // already.
    if (!studyChecks_ || current_ == nullptr || checkedCurrent() != nullptr) return false;
    studyChecks_->check(currentIndex(), *current_);
    return true;
}

clsQuestion* TestSession::checkedCurrent() const {
    return studyChecks_ ? studyChecks_->checked(currentIndex()) : nullptr;
}

void TestSession::toggleMark() {
    if (current_ != nullptr) current_->isMarked = !current_->isMarked;
}

MarkDisplay TestSession::markDisplay() const {
    // The caption offers the opposite of the current state: a marked question offers "Unmark ".
    if (current_ != nullptr && current_->isMarked) return {true, "MARK", "Unmark "};
    return {false, "UNMARK", "Mark "};
}

void TestSession::openReview() { reviewShown_ = true; }

void TestSession::closeReview() { reviewShown_ = false; }

std::vector<ReviewRow> TestSession::reviewRows() const {
    std::vector<ReviewRow> rows;
    for (int number = 1; number <= questionCount(); ++number) {
        const clsQuestion& asked = question(number);
        const bool unattempted = asked.isAttempted == AnswerState::Unattempted;
        // For a marked, unattempted question the sort keys are "m" and "u". Any state other than
        // Unattempted, None included, sorts as "a".
        rows.push_back({asked.isMarked ? "m" : "u", unattempted ? "u" : "a",
                        iconFor(asked.isMarked), number, asked.topic, iconFor(!unattempted),
                        asked.qqtype == "Single Choice" ? "Multiple Choice" : asked.qqtype});
    }
    // The icon columns give no text, so they sort through the hidden key columns paired with them
    // in the constructor.
    reviewSort_.arrange(rows,
                        [](const ReviewRow& row, int column) { return row.columnText(column); });
    return rows;
}

ReviewCounts TestSession::reviewCounts() const {
    ReviewCounts counts;
    counts.total = questionCount();
    for (const auto& asked : questions_) {
        if (asked->isMarked) ++counts.marked;
        // Unlike the row's sort key, an answer state of None is not counted as attempted here.
        if (asked->isAttempted != AnswerState::Unattempted &&
            asked->isAttempted != AnswerState::None) {
            ++counts.attempted;
        }
    }
    return counts;
}

void TestSession::clickReviewHeader(int column) { reviewSort_.click(column); }

bool TestSession::goToReviewed(int questionNo) {
    // A number outside 1..n leaves the list open and returns false.
    if (questionNo < 1 || questionNo > questionCount()) return false;
    closeReview();
    navigation_.goTo(questionNo);
    showNavigated();
    return true;
}

std::string TestSession::getTotalResponse() {
    leaveCurrent();
    // Cleared so that a later leaveCurrent returns at once and does not score the question twice.
    // current() is nullptr from here on.
    current_ = nullptr;
    return document_.build(questions_);
}

std::string TestSession::finish() {
    std::string result = getTotalResponse();
    finished_ = true;
    return result;
}

void TestSession::resumeAt(int number) {
    if (number < 1 || number > questionCount()) return;
    navigation_.goTo(number);
    // Set directly rather than through showNavigated, so no question is left or scored.
    current_ = questions_[number - 1].get();
}

std::vector<KeptQuestion> TestSession::keptQuestions() const {
    return keepQuestions(questions_, current_);
}

void TestSession::resetQuestions() {
    for (const auto& asked : questions_) {
        // Each question gets an empty answer XML, and its currentXML string is emptied as well.
        asked->setCurrentXml("");
        asked->currentXML.clear();
    }
}

}  // namespace quarnell
