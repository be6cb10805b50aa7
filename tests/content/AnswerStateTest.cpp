/*
 * Checks that each AnswerState maps to its saved text and back, and that any other text reads as
 * None.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "content/AnswerState.h"

namespace quarnell {
namespace {

// Saved results from every earlier version hold exactly these texts, so they never change.
TEST(AnswerStateTest, EachStateHasTheTextOfTheSavedFragments) {
    struct Case {
        AnswerState state;
        std::string_view text;
    };
    const Case cases[] = {
        {AnswerState::None, ""},
        {AnswerState::Unattempted, "unattempted"},
        {AnswerState::Attempted, "attempted"},
        {AnswerState::Correct, "correct"},
        {AnswerState::Wrong, "wrong"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answerStateText(c.state), c.text);
        EXPECT_EQ(answerStateFrom(c.text), c.state) << c.text;
    }
}

TEST(AnswerStateTest, AnyOtherTextIsNoState) {
    // Matching is exact: letter case and surrounding spaces count.
    for (const std::string_view text : {"Correct", " correct", "correct ", "right", "1"}) {
        EXPECT_EQ(answerStateFrom(text), AnswerState::None) << text;
    }
}

}  // namespace
}  // namespace quarnell
