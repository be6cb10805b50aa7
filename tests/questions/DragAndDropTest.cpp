#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "questions/clsDragAndDrop.h"

namespace quarnell {
namespace {

constexpr int kTwipsPerPixel = 15;

// The switch belongs on pixels (10, 20)-(60, 50) for 1 mark, the router on (100, 20)-(150, 50)
// for 3; the band below them is a decoy.
constexpr std::string_view kAreas =
    R"(<respcondition title="SW"><conditionvar><varinside>10,20 60,50</varinside>)"
    R"(</conditionvar><setvar action="Add">1</setvar></respcondition>)"
    R"(<respcondition title="RT"><conditionvar><varinside>100,20 150,50</varinside>)"
    R"(</conditionvar><setvar action="Add">3</setvar></respcondition>)"
    R"(<respcondition title="wrong"><conditionvar><varinside>0,100 200,150</varinside>)"
    R"(</conditionvar><setvar action="Add">0</setvar></respcondition>)";

std::string diagramItem(std::string_view markAttributes = R"(MaxMarks="4" EvalComp=" yes ")",
                        std::string_view areas = kAreas, std::string_view topic = "LAN") {
    return R"(<item ident="55" type="Drag Drop" topic=")" + std::string(topic) +
           R"(" level="Intermediate" )" + std::string(markAttributes) +
           "><presentation><Instruction>Drag the devices</Instruction>"
           "<material><mattext>\nPlace the &amp;lt;devices&amp;gt;</mattext></material>"
           R"(<response_xy><render_hotspot><material><matimage uri="net.gif"/></material>)"
           R"(<response_label ident="SW"><material><matimage uri="switch.gif"/></material>)"
           "</response_label>"
           R"(<response_label ident="RT"><material><matimage uri="router.gif"/></material>)"
           "</response_label></render_hotspot></response_xy></presentation><resprocessing>" +
           std::string(areas) + "</resprocessing></item>";
}

constexpr size_t kSwitch = 0;
constexpr size_t kRouter = 1;

// Both pieces are 40 x 20 pixels, 600 x 300 twips.
const std::vector<PixelSize> kPieceSizes{{40, 20}, {40, 20}};

constexpr std::string_view kHead =
    R"(<Your_Answer QID="55" ><QSetting><topic>LAN</topic><level>Intermediate</level>)"
    "<Qtype>Drag Drop</Qtype></QSetting>";

class DragAndDropTest : public ::testing::Test {
  protected:
    DragAndDropTest() { load(); }

    void load(std::string_view markAttributes = R"(MaxMarks="4" EvalComp=" yes ")",
              std::string_view areas = kAreas) {
        question.setCurrentXml("");
        question.initializeQuestion(diagramItem(markAttributes, areas));
        ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    }

    // Grabs the piece (grabX, grabY) twips inside and drops it with its top-left on pixel
    // (px, py) of the diagram.
    bool dropAtPixel(size_t piece, int px, int py, int grabX = 300, int grabY = 150) {
        question.picChild_MouseDown(piece, grabX, grabY);
        return question.picImage_DragDrop(px * kTwipsPerPixel + grabX, py * kTwipsPerPixel + grabY);
    }

    void placeBothOnTheirAreas() {
        dropAtPixel(kSwitch, 12, 22);
        dropAtPixel(kRouter, 102, 22);
    }

    AppState app{AppFolder("/nonexistent")};
    clsDragAndDrop question{app};
};

TEST_F(DragAndDropTest, ReadsTheItem) {
    EXPECT_EQ(question.qid(), "55");
    EXPECT_TRUE(question.EvalComp());
    EXPECT_EQ(question.getMaxMarks(), 4);
    EXPECT_EQ(question.myInstruction, "Drag the devices");
    EXPECT_EQ(question.show(), clsQuestion::Shown::Ok);
    EXPECT_EQ(question.myQuestion(), "Place the <devices>");
    EXPECT_EQ(question.imageName(), "net.gif");
    EXPECT_EQ(question.showPicture, "net.gif");
    EXPECT_EQ(question.getImage(), "net1.gif");
    EXPECT_EQ(question.picturePath(" switch.gif "),
              std::filesystem::path("/nonexistent/Images/QuestionImage/switch.gif"));
    ASSERT_EQ(question.pieces().size(), 2u);
    EXPECT_EQ(question.pieces()[kRouter].ident, "RT");
    EXPECT_EQ(question.pieces()[kRouter].picture, "router.gif");
    ASSERT_EQ(question.areas().size(), 3u);
    EXPECT_EQ(question.areas()[1].marks, 3);
    EXPECT_EQ(question.areas()[1].rect->x2, 150);
    EXPECT_TRUE(question.areas()[1].isTarget());
    EXPECT_FALSE(question.areas()[2].isTarget());
}

