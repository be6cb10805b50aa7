/*
 * Tests the fill-in-the-blanks question, which compares typed text with the item's varequal
 * answers, or with the answer bank's entry when the question runs with AnswerSource::AnswerBank.
 * Each answer goes through show, typeAnswer and EraseForm, which scores it and saves it into
 * currentXML; a later show reads that fragment back into the answer box. The checks cover trimming
 * and letter case, keeping and withdrawing a recorded answer, answer-bank entries, and typed text
 * that could break the saved XML.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "content/AnswerCode.h"
#include "questions/clsFillBlanks.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

// Only the first mattext becomes the question and the explanation comes from the second flow; each
// varequal is an accepted answer, and a match earns 2.
std::string fillBlanksItem(std::string_view varequals) {
    return R"(<item ident="9" type="Fill In Blanks" topic="Routing" level="Beginner">)"
           "<presentation><flow><material><mattext>\nWhich device joins networks?</mattext>"
           "</material><material><mattext>Second text</mattext></material></flow>"
           "<flow><explanation><mattext>A router.</mattext></explanation></flow></presentation>"
           "<resprocessing><respcondition><conditionvar>" +
           std::string(varequals) +
           R"(</conditionvar><setvar action="Add">2</setvar></respcondition></resprocessing>)"
           "</item>";
}

constexpr std::string_view kRouter = "<varequal>Router</varequal>";

constexpr std::string_view kHead =
    R"(<Your_Answer QID="9" ><QSetting><topic>Routing</topic><level>Beginner</level>)"
    "<Qtype>Fill In Blanks</Qtype></QSetting>";

class FillBlanksTest : public ::testing::Test {
  protected:
    // Items takes the answers from the item; FillBlanksFromBankTest passes AnswerBank instead.
    explicit FillBlanksTest(AnswerSource answers = AnswerSource::Items)
        : question(app, QuestionMode{answers}) {}

    void load(std::string_view varequals = kRouter) {
        // Clears the saved answer so each load starts unattempted.
        question.setCurrentXml("");
        question.initializeQuestion(fillBlanksItem(varequals));
    }

    // One visit: show fills the box from the saved fragment, the typed text replaces it, and
    // EraseForm scores and saves.
    void answer(std::string_view typed) {
        question.show();
        question.typeAnswer(typed);
        question.EraseForm();
    }

    AppState app{AppFolder("/nonexistent")};
    clsFillBlanks question;
};

class FillBlanksFromBankTest : public FillBlanksTest {
  protected:
    FillBlanksFromBankTest() : FillBlanksTest(AnswerSource::AnswerBank) {}
};

TEST_F(FillBlanksTest, ReadsTheItem) {
    load();
    EXPECT_EQ(question.qid(), "9");
    EXPECT_EQ(question.myQuestion(), "Which device joins networks?");
    EXPECT_EQ(question.myExplanation, "A router.");
    EXPECT_EQ(question.showPicture, "");
    EXPECT_EQ(question.getMaxMarks(), 2);
    EXPECT_EQ(question.answerPrompt(), "Write the answer");
}

TEST_F(FillBlanksTest, ComparesWithoutCaseAndSurroundingSpaces) {
    load("<varequal>Router</varequal><varequal>Gateway</varequal>");
    struct Case {
        std::string_view typed;
        int16_t marks;
    };
    // Surrounding spaces and case are ignored, but an inner space or a trailing full stop is not,
    // and such answers earn 0 and are wrong.
    for (const Case c : {Case{" router ", 2}, Case{"ROUTER", 2}, Case{"gateway", 2},
                         Case{"route r", 0}, Case{"Router.", 0}}) {
        answer(c.typed);
        EXPECT_EQ(question.getMyMarks(), c.marks) << c.typed;
        EXPECT_EQ(question.isCorrect, c.marks ? AnswerState::Correct : AnswerState::Wrong) << c.typed;
    }
}

TEST_F(FillBlanksTest, LeavingWithoutTypingIsUnattempted) {
    load();
    question.show();
    question.EraseForm();
    // With nothing typed the fragment is unattempted with an empty CDATA response; here the marks
    // come before Responses.
    EXPECT_EQ(question.currentXML,
              std::string(kHead) +
                  "<maxMarks>2</maxMarks><myMarks>0</myMarks><isAttempted>unattempted"
                  "</isAttempted><Responses><Response><![CDATA[]]></Response></Responses>"
                  "</Your_Answer>");
}

TEST_F(FillBlanksTest, TypedAnswerComesBackTrimmedAndUnescaped) {
    load();
    // The answer is trimmed and kept raw inside CDATA, so < and & need no escaping; a wrong answer
    // still counts as attempted.
    answer("  a<b & c  ");
    EXPECT_EQ(question.currentXML,
              std::string(kHead) +
                  "<maxMarks>2</maxMarks><myMarks>0</myMarks><isAttempted>attempted"
                  "</isAttempted><Responses><Response><![CDATA[a<b & c]]></Response>"
                  "</Responses></Your_Answer>");
    // EraseForm leaves the box empty, and show refills it from the saved fragment.
    EXPECT_EQ(question.answerBoxText(), "");
    EXPECT_EQ(question.show(), clsQuestion::Shown::Ok);
    EXPECT_EQ(question.answerBoxText(), "a<b & c");
    EXPECT_EQ(question.myResponse(), "a<b & c");
}

TEST_F(FillBlanksTest, EmptyingTheBoxKeepsTheRecordedAnswer) {
    load();
    answer("router");
    question.show();
    // An empty box does not replace the recorded answer, which keeps its 2 marks.
    question.typeAnswer("");
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 2);
    EXPECT_NE(question.currentXML.find("<![CDATA[router]]>"), std::string::npos);
    question.show();
    EXPECT_EQ(question.answerBoxText(), "router");
}

TEST_F(FillBlanksTest, ResetWithdrawsTheAnswer) {
    load();
    answer("router");
    question.show();
    // Reset empties both the box and currentXML, so the next EraseForm saves an empty, unattempted
    // answer.
    question.Reset();
    EXPECT_EQ(question.answerBoxText(), "");
    EXPECT_EQ(question.currentXML, "");
    question.EraseForm();
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
    EXPECT_NE(question.currentXML.find("<Response><![CDATA[]]></Response>"), std::string::npos);
    question.show();
    EXPECT_EQ(question.answerBoxText(), "");
}

TEST_F(FillBlanksTest, ChangeNotificationCountsAsAttempt) {
    load();
    // A change notice alone marks the question attempted.
    question.txtYourAns_Change();
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
}

// "]]>" typed into the box must not end the character data and spoil the result document.
TEST_F(FillBlanksTest, EndOfCharacterDataInTheAnswerSurvives) {
    load();
    answer("a]]>b");
    pugi::xml_document fragment;
    // The fragment must still parse, and show must give back the exact text.
    ASSERT_TRUE(fragment.load_string(question.currentXML.c_str()));
    question.show();
    EXPECT_EQ(question.answerBoxText(), "a]]>b");
}

TEST_F(FillBlanksTest, ReviewListsEveryAcceptedAnswer) {
    load(
        "<varequal>Router</varequal><varequal>\nLayer\t3 switch</varequal>"
        "<varequal>Gateway</varequal>");
    // A leading newline is dropped and a tab is shown as five spaces.
    EXPECT_EQ(question.acceptedAnswerLines(),
              (std::vector<std::string>{"Router", "Layer     3 switch", "Gateway"}));
}

TEST_F(FillBlanksFromBankTest, AnswerComesFromTheAnswerBankOutsideTrialAndQuiz) {
    test::TempAppFolder folder;
    // The bank entry for ident 9 holds one encoded answer, Switch, and the item's own Router no
    // longer scores.
    folder.writeStretched("Database/quar", "<ANSWERS><ANS ident=\"9\">" +
                                               encodeAnswer("Switch", 939377, 3979961) +
                                               "</ANS></ANSWERS>");
    app.answerBank.load(folder.folder());
    load();
    EXPECT_EQ(question.acceptedAnswerLines(), std::vector<std::string>{"Switch"});
    answer("router");
    EXPECT_EQ(question.getMyMarks(), 0);
    answer("switch");
    EXPECT_EQ(question.getMyMarks(), 2);
}

// An item that lists several answers has them all in its answer-bank entry, and each scores in
// the full exams as it does in the Trial exam and the quiz.
TEST_F(FillBlanksFromBankTest, EveryAnswerOfTheAnswerBankEntryScores) {
    const auto encoded = [](std::string_view answer) {
        return encodeAnswer(answer, 939377, 3979961);
    };
    test::TempAppFolder folder;
    // The answers of one entry are joined by ~.
    folder.writeStretched("Database/quar", "<ANSWERS><ANS ident=\"9\">" + encoded("/24") + "~" +
                                               encoded("24") + "~" + encoded("255.255.255.0") +
                                               "</ANS></ANSWERS>");
    app.answerBank.load(folder.folder());
    load("<varequal>/24</varequal><varequal>24</varequal><varequal>255.255.255.0</varequal>");
    EXPECT_EQ(question.acceptedAnswerLines(),
              (std::vector<std::string>{"/24", "24", "255.255.255.0"}));
    // Each listed answer scores 2, with surrounding spaces trimmed.
    for (const char* typed : {"/24", " 24 ", "255.255.255.0"}) {
        SCOPED_TRACE(typed);
        answer(typed);
        EXPECT_EQ(question.getMyMarks(), 2);
    }
    answer("/25");
    EXPECT_EQ(question.getMyMarks(), 0);
}

TEST_F(FillBlanksTest, UnreadableSavedAnswerIsReported) {
    load();
    // A fragment cut short is reported instead of shown, and the box stays empty.
    question.setCurrentXml("<Your_Answer><Responses>");
    EXPECT_EQ(question.show(), clsQuestion::Shown::SavedAnswerUnreadable);
    EXPECT_EQ(question.answerBoxText(), "");
}

// A NUL pasted into the answer would make the fragment, and every result holding it, unreadable.
TEST_F(FillBlanksTest, PastedControlCharactersNeverReachTheFragment) {
    load();
    // The length 9 keeps the embedded NUL, where a plain C string would end; the NUL and the 0x01
    // byte are dropped, leaving Router, which scores 2.
    answer(std::string("Rou\0ter\x01", 9));
    pugi::xml_document fragment;
    ASSERT_TRUE(fragment.load_string(question.currentXML.c_str()));
    EXPECT_STREQ(fragment.select_node("//Responses/Response").node().text().get(), "Router");
    EXPECT_EQ(question.getMyMarks(), 2);
}

}  // namespace
}  // namespace quarnell
