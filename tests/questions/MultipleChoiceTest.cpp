/*
 * Checks scoring, saved answers and display helpers of clsMultipleChoice against one four-option
 * item whose resprocessing names A and C as correct. Each test loads the item through the fixture
 * and then drives the question as a user would. show() restores any saved checks, toggleOption
 * flips a box by zero-based index, and EraseForm scores the boxes that remain checked and writes
 * the answer fragment into currentXML. In the later tests, review mode and an answer bank loaded
 * from a temporary folder supply the correct options. A last test checks the layout constants for
 * the choice list.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/AnswerCode.h"
#include "content/AppState.h"
#include "questions/clsMultipleChoice.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

// Options A, B, C and D.
std::string multipleChoiceItem(std::string_view resprocessing) {
    // The item's ident, topic, level and type attributes reappear in kHead, so changing one of
    // them here means changing it there too.
    std::string item =
        R"(<item ident="12" type="Multiple Choice" topic="Routing" level="Expert">)"
        "<presentation><material><mattext>Which are routing protocols?</mattext></material>"
        "<response_lid><render_choice>";
    // Labels A to D sit at indexes 0 to 3 for toggleOption, isChecked and optionBackColour.
    for (const char* ident : {"A", "B", "C", "D"}) {
        item += std::string(R"(<response_label ident=")") + ident +
                R"("><material><mattext>Option )" + ident +
                "</mattext></material></response_label>";
    }
    return item + "</render_choice></response_lid></presentation>" + std::string(resprocessing) +
           "</item>";
}

// A and C are correct; the "Set" condition does not count towards the maximum.
constexpr std::string_view kAnswersAC =
    "<resprocessing><respcondition><conditionvar><varequal>A</varequal>"
    "<varequal>C</varequal></conditionvar><setvar action=\"Add\">1</setvar></respcondition>"
    "<respcondition><conditionvar></conditionvar><setvar action=\"Set\">5</setvar>"
    "</respcondition></resprocessing>";

// The fragment prefix EraseForm writes for this item; the tests append maxMarks, myMarks, the
// state and the responses to it.
constexpr std::string_view kHead =
    R"(<Your_Answer QID="12" ><QSetting><topic>Routing</topic><level>Expert</level>)"
    "<Qtype>Multiple Choice</Qtype></QSetting>";

class MultipleChoiceTest : public ::testing::Test {
  protected:
    void load(std::string_view resprocessing = kAnswersAC) { fill(question, resprocessing); }
    static void fill(clsMultipleChoice& made, std::string_view resprocessing = kAnswersAC) {
        // The saved fragment is emptied before the item is read, so each load starts with no saved
        // answer.
        made.setCurrentXml("");
        made.initializeQuestion(multipleChoiceItem(resprocessing));
    }

    void answer(std::initializer_list<size_t> options) { answer(question, options); }
    // Toggling the same index twice leaves that box unchecked, which the {1, 1} test relies on;
    // EraseForm then scores whatever remains checked.
    static void answer(clsMultipleChoice& made, std::initializer_list<size_t> options) {
        made.show();
        for (const size_t k : options) made.toggleOption(k);
        made.EraseForm();
    }

    AppState app{AppFolder("/nonexistent")};
    clsMultipleChoice question{app, QuestionMode{AnswerSource::Items}};
};

TEST_F(MultipleChoiceTest, FullMarksOnlyForExactlyTheCorrectOptions) {
    load();
    struct Case {
        std::vector<size_t> checked;
        int16_t marks;
        AnswerState state;
    };
    // Only the exact set {A, C} scores 1. A subset, or a set with a wrong extra option, scores 0
    // but still counts as attempted, and no checks at all leaves the question unattempted.
    const Case cases[] = {
        {{0, 2}, 1, AnswerState::Correct},   {{0}, 0, AnswerState::Attempted},
        {{0, 1}, 0, AnswerState::Attempted}, {{0, 1, 2}, 0, AnswerState::Attempted},
        {{}, 0, AnswerState::Unattempted},
    };
    for (const Case& c : cases) {
        // Calling Reset after show clears the previous case's checks, so each case starts from
        // empty boxes.
        question.show();
        question.Reset();
        for (const size_t k : c.checked) question.toggleOption(k);
        question.EraseForm();
        EXPECT_EQ(question.getMyMarks(), c.marks) << c.checked.size() << " checked";
        EXPECT_EQ(question.isAttempted, c.state) << c.checked.size() << " checked";
    }
}

TEST_F(MultipleChoiceTest, CorrectAnswerFragment) {
    load();
    // Responses come out in option order, A before C, even though C was toggled first.
    answer({2, 0});
    EXPECT_EQ(question.currentXML,
              std::string(kHead) +
                  "<maxMarks>1</maxMarks><myMarks>1</myMarks><isAttempted>correct</isAttempted>"
                  "<Responses><Response>A</Response><Response>C</Response></Responses>"
                  "</Your_Answer>");
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

TEST_F(MultipleChoiceTest, CheckedAndUncheckedBoxLeavesNoResponse) {
    load();
    // Checking and then unchecking box B leaves nothing checked, so the fragment reports
    // unattempted with empty Responses.
    answer({1, 1});
    EXPECT_EQ(question.currentXML,
              std::string(kHead) +
                  "<maxMarks>1</maxMarks><myMarks>0</myMarks><isAttempted>unattempted"
                  "</isAttempted><Responses></Responses></Your_Answer>");
}

TEST_F(MultipleChoiceTest, UncheckingACorrectBoxOnReturnScoresNothing) {
    load();
    answer({0, 2});
    ASSERT_EQ(question.getMyMarks(), 1);
    // show restores the checks from the fragment EraseForm saved. Toggling index 2 then unchecks C
    // and leaves only A, which scores 0 and marks the answer Wrong.
    question.show();
    EXPECT_TRUE(question.isChecked(0));
    EXPECT_FALSE(question.isChecked(1));
    EXPECT_TRUE(question.isChecked(2));
    question.toggleOption(2);
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isCorrect, AnswerState::Wrong);
}

TEST_F(MultipleChoiceTest, ReturningWithoutChangesKeepsTheScore) {
    load();
    answer({0, 2});
    const std::string saved = question.currentXML;
    question.show();
    // Showing and leaving again rescores the restored checks, and the result must reproduce the
    // saved fragment byte for byte.
    question.EraseForm();
    EXPECT_EQ(question.currentXML, saved);
}

TEST_F(MultipleChoiceTest, ResetUnchecksEverything) {
    load();
    question.show();
    question.toggleOption(0);
    question.toggleOption(2);
    // Reset clears the checks and the state at once, before EraseForm rewrites the fragment.
    question.Reset();
    EXPECT_FALSE(question.isChecked(0));
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_NE(question.currentXML.find("<Responses></Responses>"), std::string::npos);
}

TEST_F(MultipleChoiceTest, CountsCorrectOptionsOutsideReviewMode) {
    load();
    EXPECT_EQ(question.correctCount(), 2);
    EXPECT_EQ(question.answerPrompt(), "Choose 2");
    // The suffix starts with a space, because it is appended directly after the caption text.
    EXPECT_EQ("Choices" + question.choicesCaptionSuffix(), "Choices [ 2 Correct Answers ]");
    EXPECT_FALSE(question.showsAsCorrect(0));
    // The second QuestionMode argument turns on review mode. In that mode A and C take the review
    // colour and B stays plain.
    clsMultipleChoice reviewed(app, QuestionMode{AnswerSource::Items, true});
    fill(reviewed);
    EXPECT_EQ(reviewed.optionBackColour(0), OptionColours::kCorrectInReview);
    EXPECT_EQ(reviewed.optionBackColour(1), OptionColours::kPlain);
    EXPECT_EQ(reviewed.optionBackColour(2), OptionColours::kCorrectInReview);
}

TEST_F(MultipleChoiceTest, SetDoesNotCountTowardsMaximumMarks) {
    load();
    EXPECT_EQ(question.getMaxMarks(), 1);
}

TEST_F(MultipleChoiceTest, AnswersComeFromTheAnswerBankOutsideTrialAndQuiz) {
    test::TempAppFolder folder;
    // The answer bank lists B and D for ident 12. A question reading from the bank counts these
    // two, rather than the item's A and C, as correct.
    folder.writeStretched("Database/quar",
                          "<ANSWERS><ANS ident=\"12\">" + encodeAnswer("B", 939377, 3979961) + "~" +
                              encodeAnswer("D", 939377, 3979961) + "</ANS></ANSWERS>");
    app.answerBank.load(folder.folder());
    clsMultipleChoice fromBank(app, QuestionMode{AnswerSource::AnswerBank, true});
    fill(fromBank);
    EXPECT_EQ(fromBank.correctCount(), 2);
    EXPECT_TRUE(fromBank.showsAsCorrect(3));
    EXPECT_FALSE(fromBank.showsAsCorrect(0));

    answer(fromBank, {0, 2});
    EXPECT_EQ(fromBank.getMyMarks(), 0);
    // show restores A and C from the previous fragment. Toggling 0 and 2 therefore unchecks them,
    // while toggling 1 and 3 checks B and D, the bank's answers, which score 1.
    answer(fromBank, {0, 2, 1, 3});
    EXPECT_EQ(fromBank.getMyMarks(), 1);
}

// Without correct answers the count rule would call an untouched question correct.
TEST_F(MultipleChoiceTest, ItemWithoutCorrectAnswersNeverScores) {
    load(R"(<resprocessing><respcondition><setvar action="Add">1</setvar></respcondition>)"
         "</resprocessing>");
    answer({});
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
}

// "Choose 2": a third box brings the notice, the answer stays as checked.
TEST_F(MultipleChoiceTest, NoticesMoreBoxesCheckedThanAskedFor) {
    load();
    question.show();
    // With two boxes checked, which is the number the item asks for, no notice is given.
    for (const size_t k : {0, 1}) {
        question.toggleOption(k);
        EXPECT_EQ(question.overCheckedNotice(), "") << k;
    }
    question.toggleOption(2);
    EXPECT_EQ(question.overCheckedNotice(), "You have selected 3 answers; this item asks for 2.");
    EXPECT_TRUE(question.isChecked(2));
    // Unchecking B brings the count back to 2 and clears the notice.
    question.toggleOption(1);
    EXPECT_EQ(question.overCheckedNotice(), "");
}

TEST_F(MultipleChoiceTest, AnItemWithoutKnownCorrectOptionsGivesNoNotice) {
    // This item has no varequal, so there are no known correct options to compare the count
    // against.
    load(R"(<resprocessing><respcondition><setvar action="Add">1</setvar></respcondition>)"
         "</resprocessing>");
    question.show();
    question.toggleOption(0);
    EXPECT_EQ(question.overCheckedNotice(), "");
}

TEST_F(MultipleChoiceTest, UnreadableSavedAnswerIsReportedAndNothingChecked) {
    load();
    // The Response element is left unclosed, so the saved fragment does not parse.
    question.setCurrentXml("<Your_Answer><Responses><Response>A</Responses>");
    EXPECT_EQ(question.show(), clsQuestion::Shown::SavedAnswerUnreadable);
    EXPECT_FALSE(question.isChecked(0));
}

TEST(ChoiceLayoutTest, MultipleChoiceToleratesSmallOverflow) {
    constexpr ChoiceLayout layout = clsMultipleChoice::kLayout;
    // An overflow of 110 against 3000 still hides the bar, while 111 shows it.
    EXPECT_FALSE(layout.showsVerticalBar(3110, 3000));
    EXPECT_TRUE(layout.showsVerticalBar(3111, 3000));
    // An overflow of 500 against 3000 gives a bar maximum of -600.
    EXPECT_EQ(layout.verticalBarMax(3500, 3000), -600);
    EXPECT_EQ(layout.labelGap, 75);
}

}  // namespace
}  // namespace quarnell