TEST_F(DragAndDropTest, LaysThePiecesOutBesideTheDiagram) {
    EXPECT_EQ(question.diagramWidth(), 200 * 15 + 30);
    EXPECT_EQ(question.diagramHeight(), 160 * 15 + 100);
    const DragPiece& first = question.pieces()[kSwitch];
    const DragPiece& second = question.pieces()[kRouter];
    EXPECT_EQ(first.left, 3030);
    EXPECT_EQ(first.top, 100);
    EXPECT_EQ(first.width, 600);
    EXPECT_EQ(second.left, 3030);
    EXPECT_EQ(second.top, 100 + 300 + 50);
    EXPECT_EQ(question.maxPieceWidth(), 600);
    EXPECT_EQ(question.stackBottom(), 750);
    EXPECT_TRUE(question.placedPieces().empty());
    EXPECT_EQ(question.paletteOrder(), (std::vector<size_t>{0, 1}));
    EXPECT_FALSE(question.setParam({200, 160}, {{40, 20}}, kTwipsPerPixel));
    EXPECT_FALSE(question.setParam({200, 160}, kPieceSizes, 0));
}

TEST_F(DragAndDropTest, TheAreaHoldingTheGrabPointComesFirst) {
    // A 60-pixel switch with its top-left (50, 25) in its own area, grabbed 55 pixels in: the
    // grab point (105, 30) lies in the router area, which wins over the earlier area.
    ASSERT_TRUE(question.setParam({200, 160}, {{60, 20}, {40, 20}}, kTwipsPerPixel));
    EXPECT_TRUE(dropAtPixel(kSwitch, 50, 25, 55 * 15, 5 * 15));
    EXPECT_EQ(question.pieces()[kSwitch].left, 100 * 15);
    EXPECT_EQ(question.pieces()[kSwitch].top, 20 * 15);
    EXPECT_EQ(question.placedPieces(), (std::vector<size_t>{kSwitch}));
    EXPECT_EQ(question.paletteOrder(), (std::vector<size_t>{kRouter}));
    EXPECT_FALSE(question.isDragging());
}

TEST_F(DragAndDropTest, SnapsWhenOnlyTheTopRightCornerIsInAnArea) {
    // Top-left (61, 45): top-right (101, 45) is in the router area; the other corners and the
    // grab point (61, 64) are outside every target. Any piece may take any target.
    EXPECT_TRUE(dropAtPixel(kSwitch, 61, 45, 0, 19 * 15));
    EXPECT_EQ(question.pieces()[kSwitch].left, 100 * 15);
    EXPECT_EQ(question.pieces()[kSwitch].top, 20 * 15);
}

TEST_F(DragAndDropTest, PieceStaysWhereNoTargetIsHit) {
    const DragPiece before = question.pieces()[kSwitch];
    EXPECT_FALSE(dropAtPixel(kSwitch, 50, 110));  // only the decoy band
    EXPECT_EQ(question.pieces()[kSwitch].left, before.left);
    EXPECT_EQ(question.pieces()[kSwitch].top, before.top);
    EXPECT_TRUE(question.placedPieces().empty());
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
}

TEST_F(DragAndDropTest, DropsOutsideADragMoveNothing) {
    const DragPiece before = question.pieces()[kSwitch];
    EXPECT_FALSE(question.picImage_DragDrop(12 * 15, 22 * 15));  // no press first
    question.picChild_MouseDown(kSwitch, 0, 0);
    question.dropElsewhere();
    EXPECT_FALSE(question.picImage_DragDrop(12 * 15, 22 * 15));
    question.picChild_MouseDown(kSwitch, 0, 0);
    question.picChild_MouseUp();
    EXPECT_FALSE(question.picImage_DragDrop(12 * 15, 22 * 15));
    EXPECT_EQ(question.pieces()[kSwitch].top, before.top);
}

