/*
 * Exercises the text drag-and-drop question, where selections are dropped or typed into boxes
 * grouped under statements, and the whole set is scored at once. load reads an item built from
 * strings and calls setParam to put any saved answer into the boxes. dropSelection, typeInBox and
 * clearBoxes change the boxes, and EraseForm or getXML score them and write the Your_Answer
 * fragment into currentXML. img_MouseDown comes before the edits in tests that need an attempt,
 * since typing before it leaves the question unattempted. Further tests check the layout
 * arithmetic of statements and selections and how unreadable item numbers are refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "questions/clsTextDragAndDrop.h"

namespace quarnell {
namespace {

// Two boxes for routing protocols (either order), one for the encapsulation.
constexpr std::string_view kProtocolAnswers =
    "<varequal><Ansval>ospf</Ansval><Ansval>RIP</Ansval></varequal>"
    "<varequal><Ansval>OSPF</Ansval><Ansval>RIP</Ansval></varequal>"
    "<varequal><Ansval>PPP</Ansval></varequal>";

// maxMarks and firstBoxes go into attributes unchecked, so tests can feed text, empty, overlarge
// or negative values. firstBoxes is statement L1's Ans count and L2 always adds one box, so the
// defaults give three boxes. The single condition adds 3, and its uri names the picture.
std::string textDragItem(std::string_view answers = kProtocolAnswers,
                         std::string_view maxMarks = "3", std::string_view firstBoxes = "2") {
    return R"(<item ident="40" type="Text Drag Drop" topic="WAN" level="Beginner" MaxMarks=")" +
           std::string(maxMarks) +
           R"("><presentation><Instruction>Drag each protocol</Instruction>)"
           "<material><mattext>\nMatch &amp;amp; drop</mattext></material>"
           "<response_lid><render_left_choice>"
           R"(<flow_mat><material><mattext ident="L1" Ans=")" +
           std::string(firstBoxes) +
           R"(">Routing protocols</mattext></material></flow_mat>)"
           R"(<flow_mat><material><mattext ident="L2" Ans="1">Encapsulation</mattext>)"
           "</material></flow_mat></render_left_choice><render_right_choice>"
           R"(<flow_mat><material><mattext ident="R1">OSPF</mattext></material></flow_mat>)"
           R"(<flow_mat><material><mattext ident="R2">RIP</mattext></material></flow_mat>)"
           R"(<flow_mat><material><mattext ident="R3">PPP</mattext></material></flow_mat>)"
           "</render_right_choice></response_lid></presentation>"
           R"(<resprocessing><respcondition><conditionvar uri="drag1.jpg">)" +
           std::string(answers) +
           R"(</conditionvar><setvar action="Add">3</setvar></respcondition></resprocessing>)"
           "</item>";
}

// Indexes into selections, which follow the item's order R1, R2, R3.
constexpr size_t kOspf = 0;
constexpr size_t kRip = 1;
constexpr size_t kPpp = 2;

constexpr std::string_view kHead =
    R"(<Your_Answer QID="40" ><QSetting><topic>WAN</topic><level>Beginner</level>)"
    "<Qtype>Text Drag Drop</Qtype></QSetting>";

// Builds the expected fragment for maximum marks 3; each box becomes a Response whose ident is T_
// followed by its one-based number.
std::string fragment(std::string_view marks, std::string_view state,
                     const std::array<std::string_view, 3>& boxes) {
    std::string text = std::string(kHead) + "<maxMarks>3</maxMarks><myMarks>" + std::string(marks) +
                       "</myMarks><isAttempted>" + std::string(state) + "</isAttempted><Responses>";
    for (size_t k = 0; k < boxes.size(); ++k) {
        text += "<Response ident=\"T_" + std::to_string(k + 1) + "\">" + std::string(boxes[k]) +
                "</Response>";
    }
    return text + "</Responses></Your_Answer>";
}

class TextDragAndDropTest : public ::testing::Test {
  protected:
    // setParam after initializeQuestion fills the boxes from the saved fragment, which the
    // setCurrentXml call has just emptied.
    clsTextDragAndDrop& load(std::string_view answers = kProtocolAnswers) {
        question.setCurrentXml("");
        question.initializeQuestion(textDragItem(answers));
        question.setParam();
        return question;
    }

    // Writes each text into the box of the same index by typing, not by dropping selections.
    void fill(const std::array<std::string_view, 3>& boxes) {
        for (size_t box = 0; box < boxes.size(); ++box) {
            question.typeInBox(box, std::string(boxes[box]));
        }
    }

    AppState app{AppFolder("/nonexistent")};
    clsTextDragAndDrop question{app};
};

TEST_F(TextDragAndDropTest, ReadsStatementsBoxesAndSelections) {
    load();
    EXPECT_EQ(question.getMaxMarks(), 3);
    EXPECT_EQ(question.myInstruction, "Drag each protocol");
    // The double escape in the item text decodes to a single ampersand.
    EXPECT_EQ(question.myQuestion(), "Match & drop");
    EXPECT_EQ(question.showPicture, "drag1.jpg");
    EXPECT_EQ(question.getImage(), "drag1.jpg");
    ASSERT_EQ(question.statements().size(), 2u);
    EXPECT_EQ(question.statements()[0].ident, "L1");
    // L1's Ans of 2 gives it two boxes, and L2's one box makes three in all. Box 1 is L1's second
    // box and box 2 is L2's only box.
    EXPECT_EQ(question.statements()[0].boxCount, 2);
    ASSERT_EQ(question.boxCount(), 3u);
    EXPECT_EQ(question.boxGroup(1), "Routing protocols");
    EXPECT_EQ(question.boxGroup(2), "Encapsulation");
    ASSERT_EQ(question.selections().size(), 3u);
    EXPECT_EQ(question.selections()[kPpp].ident, "R3");
    EXPECT_EQ(question.selections()[kPpp].text, "PPP");
}

TEST_F(TextDragAndDropTest, DropsFillBoxesAndDoneScoresThem) {
    load();
    question.img_MouseDown();
    question.dropSelection(kRip, 0);
    question.dropSelection(kOspf, 1);
    question.dropSelection(kOspf, 2);
    question.dropSelection(kPpp, 2);  // replaces what the box held
    EXPECT_EQ(question.boxText(2), "PPP");
    // Dropping copies a selection's text; the list of selections keeps all three.
    EXPECT_EQ(question.selections().size(), 3u);

    question.EraseForm();
    // RIP in the first box and OSPF in the second are accepted because each of the first two boxes
    // lists both protocols.
    EXPECT_EQ(question.currentXML, fragment("3", "correct", {"RIP", "OSPF", "PPP"}));
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
    EXPECT_EQ(question.getMyMarks(), 3);
}

TEST_F(TextDragAndDropTest, AllOrNothingOverEveryBox) {
    struct Case {
        std::array<std::string_view, 3> boxes;
        int marks;
    };
    // Every box must hold an accepted text for the 3 marks, and one miss gives 0. Matching ignores
    // letter case but not spaces. A selection may appear only once under one statement, even
    // though both of its boxes accept it.
    const Case cases[] = {
        {{"OSPF", "RIP", "PPP"}, 3},  {{"ospf", "Rip", "ppp"}, 3},  // letter case does not matter
        {{"OSPF", "OSPF", "PPP"}, 0},  // one statement, the same selection twice
        {{"OSPF ", "RIP", "PPP"}, 0},  // texts are not trimmed
        {{"OSPF", "RIP", ""}, 0},     {{"OSPF", "RIP", "RIP"}, 0},
    };
    for (const Case& c : cases) {
        load();
        question.img_MouseDown();
        fill(c.boxes);
        question.EraseForm();
        EXPECT_EQ(question.getMyMarks(), c.marks) << c.boxes[0] << "|" << c.boxes[1];
        // isAttempted carries the verdict after scoring: Correct with marks, Wrong without.
        EXPECT_EQ(question.isAttempted, c.marks != 0 ? AnswerState::Correct : AnswerState::Wrong);
    }
}

TEST_F(TextDragAndDropTest, TempLetsABoxStayEmpty) {
    // Temp in a box's accepted list, in any letter case, lets that box stay empty; typed as text
    // it is not an answer.
    constexpr std::string_view answers =
        "<varequal><Ansval>OSPF</Ansval><Ansval>Temp</Ansval></varequal>"
        "<varequal><Ansval>RIP</Ansval><Ansval>TEMP</Ansval></varequal>"
        "<varequal><Ansval>PPP</Ansval></varequal>";
    struct Case {
        std::array<std::string_view, 3> boxes;
        int marks;
    };
    const Case cases[] = {
        {{"", "", "PPP"}, 3},  // two empty boxes of one statement are no repeat
        {{"OSPF", "", "PPP"}, 3},
        {{"TEMP", "", "PPP"}, 0},
    };
    // Two empty boxes under L1 do not count as the same selection twice, while a typed TEMP fails
    // the first box.
    for (const Case& c : cases) {
        load(answers);
        fill(c.boxes);
        // getXML scores the boxes as EraseForm does, here without img_MouseDown.
        question.getXML();
        EXPECT_EQ(question.getMyMarks(), c.marks) << c.boxes[0] << "|" << c.boxes[1];
    }
}

TEST_F(TextDragAndDropTest, DoneWithoutDropsWritesEmptyBoxesUnattempted) {
    load();
    question.EraseForm();
    // Done without any edit writes three empty Responses and keeps the question unattempted.
    EXPECT_EQ(question.currentXML, fragment("0", "unattempted", {"", "", ""}));
}

TEST_F(TextDragAndDropTest, PopUpResetAfterACorrectAnswerScoresWrong) {
    load();
    question.img_MouseDown();
    fill({"OSPF", "RIP", "PPP"});
    question.EraseForm();
    // Clearing after a scored attempt leaves the earlier verdict in place until the next Done.
    question.clearBoxes();
    EXPECT_EQ(question.isAttempted, AnswerState::Correct);

    question.EraseForm();
    // That Done scores the emptied boxes as wrong, not unattempted, because the question was
    // already attempted.
    EXPECT_EQ(question.currentXML, fragment("0", "wrong", {"", "", ""}));
    EXPECT_EQ(question.isCorrect, AnswerState::Wrong);
}

TEST_F(TextDragAndDropTest, TypingAloneChangesTheNextVerdict) {
    load();
    // Typing before the pop-up has been opened does not mark an attempt.
    question.typeInBox(0, "OSPF");
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
    question.img_MouseDown();
    fill({"OSPF", "RIP", "PPP"});
    question.EraseForm();
    // After a correct Done, a single typed change is enough for the next Done to score wrong.
    question.typeInBox(2, "HDLC");
    question.EraseForm();
    EXPECT_EQ(question.isAttempted, AnswerState::Wrong);
    EXPECT_EQ(question.getMyMarks(), 0);
}

TEST_F(TextDragAndDropTest, ReopeningShowsTheSavedTextsNotTheCancelledOnes) {
    load();
    question.dropSelection(kOspf, 0);
    question.dropSelection(kPpp, 2);
    question.EraseForm();
    // Left in the boxes without a Done, so currentXML still holds only the first two drops.
    question.dropSelection(kRip, 1);  // then the pop-up is closed without Done

    // setParam refills every box from the saved fragment, which drops the unsaved RIP.
    question.setParam();
    EXPECT_EQ(question.boxText(0), "OSPF");
    EXPECT_EQ(question.boxText(1), "");
    EXPECT_EQ(question.boxText(2), "PPP");
}

TEST_F(TextDragAndDropTest, UnreadableOrLongSavedAnswers) {
    load();
    // A fragment cut off part-way leaves the boxes empty.
    question.setCurrentXml("<Your_Answer><Responses><Response>OSPF</Response>");
    question.setParam();
    EXPECT_EQ(question.boxText(0), "");

    // With four Responses for three boxes, the first three fill the boxes in order.
    question.setCurrentXml(
        "<Your_Answer><Responses><Response>A</Response><Response>B</Response>"
        "<Response>C</Response><Response>D</Response></Responses></Your_Answer>");
    question.setParam();
    EXPECT_EQ(question.boxText(0), "A");
    EXPECT_EQ(question.boxText(2), "C");
}

TEST_F(TextDragAndDropTest, ReviewModeIgnoresDropsTypingAndReset) {
    load();
    question.dropSelection(kOspf, 0);
    // From here on the question is in review: the drop, typing, clearing and mouse-down calls
    // below leave the box as it was, and acceptsResponse reports false.
    question.DisableResponse();
    question.dropSelection(kRip, 0);
    question.typeInBox(0, "x");
    question.clearBoxes();
    question.img_MouseDown();
    EXPECT_EQ(question.boxText(0), "OSPF");
    EXPECT_FALSE(question.acceptsResponse());
}

TEST_F(TextDragAndDropTest, OutOfRangeDropsAreIgnored) {
    load();
    // Selection 3 and box 3 are each one past the end, so neither drop changes anything.
    question.dropSelection(3, 0);
    question.dropSelection(0, 3);
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
}

TEST_F(TextDragAndDropTest, LayoutStacksRowsBelowTheirLines) {
    load();
    // The first argument gives label heights per statement and the second gives selection heights.
    // L1's boxes stack at 240 and 625 and its line is drawn at 960; the next statement begins 100
    // below, at 1060, and the area ends 100 below the last line, at 1495. Selections 200 high
    // stack 300 apart and end at 840 + 300 = 1140.
    const TextDragLayout layout = question.layOut({400, 200}, {200, 200, 200});
    EXPECT_EQ(layout.labelTops, (std::vector<int>{240, 1060}));
    EXPECT_EQ(layout.boxTops, (std::vector<int>{240, 625, 1060}));
    EXPECT_EQ(layout.lineYs, (std::vector<int>{960, 1395}));
    EXPECT_EQ(layout.statementsHeight, 1495);
    EXPECT_EQ(layout.selectionTops, (std::vector<int>{240, 540, 840}));
    EXPECT_EQ(layout.selectionsHeight, 1140);
}

// Boxes as tall as a larger text makes them stack by their own height and push the line down.
TEST_F(TextDragAndDropTest, LayoutStacksBoxesOfTheMeasuredHeight) {
    load();
    // The third argument sets the box height. Boxes 600 high stack 700 apart, at 240 then 940, and
    // L1's line lies 50 below its last box, at 940 + 600 + 50 = 1590. L2 starts 100 lower, at
    // 1690, with its line at 1690 + 600 + 50 = 2340.
    const TextDragLayout layout = question.layOut({200, 200}, {200, 200, 200}, 600);
    EXPECT_EQ(layout.boxTops, (std::vector<int>{240, 940, 1690}));
    EXPECT_EQ(layout.lineYs, (std::vector<int>{1590, 2340}));
}

// Many boxes, or labels measured very tall, must not carry a position past the int range.
TEST_F(TextDragAndDropTest, LayoutHoldsPositionsAtTheLargestInt) {
    load();
    constexpr int kTall = 2'000'000'000;
    constexpr int kMax = std::numeric_limits<int>::max();
    const TextDragLayout layout = question.layOut({kTall, kTall}, {kTall, kTall, 0});
    EXPECT_EQ(layout.labelTops, (std::vector<int>{240, 2'000'000'390}));
    EXPECT_EQ(layout.boxTops, (std::vector<int>{240, 625, 2'000'000'390}));
    EXPECT_EQ(layout.lineYs, (std::vector<int>{2'000'000'290, kMax}));
    EXPECT_EQ(layout.statementsHeight, kMax);
    EXPECT_EQ(layout.selectionTops, (std::vector<int>{240, 2'000'000'340, kMax}));
    EXPECT_EQ(layout.selectionsHeight, kMax);
}

TEST(TextDragAndDropItemTest, AnItemWithoutAnswersEarnsNothing) {
    AppState app{AppFolder("/nonexistent")};
    clsTextDragAndDrop question{app};
    // An empty answers string leaves the condition nothing to match, so even an attempted question
    // earns 0 and is judged wrong.
    question.initializeQuestion(textDragItem(""));
    question.img_MouseDown();
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Wrong);
}

TEST(TextDragAndDropItemTest, UnreadableNumbersKeepOnlyTheIdentity) {
    AppState app{AppFolder("/nonexistent")};
    struct Case {
        std::string_view maxMarks;
        std::string_view boxes;
    };
    // Maximum marks that are not a number, empty or above 32767, and a box count that is not a
    // number, each make initializeQuestion fail. The identity is still read, but no boxes or marks
    // are kept.
    for (const Case c : {Case{"three", "2"}, Case{"", "2"}, Case{"40000", "2"}, Case{"3", "x"}}) {
        clsTextDragAndDrop question{app};
        EXPECT_FALSE(
            question.initializeQuestion(textDragItem(kProtocolAnswers, c.maxMarks, c.boxes)))
            << c.maxMarks << " " << c.boxes;
        EXPECT_EQ(question.qid(), "40");
        EXPECT_EQ(question.boxCount(), 0u);
        EXPECT_EQ(question.getMaxMarks(), 0);
    }
    clsTextDragAndDrop malformed{app};
    // A cut-off item fails before even the identity is read.
    EXPECT_FALSE(malformed.initializeQuestion("<item ident=\"40\">"));
    EXPECT_EQ(malformed.qid(), "");
}

TEST(TextDragAndDropItemTest, MoreThan32767BoxesInAllMakeTheItemUnreadable) {
    AppState app{AppFolder("/nonexistent")};
    clsTextDragAndDrop question{app};
    // L1's 32766 boxes plus L2's one make 32767 in all, which is accepted; one more box fails the
    // item.
    EXPECT_TRUE(question.initializeQuestion(textDragItem(kProtocolAnswers, "3", "32766")));
    EXPECT_EQ(question.boxCount(), 32767u);
    EXPECT_FALSE(question.initializeQuestion(textDragItem(kProtocolAnswers, "3", "32767")));
}

TEST(TextDragAndDropItemTest, NegativeBoxCountGivesTheStatementNoBoxes) {
    AppState app{AppFolder("/nonexistent")};
    clsTextDragAndDrop question{app};
    // An Ans of -2 gives L1 no boxes rather than failing the item, so the one remaining box
    // belongs to L2 and is box 0.
    ASSERT_TRUE(question.initializeQuestion(textDragItem(kProtocolAnswers, "3", "-2")));
    EXPECT_EQ(question.boxCount(), 1u);
    EXPECT_EQ(question.boxGroup(0), "Encapsulation");
}

}  // namespace
}  // namespace quarnell
