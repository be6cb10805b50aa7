/*
 * Exercises a TestSession built over fake questions. The tests check how next, prev, a typed
 * number and a jump from the review list move the shown question and enable the buttons. Other
 * tests cover which kinds of question are saved when left, the mark display, the sortable review
 * list and its counts, how an answer to the finish box maps to a step, the result XML, resetting,
 * and the study check that hands a scored answer to a twin question. The fake's erased count is
 * read throughout as the number of times a question was saved on being left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeQuestion.h"
#include "testing/DigitEntry.h"
#include "testing/TestSession.h"

namespace quarnell {
namespace {

using test::fake;
using test::fakeQuestions;

// Builds count single-choice fakes with the ids "1" up to count in order, or an empty list when
// count is below 1. The study test also uses it to supply the twin questions.
QuestionList singleChoices(const AppState& app, int count) {
    QuestionList questions;
    for (int k = 1; k <= count; ++k) {
        questions.push_back(
            std::make_unique<test::FakeQuestion>(app, std::to_string(k), "Single Choice", 1));
    }
    return questions;
}

class TestSessionTest : public ::testing::Test {
  protected:
    // Each call gives a fresh exam of count single choices, so question k carries the id k. The
    // third argument is an empty XML node.
    TestSession session(int count) {
        return TestSession(singleChoices(app, count), "Practice Test 1", pugi::xml_node());
    }

    AppState app{AppFolder("/nonexistent")};
};

// Steps: "next", "prev", "go:<k>", "review:<k>" (a double click in the review list).
struct NavigationCase {
    // All expectations are checked after every step has run: index is the 1-based shown question,
    // and prev and next tell whether those buttons should be enabled.
    int questions;
    std::vector<std::string> steps;
    int index;
    bool prev;
    bool next;
};

TEST_F(TestSessionTest, PrevAndNextFollowThePositionInTheExam) {
    // For example, {3, {"next", "next", "next"}, 3, true, false}: the third next stands at the
    // last question and leaves the index at 3, so only prev stays enabled. The review cases expect
    // the buttons to be enabled again after the jump, which shows that jumping from the list also
    // leaves it.
    const NavigationCase cases[] = {
        {1, {}, 1, false, false},
        {1, {"next"}, 1, false, false},
        {1, {"go:1"}, 1, false, false},
        {3, {}, 1, false, true},
        {3, {"next"}, 2, true, true},
        {3, {"next", "next"}, 3, true, false},
        {3, {"next", "next", "next"}, 3, true, false},
        {3, {"next", "next", "prev"}, 2, true, true},
        {3, {"next", "prev"}, 1, false, true},
        {3, {"prev"}, 1, false, true},
        {5, {"go:3"}, 3, true, true},
        {5, {"go:5"}, 5, true, false},
        {5, {"go:5", "go:1"}, 1, false, true},
        {5, {"go:5", "go:4"}, 4, true, true},
        {3, {"review:3"}, 3, true, false},
        {3, {"next", "review:1"}, 1, false, true},
        {3, {"review:2"}, 2, true, true},
    };
    for (const NavigationCase& c : cases) {
        // A new session for each case keeps one case's steps from carrying into the next.
        TestSession exam = session(c.questions);
        for (const std::string& step : c.steps) {
            if (step == "next") exam.next();
            if (step == "prev") exam.prev();
            // substr(3) drops "go:", so "go:5" passes the typed text "5".
            if (step.starts_with("go:")) exam.go(step.substr(3));
            if (step.starts_with("review:")) {
                exam.openReview();
                // substr(7) drops "review:", and stoi turns what remains into the row's question
                // number.
                exam.goToReviewed(std::stoi(step.substr(7)));
            }
        }
        const std::string label =
            ::testing::PrintToString(c.steps) + " of " + std::to_string(c.questions);
        EXPECT_EQ(exam.currentIndex(), c.index) << label;
        // The session must hand out the very question object at that index, not merely one with
        // the same number.
        EXPECT_EQ(exam.current(), &exam.question(c.index)) << label;
        EXPECT_EQ(exam.prevEnabled(), c.prev) << label;
        EXPECT_EQ(exam.nextEnabled(), c.next) << label;
    }
}

// prev at question 1 returns false. next moves to 2 and returns true, then returns false at the
// end. Only question 1 has been left, so only its erased count is 1; question 2 is still shown and
// has not been saved.
TEST_F(TestSessionTest, NextAndPrevAtTheEndsChangeNothing) {
    TestSession exam = session(2);
    EXPECT_FALSE(exam.prev());
    EXPECT_TRUE(exam.next());
    EXPECT_FALSE(exam.next());
    EXPECT_EQ(fake(exam.question(1)).erased, 1);
    EXPECT_EQ(fake(exam.question(2)).erased, 0);
    EXPECT_EQ(exam.questionNumberText(), "Question 2 of 2");
}

// Seven kinds of question in a row. Walking to the end and building the result leaves each one
// once, and the expected erased list shows that only the first three kinds are saved on leaving.
TEST_F(TestSessionTest, OnlyTheChoiceAndFillInKindsAreSavedWhenLeft) {
    TestSession exam(
        fakeQuestions(app, {"Single Choice", "Multiple Choice", "Fill In Blanks", "HOT SPOT",
                            "Text Drag Drop", "Drag Drop", "CCNA Network"}),
        "Final Test", pugi::xml_node());
    // next returns false once the last question is shown, which ends the loop with question 7 on
    // screen.
    while (exam.next()) {
    }
    // After the result is built, no question is shown any more, as the last check expects.
    exam.getTotalResponse();
    const std::vector<int> erased = {1, 1, 1, 0, 0, 0, 0};
    for (int k = 1; k <= exam.questionCount(); ++k) {
        EXPECT_EQ(fake(exam.question(k)).erased, erased[k - 1]) << exam.question(k).qqtype;
    }
    EXPECT_EQ(exam.current(), nullptr);
}

TEST_F(TestSessionTest, GoTakesAWholeQuestionNumberWithinTheExam) {
    struct GoCase {
        std::string typed;
        TestSession::GoOutcome outcome;
        int index;
    };
    using Go = TestSession::GoOutcome;
    // Every case starts at question 2 of 3. Empty or blank text is Ignored. A whole number from 1
    // to 3, with the spaces around it trimmed, is Moved. Zero, a number past the count, a large
    // number, a sign, trailing letters and a decimal are all Refused. In every case that doesn't
    // move, the index stays at 2.
    const GoCase cases[] = {
        {"", Go::Ignored, 2},    {"   ", Go::Ignored, 2},   {"3", Go::Moved, 3},
        {" 1 ", Go::Moved, 1},   {"0", Go::Refused, 2},     {"4", Go::Refused, 2},
        {"999", Go::Refused, 2}, {"40000", Go::Refused, 2}, {"-1", Go::Refused, 2},
        {"2x", Go::Refused, 2},  {"1.5", Go::Refused, 2},
    };
    for (const GoCase& c : cases) {
        TestSession exam = session(3);
        // Starting at 2 lets an ignored or refused go be told apart from a move to 1.
        exam.next();
        EXPECT_EQ(exam.go(c.typed), c.outcome) << '"' << c.typed << '"';
        EXPECT_EQ(exam.currentIndex(), c.index) << '"' << c.typed << '"';
    }
}

// A digit is accepted only while the box holds fewer than three digits, and backspace is accepted
// even when it is full. The spaces around " 12 " don't count toward the limit, while letters and
// '-' are always refused.
TEST_F(TestSessionTest, QuestionNumberBoxTakesAtMostThreeDigits) {
    EXPECT_TRUE(TestSession::acceptsQuestionNumberKey("", '7'));
    EXPECT_TRUE(TestSession::acceptsQuestionNumberKey("12", '3'));
    EXPECT_FALSE(TestSession::acceptsQuestionNumberKey("123", '4'));
    EXPECT_TRUE(TestSession::acceptsQuestionNumberKey("123", kBackspace));
    EXPECT_TRUE(TestSession::acceptsQuestionNumberKey(" 12 ", '3'));
    EXPECT_FALSE(TestSession::acceptsQuestionNumberKey("", 'a'));
    EXPECT_FALSE(TestSession::acceptsQuestionNumberKey("", '-'));
}

// The display follows the shown question. An unmarked question shows the tag UNMARK and the
// caption "Mark "; marking it switches to MARK, "Unmark " and the marked picture. Question 2 shows
// as unmarked, and toggling again after coming back clears question 1's mark.
TEST_F(TestSessionTest, MarkFollowsTheShownQuestion) {
    TestSession exam = session(2);
    EXPECT_EQ(exam.markDisplay().tag, "UNMARK");
    EXPECT_EQ(exam.markDisplay().caption, "Mark ");
    exam.toggleMark();
    EXPECT_TRUE(exam.question(1).isMarked);
    EXPECT_TRUE(exam.markDisplay().markedPicture);
    EXPECT_EQ(exam.markDisplay().tag, "MARK");
    EXPECT_EQ(exam.markDisplay().caption, "Unmark ");
    exam.next();
    EXPECT_FALSE(exam.markDisplay().markedPicture);
    exam.prev();
    exam.toggleMark();
    EXPECT_FALSE(exam.question(1).isMarked);
}

// While the review list is open, both prev and next are disabled even in the middle of the exam,
// yet question 2 is still the current one. Closing the list neither saves it nor keeps the buttons
// disabled. A row number past the count is refused.
TEST_F(TestSessionTest, ReviewListHidesTheQuestionWithoutLeavingIt) {
    TestSession exam = session(3);
    exam.next();
    exam.openReview();
    EXPECT_FALSE(exam.prevEnabled());
    EXPECT_FALSE(exam.nextEnabled());
    EXPECT_EQ(exam.current(), &exam.question(2));
    exam.closeReview();
    EXPECT_TRUE(exam.prevEnabled());
    EXPECT_TRUE(exam.nextEnabled());
    EXPECT_EQ(fake(exam.question(2)).erased, 0);
    EXPECT_FALSE(exam.goToReviewed(4));
}

class ReviewListTest : public TestSessionTest {
  protected:
    // Four questions: 2 marked and wrong, 3 marked and never touched, 4 with an empty state.
    ReviewListTest()
        : exam(fakeQuestions(app, {"Single Choice", "Fill In Blanks", "HOT SPOT", "Drag Drop"}),
               "Diagnostic Test", pugi::xml_node()) {
        // Question 1 is Correct and unmarked, question 4 is given AnswerState::None, and only
        // questions 1 and 4 get a topic; question 3 keeps its default answer state.
        exam.question(1).isAttempted = AnswerState::Correct;
        exam.question(1).topic = "switching";
        exam.question(2).isAttempted = AnswerState::Attempted;
        exam.question(2).isMarked = true;
        exam.question(3).isMarked = true;
        exam.question(4).isAttempted = AnswerState::None;
        exam.question(4).topic = "Security";
    }

    // The question numbers in the order reviewRows() returns them, which reflects the latest
    // header sort.
    std::vector<int> order() const {
        std::vector<int> numbers;
        for (const ReviewRow& row : exam.reviewRows()) numbers.push_back(row.questionNo);
        return numbers;
    }

    TestSession exam;
};

// Row 1 is unmarked ("u") and attempted ("a") because Correct counts as attempted, and its type
// reads "Multiple Choice" although the fake was made as "Single Choice". Question 3, in its
// default state, shows as unattempted, while question 4 with None shows as attempted.
TEST_F(ReviewListTest, RowsShowMarkAttemptAndType) {
    const std::vector<ReviewRow> rows = exam.reviewRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].sortMark, "u");
    EXPECT_EQ(rows[0].sortAttempt, "a");
    EXPECT_EQ(rows[0].marked, ReviewIcon::No);
    EXPECT_EQ(rows[0].attempted, ReviewIcon::Yes);
    EXPECT_EQ(rows[0].type, "Multiple Choice");
    EXPECT_EQ(rows[0].topic, "switching");
    EXPECT_EQ(rows[1].sortMark, "m");
    EXPECT_EQ(rows[1].marked, ReviewIcon::Yes);
    EXPECT_EQ(rows[1].type, "Fill In Blanks");
    EXPECT_EQ(rows[2].sortAttempt, "u");
    EXPECT_EQ(rows[2].attempted, ReviewIcon::No);
    EXPECT_EQ(rows[2].type, "HOT SPOT");
    EXPECT_EQ(rows[3].questionNo, 4);
    EXPECT_EQ(rows[3].sortAttempt, "a");
    EXPECT_EQ(rows[3].attempted, ReviewIcon::Yes);
}

// Attempted counts only questions 1 and 2, so question 4's None state is left out here even though
// its row shows it as attempted. Marked counts questions 2 and 3.
TEST_F(ReviewListTest, CountsLeaveOutAnEmptyAnswerState) {
    const ReviewCounts counts = exam.reviewCounts();
    EXPECT_EQ(counts.totalText(), "Total : 4");
    EXPECT_EQ(counts.attemptedText(), "Attempted : 2");
    EXPECT_EQ(counts.markedText(), "Marked : 2");
}

// Traced: header 3 puts the "m" rows 2 and 3 ahead of the "u" rows 1 and 4. Header 1 then reverses
// that to 1, 4, 2, 3, and header 4 restores number order. Header 6 puts the attempted rows 1, 2
// and 4 ahead of 3. For header 5, the empty topics of 2 and 3 come first, then "Security" (4)
// before "switching" (1). Header 7 gives 4, 2, 3, 1.
TEST_F(ReviewListTest, HeaderClicksSortAndQuestionNumberRestoresOrder) {
    exam.clickReviewHeader(3);  // Marked: by the mark key, ascending
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 1, 4}));
    exam.clickReviewHeader(1);  // the same key again: descending
    EXPECT_EQ(order(), (std::vector<int>{1, 4, 2, 3}));
    exam.clickReviewHeader(4);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
    exam.clickReviewHeader(6);  // Attempted: attempted rows first
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 4, 3}));
    exam.clickReviewHeader(5);  // Topic: letter case ignored
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 4, 1}));
    exam.clickReviewHeader(7);
    EXPECT_EQ(order(), (std::vector<int>{4, 2, 3, 1}));
}

// The chosen key is kept and applied again each time the rows are read, with ties left in number
// order. Once question 1 is marked, questions 1, 2 and 3 all read "m", giving 1, 2, 3, 4.
// Unmarking question 2 then moves it behind 3 at once.
TEST_F(ReviewListTest, SortingStaysWhenTheListIsOpenedAgain) {
    exam.openReview();
    exam.clickReviewHeader(3);
    exam.closeReview();
    exam.question(1).isMarked = true;
    exam.openReview();
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
    exam.question(2).isMarked = false;
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 2, 4}));
}

// Answers 0, 1 and 2 are the three kEntries in order and give the same step whether or not time is
// over. -1 goes on with the test unless time is over, in which case it asks again. 3 keeps the
// test for later, but also asks again after a time-out.
TEST(FinishChoicesTest, AnswerDecidesHowTheTestEnds) {
    using finish_choices::Step;
    struct FinishCase {
        int16_t msgboxResp;
        bool timeOver;
        Step step;
    };
    const FinishCase cases[] = {
        {0, false, Step::SeeReport}, {1, false, Step::SaveReport}, {2, false, Step::Discard},
        {-1, false, Step::GoOn},     {-1, true, Step::AskAgain},   {0, true, Step::SeeReport},
        {2, true, Step::Discard},    {3, false, Step::KeepForLater}, {3, true, Step::AskAgain},
    };
    for (const FinishCase& c : cases) {
        EXPECT_EQ(finish_choices::stepFor(c.msgboxResp, c.timeOver), c.step)
            << c.msgboxResp << " " << c.timeOver;
    }
    EXPECT_EQ(finish_choices::kEntries[0], "Finish and See Report");
    EXPECT_EQ(finish_choices::kEntries[1], "Finish and Save Report");
    EXPECT_EQ(finish_choices::kEntries[2], "Finish");
}

// finishStep reads the session's own time-over flag, set by setTimeOver. Asking again doesn't
// finish the test; only finish() does.
TEST_F(TestSessionTest, AfterTimeOutCancellingAsksAgain) {
    TestSession exam = session(2);
    EXPECT_EQ(exam.finishStep(-1), finish_choices::Step::GoOn);
    exam.setTimeOver();
    EXPECT_EQ(exam.finishStep(-1), finish_choices::Step::AskAgain);
    EXPECT_FALSE(exam.finished());
    exam.finish();
    EXPECT_TRUE(exam.finished());
}

// The only question is still shown when the result is built, yet its answer B is scored and
// written into both its own entry and the overall correct count.
TEST_F(TestSessionTest, ResultHoldsTheAnswerOfTheQuestionStillShown) {
    TestSession exam = session(1);
    fake(exam.question(1)).choose("B");
    const std::string result = exam.getTotalResponse();
    EXPECT_NE(result.find("<myMarks>1</myMarks><isAttempted>correct</isAttempted>"
                          "<Responses><Response>B</Response></Responses>"),
              std::string::npos)
        << result;
    EXPECT_NE(result.find("TotalCorrect = \"1\""), std::string::npos) << result;
}

// resetQuestions clears every question, whether it was left or is still shown: max marks become 0,
// the current XML is emptied and the state goes back to Unattempted.
TEST_F(TestSessionTest, ClosingTheWindowClearsEveryQuestion) {
    TestSession exam = session(2);
    fake(exam.question(1)).choose("B");
    exam.next();
    exam.resetQuestions();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(exam.question(k).getMaxMarks(), 0);
        EXPECT_EQ(exam.question(k).currentXML, "");
        EXPECT_EQ(exam.question(k).isAttempted, AnswerState::Unattempted);
    }
}

// With no questions nothing is shown, navigation fails, go refuses even "1", and the result is the
// bare TestResponse with every total at zero.
TEST_F(TestSessionTest, AnExamWithoutQuestionsShowsNothing) {
    TestSession exam(QuestionList(), "Final Test", pugi::xml_node());
    EXPECT_EQ(exam.current(), nullptr);
    EXPECT_FALSE(exam.next());
    EXPECT_FALSE(exam.prev());
    EXPECT_EQ(exam.go("1"), TestSession::GoOutcome::Refused);
    EXPECT_EQ(exam.getTotalResponse(),
              "<TestResponse Type=\"Final Test\"><OverAll maxMarks=\"0\" myMarks = \"0\" "
              "TotalQuestions = \"0\" TotalAttempted = \"0\" TotalCorrect = \"0\"/>"
              "<Remarks></Remarks></TestResponse>");
}

// Check scores the answer as leaving would and hands it to the twin, which is shown from then
// on; the session's own question keeps the score for the result.
TEST_F(TestSessionTest, StudyCheckScoresTheAnswerAndLocksItInTheTwin) {
    TestSession plain = session(2);
    // A session that was never given twins through study has nothing to check.
    EXPECT_FALSE(plain.check());

    TestSession studied = session(2);
    // study gives the session a second list of questions to act as the twins.
    studied.study(singleChoices(app, 2));
    EXPECT_EQ(studied.checkedCurrent(), nullptr);
    fake(*studied.current()).choose("B");
    ASSERT_TRUE(studied.check());
    // Checking the same question a second time returns false.
    EXPECT_FALSE(studied.check());
    clsQuestion* twin = studied.checkedCurrent();
    ASSERT_NE(twin, nullptr);
    // The twin is a separate object that carries the same answer XML as the session's question.
    // The session's question holds the score of 1.
    EXPECT_NE(twin, studied.current());
    EXPECT_EQ(twin->currentXML, studied.current()->currentXML);
    EXPECT_NE(twin->currentXML.find("<Response>B</Response>"), std::string::npos);
    EXPECT_EQ(studied.current()->getMyMarks(), 1);

    // The next question is not checked; going back finds the first one checked still.
    ASSERT_TRUE(studied.next());
    // Question 2 has no twin yet; going back to question 1 returns the same twin object, and the
    // result still carries question 1's mark.
    EXPECT_EQ(studied.checkedCurrent(), nullptr);
    ASSERT_TRUE(studied.prev());
    EXPECT_EQ(studied.checkedCurrent(), twin);
    EXPECT_NE(studied.getTotalResponse().find("myMarks = \"1\""), std::string::npos);
}

}  // namespace
}  // namespace quarnell
