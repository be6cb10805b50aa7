/*
 * Checks RetakeSelection::from(), which reads a saved TestResponse text and a RetakeChoice into
 * the question IDs to retake, in the order the result lists them. It also gives the retake's exam
 * type, the exam it retakes and any Minutes the result recorded. minutes() then scales an exam's
 * length to the share of questions chosen. Text that is not a whole TestResponse gives no
 * selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/RetakeSelection.h"

namespace quarnell {
namespace {

using Ids = std::vector<std::string>;

// isAttempted holds the answer's state; only "correct" keeps a question out of a
// wrong-and-unanswered retake.
std::string answer(std::string_view id, std::string_view state) {
    return "<Your_Answer QID=\"" + std::string(id) +
           "\" ><QSetting><topic>Routing</topic></QSetting><maxMarks>1</maxMarks><myMarks>0"
           "</myMarks><isAttempted>" +
           std::string(state) + "</isAttempted><Responses></Responses></Your_Answer>";
}

// Six answers: 11 correct, 12 wrong, 13 unattempted, 14 attempted without scoring, 15 correct,
// 16 with an empty state; 12 and 15 were marked.
std::string resultOf(std::string_view opening, std::string_view marks) {
    return std::string(opening) + answer("11", "correct") + answer("12", "wrong") +
           answer("13", "unattempted") + answer("14", "attempted") + answer("15", "correct") +
           answer("16", "") +
           "<OverAll maxMarks=\"6\" myMarks = \"2\" TotalQuestions = \"6\" TotalAttempted = \"4\" "
           "TotalCorrect = \"2\"/><Remarks></Remarks>" +
           std::string(marks) + "</TestResponse>";
}

const std::string kMarks = "<Marked QID=\"12\"/><Marked QID=\"15\"/>";

TEST(RetakeSelectionTest, ChoosesTheWrongAndUnansweredOrTheMarkedInResultOrder) {
    const std::string result = resultOf("<TestResponse Type=\"Practice Test 2\">", kMarks);
    const auto wrong = RetakeSelection::from(result, RetakeChoice::WrongAndUnanswered);
    ASSERT_TRUE(wrong);
    // 12 (wrong), 13 (unattempted), 14 (attempted without scoring) and 16 (empty state) are taken;
    // 11 and 15, both correct, are left out.
    EXPECT_EQ(wrong->questionIds(), (Ids{"12", "13", "14", "16"}));
    EXPECT_EQ(wrong->retakeType(), "Retake of Practice Test 2");
    EXPECT_EQ(wrong->examType(), "Practice Test 2");
    // The opening tag has no Minutes attribute, so none was recorded.
    EXPECT_FALSE(wrong->recordedMinutes());

    const auto marked = RetakeSelection::from(result, RetakeChoice::Marked);
    ASSERT_TRUE(marked);
    // The marked choice follows the Marked elements, 15 included though it was answered correctly.
    EXPECT_EQ(marked->questionIds(), (Ids{"12", "15"}));
}

// Results saved before marks were written hold none: there is nothing marked to retake.
TEST(RetakeSelectionTest, AResultWithoutMarksOffersNoMarkedRetake) {
    const std::string result = resultOf("<TestResponse Type=\"Final Test\">", "");
    // A readable result with no Marked elements gives an empty selection, while cut-off text or
    // another root element gives none at all.
    EXPECT_TRUE(RetakeSelection::from(result, RetakeChoice::Marked)->empty());
    EXPECT_FALSE(RetakeSelection::from("<TestResponse", RetakeChoice::Marked));
    EXPECT_FALSE(RetakeSelection::from("<Other/>", RetakeChoice::Marked));
}

// A retake of a retake retakes the same exam and proportions the minutes its result recorded.
TEST(RetakeSelectionTest, ARetakeOfARetakeKeepsItsExamAndRecordedMinutes) {
    const std::string result =
        resultOf("<TestResponse Type=\"Retake of Trial Test\" Minutes=\"12\">", kMarks);
    const auto selection = RetakeSelection::from(result, RetakeChoice::Marked);
    // The type already starts with "Retake of", so it is not prefixed again, and examType() drops
    // the prefix.
    EXPECT_EQ(selection->retakeType(), "Retake of Trial Test");
    EXPECT_EQ(selection->examType(), "Trial Test");
    EXPECT_EQ(selection->recordedMinutes(), 12);

    const auto quiz = RetakeSelection::from(resultOf("<TestResponse Type=\" Quiz \">", ""),
                                            RetakeChoice::WrongAndUnanswered);
    // The surrounding spaces of " Quiz " are trimmed in both names.
    EXPECT_EQ(quiz->retakeType(), "Retake of Quiz");
    EXPECT_EQ(quiz->examType(), "Quiz");
}

// The chosen share of six questions, rounded up to a whole minute, never below one.
TEST(RetakeSelectionTest, MinutesAreInProportionToTheOriginalExam) {
    const std::string result = resultOf("<TestResponse Type=\"Practice Test 1\">", kMarks);
    const auto wrong = RetakeSelection::from(result, RetakeChoice::WrongAndUnanswered);
    const auto marked = RetakeSelection::from(result, RetakeChoice::Marked);
    struct Case {
        const RetakeSelection& selection;
        int16_t original;
        int16_t expected;
    };
    // Four of six questions from 90 minutes give 60, and from 10 give 6.67, rounded up to 7. Two
    // of six from 90 give 30, from 1 give 0.33 → 1, and from 0 still give the one-minute floor.
    for (const Case& row : {Case{*wrong, 90, 60}, Case{*wrong, 10, 7}, Case{*marked, 90, 30},
                            Case{*marked, 1, 1}, Case{*marked, 0, 1}}) {
        EXPECT_EQ(row.selection.minutes(row.original), row.expected)
            << row.selection.questionIds().size() << " of 6, " << row.original << " minutes";
    }
}

}  // namespace
}  // namespace quarnell
