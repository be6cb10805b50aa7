/*
 * Exercises the single-choice question by feeding it item markup built from strings, then checking
 * what it reads, how it scores and what answer fragment it writes. Most tests run one cycle: load
 * fills the question from an item, and show puts any saved answer on the form. selectOption then
 * picks an option, and EraseForm turns the form back into the saved fragment and score. The
 * fixture's question takes its correct answer from the item's resprocessing, while other tests
 * build questions in review mode or with the answer bank as the source. Expected fragments are
 * compared whole, so any change in element order or spacing fails them.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "content/AppState.h"
#include "content/AnswerCode.h"
#include "questions/clsSingleChoice.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

// Options A, B and C; the second option's text starts with a line feed and holds a tab.
std::string singleChoiceItem(std::string_view resprocessing, std::string_view topic = "Switching") {
    // The resprocessing block and the topic are spliced in verbatim, so a test can change the
    // scoring or put already-escaped markup in the topic attribute. The question text is escaped
    // twice, so it comes out with literal angle brackets.
    return std::string(R"(<item ident="7" type="Single Choice" topic=")") + std::string(topic) +
           R"(" level="Beginner"><presentation>)"
           "<material><mattext>\nWhich layer forwards &amp;lt;frames&amp;gt;?</mattext>"
           "</material>"
           "<explanation><mattext>Switches work at layer 2.</mattext></explanation>"
           R"(<render_exhibit><material><matimage uri="ex_stp.gif"/></material></render_exhibit>)"
           "<response_lid><render_choice>"
           R"(<response_label ident="A"><material><mattext>Physical</mattext></material>)"
           "</response_label>"
           R"(<response_label ident="B"><material><mattext>)"
           "\nData\tlink</mattext></material></response_label>"
           R"(<response_label ident="C"><material><mattext>Network</mattext></material>)"
           "</response_label>"
           "</render_choice></response_lid></presentation>" +
           std::string(resprocessing) + "</item>";
}

// Scores 1 when the response is B, the second option; load and fill use it by default.
constexpr std::string_view kAnswerB =
    R"(<resprocessing><respcondition><conditionvar><varequal respident="Q">B</varequal>)"
    R"(</conditionvar><setvar action="Add">1</setvar></respcondition></resprocessing>)";

// The opening that every written fragment shares up to the marks; tests append the rest they
// expect. The space before the closing bracket of the Your_Answer tag is part of the output.
constexpr std::string_view kHead =
    R"(<Your_Answer QID="7" ><QSetting><topic>Switching</topic><level>Beginner</level>)"
    "<Qtype>Single Choice</Qtype></QSetting>";

class SingleChoiceTest : public ::testing::Test {
  protected:
    // Reloads the fixture's own question, so a test can call it again to start over.
    clsSingleChoice& load(std::string_view resprocessing = kAnswerB) {
        return fill(question, resprocessing);
    }
    // Static so that questions built with other modes load the same way. The saved fragment is
    // cleared before the item is read, so each load starts with no earlier answer.
    static clsSingleChoice& fill(clsSingleChoice& made, std::string_view resprocessing = kAnswerB) {
        made.setCurrentXml("");
        made.initializeQuestion(singleChoiceItem(resprocessing));
        return made;
    }

    // The items in these tests come from strings, not from this folder.
    AppState app{AppFolder("/nonexistent")};
    // AnswerSource::Items makes the item's own resprocessing decide which option is correct.
    clsSingleChoice question{app, QuestionMode{AnswerSource::Items}};
};

TEST_F(SingleChoiceTest, ReadsTheItemAsTheWindowShowsIt) {
    load();
    EXPECT_EQ(question.qid(), "7");
    EXPECT_EQ(question.topic, "Switching");
    EXPECT_EQ(question.level, "Beginner");
    EXPECT_EQ(question.qqtype, "Single Choice");
    // The leading line feed is dropped, and the doubly escaped angle brackets come out as plain
    // characters.
    EXPECT_EQ(question.myQuestion(), "Which layer forwards <frames>?");
    EXPECT_EQ(question.myExplanation, "Switches work at layer 2.");
    EXPECT_EQ(question.showPicture, "ex_stp.gif");
    ASSERT_EQ(question.options().size(), 3u);
    EXPECT_EQ(question.options()[1].ident, "B");
    // The option's leading line feed is dropped and its tab becomes a run of spaces.
    EXPECT_EQ(question.options()[1].text, "Data     link");
    // A single Add of 1 gives one mark, and the prompt asks for one choice.
    EXPECT_EQ(question.getMaxMarks(), 1);
    EXPECT_EQ(question.answerPrompt(), "Choose 1");
}

TEST_F(SingleChoiceTest, MalformedItemLeavesTheQuestionEmpty) {
    question.setCurrentXml("");
    // An item cut off after its opening elements cannot be parsed: initializeQuestion reports
    // false and leaves no identity, options or marks.
    EXPECT_FALSE(question.initializeQuestion("<item ident=\"7\"><presentation>"));
    EXPECT_EQ(question.qid(), "");
    EXPECT_TRUE(question.options().empty());
    EXPECT_EQ(question.getMaxMarks(), 0);
}

TEST_F(SingleChoiceTest, ShownAndLeftUntouchedWritesOneEmptyResponse) {
    load();
    question.show();
    question.EraseForm();
    // Showing and leaving without a choice still writes a fragment: zero marks, unattempted, and
    // one empty Response element.
    EXPECT_EQ(question.currentXML,
              std::string(kHead) +
                  "<maxMarks>1</maxMarks><myMarks>0</myMarks><isAttempted>unattempted"
                  "</isAttempted><Responses><Response></Response></Responses></Your_Answer>");
    EXPECT_EQ(question.getMyMarks(), 0);
}

TEST_F(SingleChoiceTest, SelectLeaveReturnLeaveKeepsAnswerAndScore) {
    load();
    question.show();
    question.selectOption(1);
    question.EraseForm();
    const std::string fragment =
        std::string(kHead) +
        "<maxMarks>1</maxMarks><myMarks>1</myMarks><isAttempted>correct</isAttempted>"
        "<Responses><Response>B</Response></Responses></Your_Answer>";
    EXPECT_EQ(question.currentXML, fragment);
    // After EraseForm the form holds no selection; the answer lives only in currentXML until show
    // reads it back.
    EXPECT_EQ(question.selectedOption(), std::nullopt);

    // Showing again restores option index 1 from the saved B, and leaving again rewrites the
    // identical fragment.
    EXPECT_EQ(question.show(), clsQuestion::Shown::Ok);
    EXPECT_EQ(question.selectedOption(), 1u);
    question.EraseForm();
    EXPECT_EQ(question.currentXML, fragment);
    EXPECT_EQ(question.getMyMarks(), 1);
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

TEST_F(SingleChoiceTest, WrongOptionScoresNothing) {
    load();
    question.show();
    question.selectOption(0);
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
    EXPECT_EQ(question.isCorrect, AnswerState::Wrong);
    EXPECT_EQ(question.chosenAnswer(), "A");
}

TEST_F(SingleChoiceTest, ResetWithdrawsTheAnswer) {
    load();
    question.show();
    question.selectOption(1);
    question.EraseForm();
    question.show();
    // Reset empties the saved fragment and the verdict, so the next EraseForm writes the
    // unattempted form and a later show selects nothing.
    question.Reset();
    EXPECT_EQ(question.currentXML, "");
    EXPECT_EQ(question.isCorrect, AnswerState::None);
    EXPECT_EQ(question.selectedOption(), std::nullopt);
    question.EraseForm();
    EXPECT_NE(question.currentXML.find("<myMarks>0</myMarks><isAttempted>unattempted"
                                       "</isAttempted><Responses><Response></Response>"),
              std::string::npos);
    question.show();
    EXPECT_EQ(question.selectedOption(), std::nullopt);
}

TEST_F(SingleChoiceTest, EitherOfTwoCorrectAnswersScores) {
    // Two varequal elements in one condition accept either A or C, each worth the 2 that the
    // condition adds; B matches neither.
    load(R"(<resprocessing><respcondition><conditionvar><varequal>A</varequal>)"
         R"(<varequal>C</varequal></conditionvar><setvar action="Add">2</setvar>)"
         "</respcondition></resprocessing>");
    struct Case {
        size_t option;
        int16_t marks;
    };
    // The same question is shown and answered three times in a row, so each pass also checks that
    // a new choice replaces the previous score.
    for (const Case c : {Case{0, 2}, Case{1, 0}, Case{2, 2}}) {
        question.show();
        question.selectOption(c.option);
        question.EraseForm();
        EXPECT_EQ(question.getMyMarks(), c.marks) << "option " << c.option;
    }
}

TEST_F(SingleChoiceTest, SetCountsTowardsMaximumMarks) {
    // Maximum marks add up every condition's value whatever its action: the Set of 2 for B plus
    // the Add of 1 on an empty condition gives 3.
    load(R"(<resprocessing><respcondition><conditionvar><varequal>B</varequal></conditionvar>)"
         R"(<setvar action="Set">2</setvar></respcondition><respcondition><conditionvar>)"
         R"(</conditionvar><setvar action="Add">1</setvar></respcondition></resprocessing>)");
    EXPECT_EQ(question.getMaxMarks(), 3);
}

TEST_F(SingleChoiceTest, AnswerComesFromTheAnswerBankOutsideTrialAndQuiz) {
    test::TempAppFolder folder;
    // The bank says C while the item's resprocessing says B; both the review colouring and the
    // score below follow the bank.
    folder.writeStretched(
        "Database/quar",
        "<ANSWERS><ANS ident=\"7\">" + encodeAnswer("C", 939377, 3979961) + "</ANS></ANSWERS>");
    app.answerBank.load(folder.folder());
    // The true second mode field turns on review colouring, as the next test also shows.
    clsSingleChoice fromBank(app, QuestionMode{AnswerSource::AnswerBank, true});
    fill(fromBank);
    EXPECT_EQ(fromBank.optionBackColour(1), OptionColours::kPlain);
    EXPECT_EQ(fromBank.optionBackColour(2), OptionColours::kCorrectInReview);

    fromBank.show();
    // Option 1 (B) earns nothing from the bank, and option 2 (C) earns the single mark.
    fromBank.selectOption(1);
    fromBank.EraseForm();
    EXPECT_EQ(fromBank.getMyMarks(), 0);
    fromBank.show();
    fromBank.selectOption(2);
    fromBank.EraseForm();
    EXPECT_EQ(fromBank.getMyMarks(), 1);
}

TEST_F(SingleChoiceTest, ReviewColoursOnlyTheCorrectOption) {
    load();
    EXPECT_FALSE(question.showsAsCorrect(1));
    // Outside review no option shows as correct, so the correct one keeps the plain colour.
    EXPECT_EQ(question.optionBackColour(1), 0xE0E0E0u);
    clsSingleChoice reviewed(app, QuestionMode{AnswerSource::Items, true});
    fill(reviewed);
    // In review only option 1, the B that the item scores, gets the correct colour; the others
    // stay plain.
    EXPECT_TRUE(reviewed.showsAsCorrect(1));
    EXPECT_EQ(reviewed.optionBackColour(1), 0xCDCD99u);
    EXPECT_EQ(reviewed.optionBackColour(0), 0xE0E0E0u);
}

TEST_F(SingleChoiceTest, UnreadableSavedAnswerIsReportedAndNothingSelected) {
    load();
    // A fragment cut off before its closing tags is reported by show rather than partly applied.
    question.setCurrentXml("<Your_Answer QID=\"7\" ><Responses><Response>B</Response>");
    EXPECT_EQ(question.show(), clsQuestion::Shown::SavedAnswerUnreadable);
    EXPECT_EQ(question.selectedOption(), std::nullopt);
}

// Markup in a topic would make the saved answer and the whole result document unreadable.
TEST_F(SingleChoiceTest, TopicMarkupIsEscapedAndReadsBack) {
    question.setCurrentXml("");
    // The topic is passed already escaped, so after parsing the item's attribute holds an
    // ampersand and angle brackets.
    question.initializeQuestion(singleChoiceItem(kAnswerB, "LAN &amp; &lt;WAN&gt;"));
    // getFinalResponse has to escape them again; otherwise the fragment would not parse and the
    // check on the topic text would fail.
    const std::string fragment = question.getFinalResponse();
    EXPECT_NE(fragment.find("<topic>LAN &amp; &lt;WAN&gt;</topic>"), std::string::npos);
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(fragment.c_str()));
    EXPECT_STREQ(parsed.select_node("Your_Answer/QSetting/topic").node().text().get(),
                 "LAN & <WAN>");
}

TEST(ChoiceLayoutTest, SingleChoiceShowsAVerticalBarForAnyOverflow) {
    // The bar appears only when the first argument exceeds the second: 3000 against 3000 shows
    // none, 3001 does. Its maximum is the second minus the first, so 3500 against 3000 gives -500.
    constexpr ChoiceLayout layout = clsSingleChoice::kLayout;
    EXPECT_FALSE(layout.showsVerticalBar(3000, 3000));
    EXPECT_TRUE(layout.showsVerticalBar(3001, 3000));
    EXPECT_EQ(layout.verticalBarMax(3500, 3000), -500);
}

}  // namespace
}  // namespace quarnell