TEST_F(DragAndDropTest, EveryPieceOnItsAreaEarnsTheMaximum) {
    placeBothOnTheirAreas();
    question.EraseForm();
    EXPECT_EQ(question.currentXML,
              std::string(kHead) +
                  R"(<Responses><Images><Image_Position X="150" Y="300">0</Image_Position>)"
                  R"(<Image_Position X="1500" Y="300">1</Image_Position></Images></Responses>)"
                  "<maxMarks>4</maxMarks><myMarks>4</myMarks><isAttempted>correct</isAttempted>"
                  "</Your_Answer>");
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

TEST_F(DragAndDropTest, OnePieceOffEarnsNothing) {
    dropAtPixel(kSwitch, 12, 22);
    dropAtPixel(kRouter, 12, 22);  // the switch's area
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Wrong);
    EXPECT_EQ(question.isCorrect, AnswerState::Wrong);
}

TEST_F(DragAndDropTest, WithoutEvalCompTheItemCountsOneOrNothing) {
    struct Case {
        bool allPlaced;
        std::string_view marks;
    };
    for (const Case c : {Case{true, "1"}, Case{false, "0"}}) {
        load(R"(MaxMarks="4")");
        EXPECT_FALSE(question.EvalComp());
        EXPECT_EQ(question.getMaxMarks(), 1);
        dropAtPixel(kSwitch, 12, 22);
        if (c.allPlaced) dropAtPixel(kRouter, 102, 22);
        const std::string fragment = question.getXML();
        EXPECT_NE(
            fragment.find("<maxMarks>1</maxMarks><myMarks>" + std::string(c.marks) + "</myMarks>"),
            std::string::npos)
            << fragment;
    }
}

TEST_F(DragAndDropTest, APieceEarnsWhatTheFirstAreaOfItsTitleIsWorth) {
    constexpr std::string_view areas =
        R"(<respcondition title="SW"><conditionvar><varinside>10,20 60,50</varinside>)"
        R"(</conditionvar><setvar action="Add">1</setvar></respcondition>)"
        R"(<respcondition title="RT"><conditionvar><varinside>100,20 150,50</varinside>)"
        R"(</conditionvar><setvar action="Add">3</setvar></respcondition>)"
        R"(<respcondition title="SW"><conditionvar><varinside>10,100 60,150</varinside>)"
        R"(</conditionvar><setvar action="Add">9</setvar></respcondition>)";
    load(R"(MaxMarks="4" EvalComp="YES")", areas);
    dropAtPixel(kSwitch, 12, 102);
    dropAtPixel(kRouter, 102, 22);
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 4);
}

TEST_F(DragAndDropTest, ASecondOkWithoutAPressKeepsTheVerdict) {
    placeBothOnTheirAreas();
    question.EraseForm();
    question.resetImageSetup();
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Correct);
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

