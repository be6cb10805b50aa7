/*
 * Tests QuestionNavigation, the paging state of the answer review. A table of question counts and
 * start numbers checks which starts startAt accepts, where that leaves the index, and how Prev and
 * Next are enabled. A second test checks the typed jump: blank text is ignored, out-of-range or
 * non-numeric text is refused, and anything else moves and re-enables both buttons.
 */
#include <gtest/gtest.h>

#include "testing/QuestionNavigation.h"

namespace quarnell {
namespace {

// One row of the start table: the question count, the requested number, whether startAt accepts
// it, and the expected Prev and Next states.
struct StartCase {
    int count;
    int number;
    bool shown;
    bool prev;
    bool next;
};

// The answer review opens on the question the report chose, with Prev and Next as a first
// showing there leaves them.
TEST(QuestionNavigationTest, StartAtAQuestionSetsPrevAndNextByItsPlace) {
    // Every refused start, even on an empty list, expects Prev off and Next on.
    const StartCase cases[] = {
        {10, 1, true, false, true},   {10, 5, true, true, true},    {10, 10, true, true, false},
        {1, 1, true, false, false},   {10, 0, false, false, true},  {10, 11, false, false, true},
        {0, 1, false, false, true},
    };
    for (const StartCase& start : cases) {
        QuestionNavigation navigation(start.count);
        EXPECT_EQ(navigation.startAt(start.number), start.shown)
            << start.number << " of " << start.count;
        // A refused start leaves the index at 0, so {10, 11} expects 0 rather than 11.
        EXPECT_EQ(navigation.currentIndex(), start.shown ? start.number : 0);
        EXPECT_EQ(navigation.prevEnabled(), start.prev) << start.number << " of " << start.count;
        EXPECT_EQ(navigation.nextEnabled(), start.next) << start.number << " of " << start.count;
    }
}

TEST(QuestionNavigationTest, GoFromTheLastQuestionBringsNextBack) {
    QuestionNavigation navigation(10);
    ASSERT_TRUE(navigation.startAt(10));
    // A blank entry is Ignored rather than Refused, and neither outcome leaves question 10, as the
    // check that follows confirms.
    EXPECT_EQ(navigation.go(" "), QuestionNavigation::GoOutcome::Ignored);
    EXPECT_EQ(navigation.go("11"), QuestionNavigation::GoOutcome::Refused);
    EXPECT_EQ(navigation.go("x"), QuestionNavigation::GoOutcome::Refused);
    EXPECT_EQ(navigation.currentIndex(), 10);
    EXPECT_EQ(navigation.go("2"), QuestionNavigation::GoOutcome::Moved);
    EXPECT_EQ(navigation.questionNumberText(), "Question 2 of 10");
    EXPECT_TRUE(navigation.prevEnabled());
    EXPECT_TRUE(navigation.nextEnabled());
}

}  // namespace
}  // namespace quarnell
