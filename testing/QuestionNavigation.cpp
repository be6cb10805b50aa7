/*
 * Tracks the 1-based current question out of count_, along with the enabled state of the previous
 * and next buttons. next and prev step one question; go reads a typed number, and goTo jumps to it
 * through startAt and next.
 */
#include "testing/QuestionNavigation.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "testing/DigitEntry.h"
#include "util/MarkNumbers.h"
#include "util/TextTrim.h"

namespace quarnell {

namespace {

constexpr size_t kQuestionNumberDigits = 3;

}  // namespace

bool QuestionNavigation::next() {
    const int index = currentIndex_ + 1;
    // Past the end, the index is clamped to the last question and nothing moves.
    if (index > count_) {
        currentIndex_ = count_;
        return false;
    }
    if (index == count_) {
        prevEnabled_ = count_ > 1;
        nextEnabled_ = false;
    } else {
        // Middle questions leave nextEnabled_ as it is; moving from question 1 of 5 to 2 enables
        // Previous.
        prevEnabled_ = index != 1;
    }
    currentIndex_ = index;
    return true;
}

bool QuestionNavigation::prev() {
    const int index = currentIndex_ - 1;
    if (index <= 0) {
        // The index is clamped at 1, or at 0 when there are no questions.
        currentIndex_ = std::min(1, count_);
        return false;
    }
    if (index == 1) prevEnabled_ = false;
    nextEnabled_ = true;
    currentIndex_ = index;
    return true;
}

QuestionNavigation::GoOutcome QuestionNavigation::go(std::string_view typed) {
    if (trimSpaces(typed).empty()) return GoOutcome::Ignored;
    const std::optional<int16_t> number = wholeInt16(typed);
    return number && goTo(*number) ? GoOutcome::Moved : GoOutcome::Refused;
}

bool QuestionNavigation::startAt(int number) {
    if (number < 1 || number > count_) return false;
    // Starting one before the target lets next() land on it and set the buttons.
    currentIndex_ = number - 1;
    return next();
}

bool QuestionNavigation::goTo(int number) {
    if (!startAt(number)) return false;
    // next() only ever turns Next off, so a backward jump turns it back on here.
    if (number != count_) nextEnabled_ = true;
    return true;
}

std::string QuestionNavigation::questionNumberText() const {
    return "Question " + std::to_string(currentIndex_) + " of " + std::to_string(count_);
}

bool QuestionNavigation::acceptsQuestionNumberKey(std::string_view boxText, char key) {
    return acceptsDigitKey(boxText, key, kQuestionNumberDigits);
}

}  // namespace quarnell
