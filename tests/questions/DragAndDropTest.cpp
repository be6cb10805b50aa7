/*
 * Tests the drag-and-drop question, whose palette pieces are dropped on a diagram and snap into
 * scored areas. The fixture loads item 55, then setParam lays the pieces out from the diagram and
 * piece sizes in pixels. dropAtPixel turns a wanted pixel place into the press-then-drop pair of
 * calls the form makes. EraseForm saves positions and marks into currentXML, and a later setParam
 * restores placed pieces from it. ShuffledPaletteTest adds a third piece and palette places,
 * checking that the order shown never changes what is saved or scored.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "questions/clsDragAndDrop.h"

namespace quarnell {
namespace {

// Every pixel measure is multiplied by 15 to give twips: the 200 x 160 diagram is 3000 x 2400
// twips and a 40 x 20 piece is 600 x 300.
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

// A piece of the palette; `attributes` (a shuffled attempt's place) go into its label.
std::string pieceLabel(std::string_view ident, std::string_view picture,
                       std::string_view attributes = "") {
    // With no attributes the label carries none, so the piece keeps its place in the item's order.
    return R"(<response_label ident=")" + std::string(ident) + "\" " + std::string(attributes) +
           R"(><material><matimage uri=")" + std::string(picture) +
           R"("/></material></response_label>)";
}

// Switch first and router second, so pieces()[0] is the switch and pieces()[1] the router,
// matching kSwitch and kRouter.
const std::string kTwoPieces = pieceLabel("SW", "switch.gif") + pieceLabel("RT", "router.gif");

// The default mark attributes spell EvalComp in lower case with spaces, which ReadsTheItem expects
// to read as set. The question text escapes its angle brackets twice.
std::string diagramItem(std::string_view markAttributes = R"(MaxMarks="4" EvalComp=" yes ")",
                        std::string_view areas = kAreas, std::string_view topic = "LAN",
                        std::string_view pieces = kTwoPieces) {
    return R"(<item ident="55" type="Drag Drop" topic=")" + std::string(topic) +
           R"(" level="Intermediate" )" + std::string(markAttributes) +
           "><presentation><Instruction>Drag the devices</Instruction>"
           "<material><mattext>\nPlace the &amp;lt;devices&amp;gt;</mattext></material>"
           R"(<response_xy><render_hotspot><material><matimage uri="net.gif"/></material>)" +
           std::string(pieces) + "</render_hotspot></response_xy></presentation><resprocessing>" +
           std::string(areas) + "</resprocessing></item>";
}

// Indexes into pieces(), in the order the labels appear in the item.
constexpr size_t kSwitch = 0;
constexpr size_t kRouter = 1;

// Both pieces are 40 x 20 pixels, 600 x 300 twips.
const std::vector<PixelSize> kPieceSizes{{40, 20}, {40, 20}};

// The opening every saved fragment of item 55 starts with: the ident, then topic, level and type
// taken from the item's attributes.
constexpr std::string_view kHead =
    R"(<Your_Answer QID="55" ><QSetting><topic>LAN</topic><level>Intermediate</level>)"
    "<Qtype>Drag Drop</Qtype></QSetting>";

class DragAndDropTest : public ::testing::Test {
  protected:
    // Each test starts with the item loaded and laid out; tests that change the marks or the areas
    // call load again.
    DragAndDropTest() { load(); }

    void load(std::string_view markAttributes = R"(MaxMarks="4" EvalComp=" yes ")",
              std::string_view areas = kAreas) {
        // Clears any saved answer first, so setParam lays the pieces out fresh instead of
        // restoring them.
        question.setCurrentXml("");
        question.initializeQuestion(diagramItem(markAttributes, areas));
        // The two sizes must match the two pieces and twips per pixel must be above zero, or
        // setParam returns false.
        ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    }

    // Grabs the piece (grabX, grabY) twips inside and drops it with its top-left on pixel
    // (px, py) of the diagram.
    bool dropAtPixel(size_t piece, int px, int py, int grabX = 300, int grabY = 150) {
        // The press records which piece is dragged and where it was grabbed; a drop with no press
        // before it is refused.
        question.picChild_MouseDown(piece, grabX, grabY);
        // The drop point is the wanted top-left plus the grab offset: with the default grab (300,
        // 150) twips, the centre of a 40 x 20 piece, pixel (12, 22) sends (480, 480).
        return question.picImage_DragDrop(px * kTwipsPerPixel + grabX, py * kTwipsPerPixel + grabY);
    }

    void placeBothOnTheirAreas() {
        // Top-left (12, 22) lies in the switch area and (102, 22) in the router area, so each
        // snaps to its own area's corner, (150, 300) and (1500, 300) twips.
        dropAtPixel(kSwitch, 12, 22);
        dropAtPixel(kRouter, 102, 22);
    }

    // The folder does not exist; these tests read no files and only build picture paths under it.
    AppState app{AppFolder("/nonexistent")};
    clsDragAndDrop question{app};
};

TEST_F(DragAndDropTest, ReadsTheItem) {
    EXPECT_EQ(question.qid(), "55");
    // EvalComp counts as set despite its spaces and lower case.
    EXPECT_TRUE(question.EvalComp());
    EXPECT_EQ(question.getMaxMarks(), 4);
    EXPECT_EQ(question.myInstruction, "Drag the devices");
    EXPECT_EQ(question.show(), clsQuestion::Shown::Ok);
    // The leading newline is dropped and the doubly escaped brackets are decoded to plain ones.
    EXPECT_EQ(question.myQuestion(), "Place the <devices>");
    EXPECT_EQ(question.imageName(), "net.gif");
    EXPECT_EQ(question.showPicture, "net.gif");
    EXPECT_EQ(question.getImage(), "net1.gif");
    // picturePath trims the name and puts it under Images/QuestionImage in the app folder.
    EXPECT_EQ(question.picturePath(" switch.gif "),
              std::filesystem::path("/nonexistent/Images/QuestionImage/switch.gif"));
    ASSERT_EQ(question.pieces().size(), 2u);
    EXPECT_EQ(question.pieces()[kRouter].ident, "RT");
    EXPECT_EQ(question.pieces()[kRouter].picture, "router.gif");
    ASSERT_EQ(question.areas().size(), 3u);
    EXPECT_EQ(question.areas()[1].marks, 3);
    EXPECT_EQ(question.areas()[1].rect->x2, 150);
    EXPECT_TRUE(question.areas()[1].isTarget());
    // The decoy band has a rectangle but is worth 0, and does not count as a target.
    EXPECT_FALSE(question.areas()[2].isTarget());
}

TEST_F(DragAndDropTest, LaysThePiecesOutBesideTheDiagram) {
    // Width is 200 x 15 plus 30 and height 160 x 15 plus 100; the palette's column starts at that
    // width, 3030.
    EXPECT_EQ(question.diagramWidth(), 200 * 15 + 30);
    EXPECT_EQ(question.diagramHeight(), 160 * 15 + 100);
    const DragPiece& first = question.pieces()[kSwitch];
    const DragPiece& second = question.pieces()[kRouter];
    // Pieces stack from top 100 with a gap of 50: the switch fills 100 to 400, the router starts
    // at 450, and the stack ends at 750.
    EXPECT_EQ(first.left, 3030);
    EXPECT_EQ(first.top, 100);
    EXPECT_EQ(first.width, 600);
    EXPECT_EQ(second.left, 3030);
    EXPECT_EQ(second.top, 100 + 300 + 50);
    EXPECT_EQ(question.maxPieceWidth(), 600);
    EXPECT_EQ(question.stackBottom(), 750);
    EXPECT_TRUE(question.placedPieces().empty());
    EXPECT_EQ(question.paletteOrder(), (std::vector<size_t>{0, 1}));
    // One size for two pieces is refused, as is zero twips per pixel.
    EXPECT_FALSE(question.setParam({200, 160}, {{40, 20}}, kTwipsPerPixel));
    EXPECT_FALSE(question.setParam({200, 160}, kPieceSizes, 0));
}

TEST_F(DragAndDropTest, TheAreaHoldingTheGrabPointComesFirst) {
    // A 60-pixel switch with its top-left (50, 25) in its own area, grabbed 55 pixels in: the
    // grab point (105, 30) lies in the router area, which wins over the earlier area.
    ASSERT_TRUE(question.setParam({200, 160}, {{60, 20}, {40, 20}}, kTwipsPerPixel));
    // The grab offset is (825, 75) twips, so the drop point (750 + 825, 375 + 75) = (1575, 450) is
    // pixel (105, 30), inside the router area.
    EXPECT_TRUE(dropAtPixel(kSwitch, 50, 25, 55 * 15, 5 * 15));
    EXPECT_EQ(question.pieces()[kSwitch].left, 100 * 15);
    EXPECT_EQ(question.pieces()[kSwitch].top, 20 * 15);
    // A snapped piece leaves the palette list and joins the placed list, and the drop ends the
    // drag.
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
    // A drop that hits no target still counts as an attempt.
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
}

TEST_F(DragAndDropTest, DropsOutsideADragMoveNothing) {
    const DragPiece before = question.pieces()[kSwitch];
    // No press came first, so this drop is refused.
    EXPECT_FALSE(question.picImage_DragDrop(12 * 15, 22 * 15));  // no press first
    question.picChild_MouseDown(kSwitch, 0, 0);
    // dropElsewhere ends the drag, so the next drop on the diagram is refused.
    question.dropElsewhere();
    EXPECT_FALSE(question.picImage_DragDrop(12 * 15, 22 * 15));
    question.picChild_MouseDown(kSwitch, 0, 0);
    // Releasing the press ends the drag too.
    question.picChild_MouseUp();
    EXPECT_FALSE(question.picImage_DragDrop(12 * 15, 22 * 15));
    EXPECT_EQ(question.pieces()[kSwitch].top, before.top);
}

TEST_F(DragAndDropTest, EveryPieceOnItsAreaEarnsTheMaximum) {
    placeBothOnTheirAreas();
    // EraseForm saves each piece's top-left in twips with its index, then the marks: 1 for the
    // switch and 3 for the router make the full 4. Here Responses come before the marks.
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
    // The switch is on its own area yet earns nothing: with one piece misplaced the item scores 0
    // and is marked wrong.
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
        // Reloading each round puts the pieces back in the palette. Without EvalComp the item is
        // worth 1 whatever MaxMarks says, and earns it only when every piece is on its area.
        load(R"(MaxMarks="4")");
        EXPECT_FALSE(question.EvalComp());
        EXPECT_EQ(question.getMaxMarks(), 1);
        dropAtPixel(kSwitch, 12, 22);
        if (c.allPlaced) dropAtPixel(kRouter, 102, 22);
        // getXML gives the fragment for the layout as it stands after the drops above.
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
    // EvalComp in capitals counts as set too.
    load(R"(MaxMarks="4" EvalComp="YES")", areas);
    // The switch lies in the second SW area, worth 9, yet earns 1, the worth of the first SW area,
    // so the total is 1 + 3 = 4.
    dropAtPixel(kSwitch, 12, 102);
    dropAtPixel(kRouter, 102, 22);
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 4);
}

TEST_F(DragAndDropTest, ASecondOkWithoutAPressKeepsTheVerdict) {
    placeBothOnTheirAreas();
    question.EraseForm();
    // resetImageSetup sends the pieces back to the palette; the second EraseForm, with no press in
    // between, saves 0 marks but leaves both states Correct from the first.
    question.resetImageSetup();
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Correct);
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

TEST_F(DragAndDropTest, PopUpResetPutsEveryPieceBackInThePalette) {
    placeBothOnTheirAreas();
    question.resetImageSetup();
    // Back at the palette's start: left 3030, router top 450 as in the first layout.
    EXPECT_EQ(question.pieces()[kSwitch].left, 3030);
    EXPECT_EQ(question.pieces()[kRouter].top, 450);
    EXPECT_TRUE(question.placedPieces().empty());
    EXPECT_EQ(question.paletteOrder(), (std::vector<size_t>{0, 1}));
    // isAttempted returns to Attempted.
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
}

TEST_F(DragAndDropTest, RunnerResetStacksTheOtherPiecesBelowTheFirst) {
    placeBothOnTheirAreas();
    question.EraseForm();
    // Reset keeps the first piece at (150, 300) and stacks the others under it at the same left
    // edge, so the router's top is 300 + 300 + 50 = 650. Marks drop to 0 and isCorrect to None.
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
    // The router, now alone in the palette, is expected at -100, the palette's top 100 less 200;
    // the placed switch keeps top 300.
    question.VScroll1_Change(-200);
    EXPECT_EQ(question.pieces()[kRouter].top, -100);
    EXPECT_EQ(question.pieces()[kSwitch].top, 300);
}

TEST_F(DragAndDropTest, ReopeningRestoresThePiecesAndKeepsThemOffThePalette) {
    placeBothOnTheirAreas();
    question.EraseForm();
    dropAtPixel(kRouter, 50, 110);  // cancelled pop-up: not saved

    // Laying out again reads the saved fragment, so the router returns to its saved 1500 and not
    // to the later, unsaved drop.
    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    EXPECT_EQ(question.pieces()[kSwitch].left, 150);
    EXPECT_EQ(question.pieces()[kRouter].left, 1500);
    EXPECT_EQ(question.placedPieces(), (std::vector<size_t>{kSwitch, kRouter}));
    // Both pieces are placed, so scrolling leaves the router at 300.
    question.VScroll1_Change(-200);
    EXPECT_EQ(question.pieces()[kRouter].top, 300);
}

TEST_F(DragAndDropTest, UnusableSavedPositionsAreSkipped) {
    // Index 7 names no piece and X="x" is no number, so both entries are skipped and only the
    // switch is restored.
    question.setCurrentXml(
        "<Your_Answer><Responses><Images>"
        R"(<Image_Position X="150" Y="300">0</Image_Position>)"
        R"(<Image_Position X="1" Y="2">7</Image_Position>)"
        R"(<Image_Position X="x" Y="2">1</Image_Position>)"
        "</Images></Responses></Your_Answer>");
    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    EXPECT_EQ(question.pieces()[kSwitch].top, 300);
    // The router keeps its palette place, 450.
    EXPECT_EQ(question.pieces()[kRouter].top, 450);

    // An unreadable saved answer leaves the fresh layout, with the switch at the palette's top,
    // 100.
    question.setCurrentXml("<Your_Answer><Responses>");
    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    EXPECT_EQ(question.pieces()[kSwitch].top, 100);
}

TEST_F(DragAndDropTest, RunnerResetBelowAFirstPieceSavedFarDownStopsAtTheLargestInt) {
    // The switch is saved at the largest int; stacking the router 300 + 50 below it would pass
    // that value, and the test expects its top to stop there.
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
    // After DisableResponse drops are refused and resetImageSetup leaves the placed switch at 150.
    question.DisableResponse();
    EXPECT_FALSE(question.acceptsResponse());
    EXPECT_FALSE(dropAtPixel(kSwitch, 102, 22));
    question.resetImageSetup();
    EXPECT_EQ(question.pieces()[kSwitch].left, 150);
}

// The palette of a shuffled attempt: the item of three pieces of three heights (switch 300,
// router 450, hub 150 twips), the hub belonging on (10, 60)-(60, 90) for 1 mark.
class ShuffledPaletteTest : public DragAndDropTest {
  protected:
    // Index of the hub, the third label loadPlaces writes.
    static constexpr size_t kHub = 2;
    // Places of the switch, the router and the hub; "" gives a piece none.
    using Places = std::array<std::string_view, 3>;
    // No palettePlace on any piece, so the stack follows the item's order.
    static constexpr Places kItemOrder{"", "", ""};

    // The item with its pieces at these palette places, laid out with `saved` as its answer.
    void loadPlaces(Places places, std::string_view saved = "") {
        // Idents and pictures in item order; places[k] goes on the k-th label.
        const std::string_view idents[] = {"SW", "RT", "HB"};
        const std::string_view pictures[] = {"switch.gif", "router.gif", "hub.gif"};
        std::string pieces;
        for (size_t k = 0; k < places.size(); ++k) {
            const std::string place =
                places[k].empty() ? "" : "palettePlace=\"" + std::string(places[k]) + "\"";
            pieces += pieceLabel(idents[k], pictures[k], place);
        }
        // currentXML is set right after it is cleared, so setParam below restores `saved`.
        question.setCurrentXml("");
        question.currentXML = saved;
        // The hub's area at (10, 60)-(60, 90) is worth 1, so all three pieces on their areas earn
        // 1 + 3 + 1 = 5.
        const std::string areas =
            std::string(kAreas) +
            R"(<respcondition title="HB"><conditionvar><varinside>10,60 60,90</varinside>)"
            R"(</conditionvar><setvar action="Add">1</setvar></respcondition>)";
        ASSERT_TRUE(question.initializeQuestion(
            diagramItem(R"(MaxMarks="5" EvalComp="YES")", areas, "LAN", pieces)));
        // Heights of 20, 30 and 10 pixels give 300, 450 and 150 twips.
        ASSERT_TRUE(question.setParam({200, 160}, {{40, 20}, {40, 30}, {40, 10}}, kTwipsPerPixel));
    }

    // The pieces of `order` stand one below the other from `top` down, at one left edge.
    void expectStacked(const std::vector<size_t>& order, int top) const {
        // Each next top is the last top plus that piece's height and the gap: hub then switch from
        // 100 expects the switch at 100 + 150 + 50 = 300.
        for (const size_t k : order) {
            EXPECT_EQ(question.pieces()[k].left, question.pieces()[order.front()].left) << k;
            EXPECT_EQ(question.pieces()[k].top, top) << k;
            top += question.pieces()[k].height + kPieceGap;
        }
    }

    static std::string imagesOf(const std::string& fragment) {
        // Takes from <Images> up to, not including, </Images>, to match kSwitchPlaced, which has
        // no closing tag.
        const size_t from = fragment.find("<Images>");
        return fragment.substr(from, fragment.find("</Images>") - from);
    }

    // The gap between stacked pieces, 50 twips in the layouts above.
    static constexpr int kPieceGap = clsDragAndDrop::kPieceGap;
};

// The switch alone on its area; the router and the hub saved where the item's order stacks them.
constexpr std::string_view kSwitchPlaced =
    R"(<Images><Image_Position X="150" Y="300">0</Image_Position>)"
    R"(<Image_Position X="3030" Y="450">1</Image_Position>)"
    R"(<Image_Position X="3030" Y="950">2</Image_Position>)";

TEST_F(ShuffledPaletteTest, AnyPaletteOrderSavesAndScoresAsTheItemsOrder) {
    struct Case {
        Places places;
        std::vector<size_t> stacked;  // top to bottom
    };
    // Places "1", "2", "0" put the switch second, the router third and the hub first, so the stack
    // is hub, switch, router.
    const Case cases[] = {
        {kItemOrder, {kSwitch, kRouter, kHub}},      {{"0", "1", "2"}, {kSwitch, kRouter, kHub}},
        {{"1", "2", "0"}, {kHub, kSwitch, kRouter}}, {{"2", "0", "1"}, {kRouter, kHub, kSwitch}},
        {{"2", "1", "0"}, {kHub, kRouter, kSwitch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stacked));
        loadPlaces(c.places);
        EXPECT_EQ(question.stackOrder(), c.stacked);
        EXPECT_EQ(question.paletteOrder(), c.stacked);
        EXPECT_EQ(question.pieces()[c.stacked.front()].left, 3030);
        expectStacked(c.stacked, clsDragAndDrop::kPaletteTop);
        // The bottom is 100 plus the three heights and two gaps, 1100, in any order.
        EXPECT_EQ(question.stackBottom(), 100 + 300 + 450 + 150 + 2 * kPieceGap);

        dropAtPixel(kSwitch, 12, 22);
        question.EraseForm();
        // The saved positions are those the item's order gives (router 450, hub 950), whatever
        // order is shown.
        EXPECT_EQ(imagesOf(question.currentXML), kSwitchPlaced);
        // Two pieces are still unplaced, so the mark is 0.
        EXPECT_EQ(question.getMyMarks(), 0);
        std::vector<size_t> palette = c.stacked;
        std::erase(palette, kSwitch);
        EXPECT_EQ(question.paletteOrder(), palette);
        question.VScroll1_Change(-200);
        expectStacked(palette, -100);
        EXPECT_EQ(imagesOf(question.getXML()), kSwitchPlaced);

        dropAtPixel(kRouter, 102, 22);
        // The hub snaps to (10, 60), saved as (150, 900).
        dropAtPixel(kHub, 12, 62);
        question.EraseForm();
        EXPECT_EQ(imagesOf(question.currentXML),
                  R"(<Images><Image_Position X="150" Y="300">0</Image_Position>)"
                  R"(<Image_Position X="1500" Y="300">1</Image_Position>)"
                  R"(<Image_Position X="150" Y="900">2</Image_Position>)");
        EXPECT_EQ(question.getMyMarks(), 5);

        // Reset keeps the first piece of the shown order in place and stacks the others below it.
        question.Reset();
        expectStacked(c.stacked, question.pieces()[c.stacked.front()].top);
    }
}

// An answer saved under any order (or before attempts were shuffled: the same text) puts the
// placed pieces back, and the others into the palette at their places in the stack shown now.
TEST_F(ShuffledPaletteTest, ASavedAnswerRestoresIntoTheStackShownNow) {
    struct Case {
        Places places;
        std::vector<size_t> palette;  // top to bottom
        int firstTop;                 // the piece above the gap the switch left, or the first
    };
    // In item order the router stays at 450, below the gap the switch left. With the hub at place
    // 0 the hub starts at 100. With the switch at place 0 the hub leads the palette but starts
    // below the switch's gap, at 450.
    const Case cases[] = {
        {kItemOrder, {kRouter, kHub}, 100 + 300 + kPieceGap},
        {{"1", "2", "0"}, {kHub, kRouter}, 100},
        {{"0", "2", "1"}, {kHub, kRouter}, 100 + 300 + kPieceGap},
    };
    const std::string saved = std::string(kHead) + "<Responses>" + std::string(kSwitchPlaced) +
                              "</Images></Responses><maxMarks>5</maxMarks><myMarks>0</myMarks>"
                              "<isAttempted>wrong</isAttempted></Your_Answer>";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.palette));
        loadPlaces(c.places, saved);
        EXPECT_EQ(question.pieces()[kSwitch].left, 150);
        EXPECT_EQ(question.pieces()[kSwitch].top, 300);
        EXPECT_EQ(question.placedPieces(), (std::vector<size_t>{kSwitch}));
        EXPECT_EQ(question.paletteOrder(), c.palette);
        EXPECT_EQ(question.pieces()[c.palette.front()].left, 3030);
        EXPECT_EQ(question.pieces()[c.palette.front()].top, c.firstTop);
        // The last palette piece ends on the stack's bottom.
        EXPECT_EQ(question.pieces()[c.palette.back()].top,
                  question.stackBottom() - question.pieces()[c.palette.back()].height);
        // Restoring changes nothing saved: the fragment still holds the saved positions.
        EXPECT_EQ(imagesOf(question.getXML()), kSwitchPlaced);
    }
}

TEST_F(ShuffledPaletteTest, PlacesThatAreNotEachTakenOnceKeepTheItemsOrder) {
    // A repeated place, one past the last, a missing, a negative or a non-numeric place each fall
    // back to the item's order.
    for (const Places places : {Places{"0", "0", "1"}, Places{"0", "1", "3"}, Places{"0", "", "1"},
                                Places{"-1", "0", "1"}, Places{"x", "0", "1"}}) {
        loadPlaces(places);
        EXPECT_EQ(question.stackOrder(), (std::vector<size_t>{kSwitch, kRouter, kHub}))
            << places[0] << ' ' << places[1] << ' ' << places[2];
    }
}

// An area reaching past the diagram's right edge: a piece snapped there lies in the palette's
// column, yet it was placed and stays so.
TEST_F(DragAndDropTest, APieceSnappedRightOfTheDiagramStaysPlaced) {
    // The router's only area starts at pixel 205, past the 200-pixel diagram, so it snaps to 3075,
    // right of the palette's left edge at 3030.
    load(R"(MaxMarks="1" EvalComp="YES")",
         R"(<respcondition title="RT"><conditionvar><varinside>205,20 260,50</varinside>)"
         R"(</conditionvar><setvar action="Add">1</setvar></respcondition>)");
    question.picChild_MouseDown(kRouter, 0, 0);
    // Grabbed at its corner, the router's top-left is the drop point, pixel (206, 22).
    ASSERT_TRUE(question.picImage_DragDrop(206 * kTwipsPerPixel, 22 * kTwipsPerPixel));
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 1);

    // Laying out again keeps the router placed rather than treating it as a palette piece.
    ASSERT_TRUE(question.setParam({200, 160}, kPieceSizes, kTwipsPerPixel));
    EXPECT_EQ(question.pieces()[kRouter].left, 205 * kTwipsPerPixel);
    EXPECT_EQ(question.placedPieces(), (std::vector<size_t>{kRouter}));
    question.picChild_MouseDown(kSwitch, 0, 0);
    // A press and release of the switch with no drop leaves the router's mark as it was.
    question.picChild_MouseUp();
    question.EraseForm();
    EXPECT_EQ(question.getMyMarks(), 1);
}

TEST(DragAndDropItemTest, ResponsesFollowTheSettingsWhateverTheTopicSays) {
    AppState app{AppFolder("/nonexistent")};
    clsDragAndDrop question{app};
    // The topic holds escaped Responses tags; they stay escaped inside QSetting, and the real
    // Responses element follows QSetting.
    question.initializeQuestion(
        diagramItem(R"(MaxMarks="4")", kAreas, "a&lt;Responses&gt;&lt;/Responses&gt;b"));
    const std::string fragment = question.getXML();
    EXPECT_EQ(
        fragment.substr(0, fragment.find("<level>")),
        R"(<Your_Answer QID="55" ><QSetting><topic>a&lt;Responses&gt;&lt;/Responses&gt;b</topic>)");
    // With no setParam the switch was never laid out and is saved at (0, 0).
    EXPECT_NE(fragment.find("</QSetting><Responses><Images><Image_Position X=\"0\" Y=\"0\">0"),
              std::string::npos)
        << fragment;
}

TEST(DragAndDropItemTest, UnreadableAreasTakeNothing) {
    AppState app{AppFolder("/nonexistent")};
    clsDragAndDrop question{app};
    // The corners use a space where the comma belongs and the marks are x, so the area gets no
    // rectangle and is worth 0.
    constexpr std::string_view areas =
        R"(<respcondition title="SW"><conditionvar><varinside>10 20,60 50</varinside>)"
        R"(</conditionvar><setvar action="Add">x</setvar></respcondition>)";
    ASSERT_TRUE(question.initializeQuestion(diagramItem(R"(MaxMarks="0" EvalComp="YES")", areas)));
    ASSERT_EQ(question.areas().size(), 1u);
    EXPECT_FALSE(question.areas()[0].rect);
    EXPECT_EQ(question.areas()[0].marks, 0);
    EXPECT_FALSE(question.areas()[0].isTarget());
    // The switch finds no area to snap into.
    EXPECT_FALSE(question.snapArea(kSwitch, 150, 300, 0, 0));
}

TEST(DragAndDropItemTest, UnreadableItems) {
    AppState app{AppFolder("/nonexistent")};
    // A missing MaxMarks, a word, and 32768, one past the largest 16-bit signed value, each make
    // the item unreadable; its ident is still read but no pieces are kept.
    for (const std::string_view marks : {"", R"(MaxMarks="four")", R"(MaxMarks="32768")"}) {
        clsDragAndDrop question{app};
        EXPECT_FALSE(question.initializeQuestion(diagramItem(marks))) << marks;
        EXPECT_EQ(question.qid(), "55");
        EXPECT_TRUE(question.pieces().empty());
    }
    clsDragAndDrop malformed{app};
    // Unbalanced XML gives no ident at all.
    EXPECT_FALSE(malformed.initializeQuestion("<item ident=\"55\"><presentation>"));
    EXPECT_EQ(malformed.qid(), "");
}

}  // namespace
}  // namespace quarnell
