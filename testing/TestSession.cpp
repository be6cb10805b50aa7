#include "testing/TestSession.h"

#include <algorithm>
#include <utility>

#include "questions/QuestionFactory.h"
#include "util/MarkNumbers.h"
#include "testing/DigitEntry.h"

namespace quarnell {

namespace {

// Review list columns: the icon columns sort by their hidden keys; "Q No" restores question order.
constexpr int kSortMarkColumn = 1;
constexpr int kSortAttemptColumn = 2;
constexpr int kMarkedColumn = 3;
constexpr int kQuestionNoColumn = 4;
constexpr int kTopicColumn = 5;
constexpr int kAttemptedColumn = 6;
constexpr int kTypeColumn = 7;

constexpr size_t kQuestionNumberDigits = 3;

ReviewIcon iconFor(bool yes) { return yes ? ReviewIcon::Yes : ReviewIcon::No; }

}  // namespace

std::string ReviewRow::columnText(int column) const {
    switch (column) {
        case kSortMarkColumn:
            return sortMark;
        case kSortAttemptColumn:
            return sortAttempt;
        case kQuestionNoColumn:
            return std::to_string(questionNo);
        case kTopicColumn:
            return topic;
        case kTypeColumn:
            return type;
        default:
            return {};
    }
}

TestSession::TestSession(QuestionList questions, std::string_view responseType,
                         pugi::xml_node assessment)
    : questions_(std::move(questions)),
      document_(ResultDocument::forTest(responseType, assessment)),
      reviewSort_({{kMarkedColumn, kSortMarkColumn}, {kAttemptedColumn, kSortAttemptColumn}},
                  kQuestionNoColumn) {
    next();
}

std::string TestSession::questionNumberText() const {
    return "Question " + std::to_string(currentIndex_) + " of " + std::to_string(questionCount());
}

void TestSession::moveTo(int index) {
    if (current_ != nullptr) leaveQuestion(*current_);
    currentIndex_ = index;
    current_ = questions_[index - 1].get();
}

bool TestSession::next() {
    const int n = questionCount();
    const int index = currentIndex_ + 1;
    if (index > n) {
        currentIndex_ = n;
        return false;
    }
    if (index == n) {
        prevEnabled_ = n > 1;
        nextEnabled_ = false;
    } else {
        prevEnabled_ = index != 1;
    }
    moveTo(index);
    return true;
}

bool TestSession::prev() {
    const int index = currentIndex_ - 1;
    if (index <= 0) {
        currentIndex_ = std::min(1, questionCount());
        return false;
    }
    if (index == 1) prevEnabled_ = false;
    nextEnabled_ = true;
    moveTo(index);
    return true;
}

TestSession::GoOutcome TestSession::go(std::string_view typed) {
    if (trimSpaces(typed).empty()) return GoOutcome::Ignored;
    const std::optional<int16_t> number = wholeInt16(typed);
    if (!number || *number < 1 || *number > questionCount()) return GoOutcome::Refused;
    currentIndex_ = *number - 1;
    next();
    if (*number != questionCount()) nextEnabled_ = true;
    return GoOutcome::Moved;
}

bool TestSession::acceptsQuestionNumberKey(std::string_view boxText, char key) {
    return acceptsDigitKey(boxText, key, kQuestionNumberDigits);
}

void TestSession::toggleMark() {
    if (current_ != nullptr) current_->isMarked = !current_->isMarked;
}

MarkDisplay TestSession::markDisplay() const {
    if (current_ != nullptr && current_->isMarked) return {true, "MARK", "Unmark "};
    return {false, "UNMARK", "Mark "};
}

void TestSession::openReview() { reviewShown_ = true; }

void TestSession::closeReview() { reviewShown_ = false; }

std::vector<ReviewRow> TestSession::reviewRows() const {
    std::vector<ReviewRow> rows;
    for (int number = 1; number <= questionCount(); ++number) {
        const clsQuestion& asked = question(number);
        const bool unattempted = asked.isAttempted == kUnattempted;
        rows.push_back({asked.isMarked ? "m" : "u", unattempted ? "u" : "a",
                        iconFor(asked.isMarked), number, asked.topic, iconFor(!unattempted),
                        asked.qqtype == "Single Choice" ? "Multiple Choice" : asked.qqtype});
    }
    reviewSort_.arrange(rows,
                        [](const ReviewRow& row, int column) { return row.columnText(column); });
    return rows;
}

ReviewCounts TestSession::reviewCounts() const {
    ReviewCounts counts;
    counts.total = questionCount();
    for (const auto& asked : questions_) {
        if (asked->isMarked) ++counts.marked;
        if (asked->isAttempted != kUnattempted && !asked->isAttempted.empty()) ++counts.attempted;
    }
    return counts;
}

void TestSession::clickReviewHeader(int column) { reviewSort_.click(column); }

bool TestSession::goToReviewed(int questionNo) {
    if (questionNo < 1 || questionNo > questionCount()) return false;
    closeReview();
    prevEnabled_ = questionNo != 1;
    nextEnabled_ = questionNo != questionCount();
    moveTo(questionNo);
    return true;
}

std::string TestSession::getTotalResponse() {
    if (current_ != nullptr) {
        leaveQuestion(*current_);
        current_ = nullptr;
    }
    return document_.build(questions_);
}

std::string TestSession::finish() {
    std::string result = getTotalResponse();
    finished_ = true;
    return result;
}

void TestSession::resetQuestions() {
    for (const auto& asked : questions_) {
        asked->setCurrentXml("");
        asked->currentXML.clear();
    }
}

}  // namespace quarnell