TEST_F(DragAndDropTest, PopUpResetPutsEveryPieceBackInThePalette) {
    placeBothOnTheirAreas();
    question.resetImageSetup();
    EXPECT_EQ(question.pieces()[kSwitch].left, 3030);
    EXPECT_EQ(question.pieces()[kRouter].top, 450);
    EXPECT_TRUE(question.placedPieces().empty());
    EXPECT_EQ(question.paletteOrder(), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
}

TEST_F(DragAndDropTest, RunnerResetStacksTheOtherPiecesBelowTheFirst) {
    placeBothOnTheirAreas();
    question.EraseForm();
    question.Reset();
    EXPECT_EQ(question.pieces()[kSwitch].left, 150);
    EXPECT_EQ(question.pieces()[kRouter].left, 150);
    EXPECT_EQ(question.pieces()[kRouter].top, 300 + 300 + 50);
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
    EXPECT_EQ(question.isCorrect, AnswerState::None);
}

TEST_F(DragAndDropTest, ScrollingMovesOnlyThePalette) {
    dropAtPixel(kSwitch, 12, 22);
    question.VScroll1_Change(-200);
    EXPECT_EQ(question.pieces()[kRouter].top, -100);
    EXPECT_EQ(question.pieces()[kSwitch].top, 300);
}

TEST_F(DragAndDropTest, ReopeningRestoresThePiecesAndKeepsThemOffThePalette) {
    placeBothOnTheirAreas();
    question.EraseForm();
    dropAtPixel(kRouter, 50, 110);  // cancelled pop-up: not saved

    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    EXPECT_EQ(question.pieces()[kSwitch].left, 150);
    EXPECT_EQ(question.pieces()[kRouter].left, 1500);
    EXPECT_EQ(question.placedPieces(), (std::vector<size_t>{kSwitch, kRouter}));
    question.VScroll1_Change(-200);
    EXPECT_EQ(question.pieces()[kRouter].top, 300);
}

TEST_F(DragAndDropTest, UnusableSavedPositionsAreSkipped) {
    question.setCurrentXml(
        "<Your_Answer><Responses><Images>"
        R"(<Image_Position X="150" Y="300">0</Image_Position>)"
        R"(<Image_Position X="1" Y="2">7</Image_Position>)"
        R"(<Image_Position X="x" Y="2">1</Image_Position>)"
        "</Images></Responses></Your_Answer>");
    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    EXPECT_EQ(question.pieces()[kSwitch].top, 300);
    EXPECT_EQ(question.pieces()[kRouter].top, 450);

    question.setCurrentXml("<Your_Answer><Responses>");
    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    EXPECT_EQ(question.pieces()[kSwitch].top, 100);
}

TEST_F(DragAndDropTest, RunnerResetBelowAFirstPieceSavedFarDownStopsAtTheLargestInt) {
    question.setCurrentXml(
        "<Your_Answer><Responses><Images>"
        R"(<Image_Position X="150" Y="2147483647">0</Image_Position>)"
        "</Images></Responses></Your_Answer>");
    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    question.Reset();
    EXPECT_EQ(question.pieces()[kRouter].top, std::numeric_limits<int>::max());
}

TEST_F(DragAndDropTest, ReviewModeIgnoresPressesAndReset) {
    placeBothOnTheirAreas();
    question.DisableResponse();
    EXPECT_FALSE(question.acceptsResponse());
    EXPECT_FALSE(dropAtPixel(kSwitch, 102, 22));
    question.resetImageSetup();
    EXPECT_EQ(question.pieces()[kSwitch].left, 150);
}

TEST(DragAndDropItemTest, ResponsesFollowTheSettingsWhateverTheTopicSays) {
    AppState app{AppFolder("/nonexistent")};
    clsDragAndDrop question{app};
    question.initializeQuestion(
        diagramItem(R"(MaxMarks="4")", kAreas, "a&lt;Responses&gt;&lt;/Responses&gt;b"));
    const std::string fragment = question.getXML();
    EXPECT_EQ(fragment.substr(0, fragment.find("<level>")),
              R"(<Your_Answer QID="55" ><QSetting><topic>a&lt;Responses&gt;&lt;/Responses&gt;b</topic>)");
    EXPECT_NE(fragment.find("</QSetting><Responses><Images><Image_Position X=\"0\" Y=\"0\">0"),
              std::string::npos)
        << fragment;
}

TEST(DragAndDropItemTest, UnreadableAreasTakeNothing) {
    AppState app{AppFolder("/nonexistent")};
    clsDragAndDrop question{app};
    constexpr std::string_view areas =
        R"(<respcondition title="SW"><conditionvar><varinside>10 20,60 50</varinside>)"
        R"(</conditionvar><setvar action="Add">x</setvar></respcondition>)";
    ASSERT_TRUE(question.initializeQuestion(diagramItem(R"(MaxMarks="0" EvalComp="YES")", areas)));
    ASSERT_EQ(question.areas().size(), 1u);
    EXPECT_FALSE(question.areas()[0].rect);
    EXPECT_EQ(question.areas()[0].marks, 0);
    EXPECT_FALSE(question.areas()[0].isTarget());
    EXPECT_FALSE(question.snapArea(kSwitch, 150, 300, 0, 0));
}

TEST(DragAndDropItemTest, UnreadableItems) {
    AppState app{AppFolder("/nonexistent")};
    for (const std::string_view marks : {"", R"(MaxMarks="four")", R"(MaxMarks="32768")"}) {
        clsDragAndDrop question{app};
        EXPECT_FALSE(question.initializeQuestion(diagramItem(marks))) << marks;
        EXPECT_EQ(question.qid(), "55");
        EXPECT_TRUE(question.pieces().empty());
    }
    clsDragAndDrop malformed{app};
    EXPECT_FALSE(malformed.initializeQuestion("<item ident=\"55\"><presentation>"));
    EXPECT_EQ(malformed.qid(), "");
}

}  // namespace
}  // namespace quarnell
