/*
 * Drives the diagram drag-and-drop window with Qt mouse and key events, against a question read
 * from an item string whose pictures the fixture writes. Pieces start stacked in a palette right
 * of the diagram. A drag, a pair of clicks or the keyboard carries a piece onto the diagram, where
 * it snaps to the top-left corner of the area it lands in or goes back. cmdOk writes the
 * placements into the question's currentXML in twips, 15 per pixel; cmdCancel leaves the saved
 * answer alone and cmdReset restacks the palette. Several tests compare the fragments written by
 * different routes to show they save the same answer.
 */
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <array>
#include <string>

#include "PictureWindowTesting.h"
#include "questions/clsDragAndDrop.h"
#include "questions/ui/frmDragDrop.h"

namespace quarnell::test {
namespace {

// A 300 x 200 diagram; pieces P1 40 x 20, P2 50 x 20, P3 30 x 30. Areas in pixels: P1 (30,40)-
// (110,70), P2 (30,100)-(110,130), a decoy (150,40)-(200,70), P3 (150,120)-(200,160). A shuffled
// attempt gives the pieces their places in the palette.
std::string diagramItem(std::string_view secondPiece = "p2.png",
                        std::array<std::string_view, 3> palettePlaces = {}) {
    // The render_hotspot's matimage is the diagram, and each response_label after it is a piece.
    std::string item =
        R"(<item ident="77" type="Drag Drop" topic="Layers" level="Beginner" MaxMarks="3" )"
        R"(EvalComp="YES"><presentation><material><mattext>Drag them</mattext></material>)"
        R"(<response_xy><render_hotspot><material><matimage uri="dia.png"/></material>)";
    const std::pair<std::string_view, std::string_view> pieces[] = {
        {"P1", "p1.png"}, {"P2", secondPiece}, {"P3", "p3.png"}};
    for (size_t k = 0; k < 3; ++k) {
        const auto& [ident, picture] = pieces[k];
        // Without a place for piece k the attribute is left out, so the piece keeps the item's
        // order.
        const std::string place = palettePlaces[k].empty()
                                      ? ""
                                      : " palettePlace=\"" + std::string(palettePlaces[k]) + "\"";
        item += R"(<response_label ident=")" + std::string(ident) + "\"" + place +
                R"(><material><matimage uri=")" + std::string(picture) +
                R"("/></material></response_label>)";
    }
    item += "</render_hotspot></response_xy></presentation><resprocessing>";
    // Each area is a varinside with two pixel corners; the one titled wrong names no piece and
    // serves as the decoy.
    for (const auto& [title, corners] :
         {std::pair<std::string_view, std::string_view>{"P1", "30,40 110,70"},
          {"P2", "30,100 110,130"},
          {"wrong", "150,40 200,70"},
          {"P3", "150,120 200,160"}}) {
        item += R"(<respcondition title=")" + std::string(title) +
                R"("><conditionvar><varinside>)" + std::string(corners) +
                R"(</varinside></conditionvar><setvar action="Add">1</setvar></respcondition>)";
    }
    return item + "</resprocessing></item>";
}

class DiagramDragWindowTest : public PictureWindowTest {
  protected:
    DiagramDragWindowTest() {
        // The sizes match the item's comment; a missing piece picture makes setParam refuse the
        // window, as the missing-piece test shows.
        writePicture("dia.png", {300, 200}, Qt::white);
        writePicture("p1.png", {40, 20}, Qt::red);
        writePicture("p2.png", {50, 20}, Qt::green);
        writePicture("p3.png", {30, 30}, Qt::blue);
        // Clears any saved fragment before the item is read, so the first window opens with every
        // piece in the palette.
        question.setCurrentXml("");
        question.initializeQuestion(diagramItem());
    }

    // Tests assert the returned pointer before using the window.
    std::unique_ptr<frmDragDrop> open() { return openOn<frmDragDrop>(question); }
    // Pieces and areas are found by object name with the index in brackets.
    static QWidget* piece(QWidget& window, int k) {
        return window.findChild<QWidget*>(QStringLiteral("picChild(%1)").arg(k));
    }
    static QWidget* diagram(QWidget& window) {
        return window.findChild<QWidget*>(QStringLiteral("picImage"));
    }
    // Piece k carried by the point `grab` inside it to the point `at` of the diagram.
    static void dragOnto(QWidget& window, int k, QPointF grab, QPointF at) {
        drag(piece(window, k), grab, diagram(window), at);
    }
    // The widget's centre in its own coordinates, used as a grab point.
    static QPointF middleOf(QWidget* widget) { return QRectF(widget->rect()).center(); }
    // Clicks the named push button directly, so the window's own button handling runs.
    static void pressButton(QWidget& window, const char* button) {
        window.findChild<QPushButton*>(QLatin1String(button))->click();
    }

    // One question serves every window a test opens, so a later window shows what an earlier one
    // saved.
    clsDragAndDrop question{*app};
};

TEST_F(DiagramDragWindowTest, PiecesSnapToTheirAreasAndOkScores) {
    auto window = open();
    ASSERT_TRUE(window);
    // The palette stands right of the diagram: 4530 twips is 302 pixels.
    EXPECT_EQ(piece(*window, 0)->pos(), QPoint(302, 7));
    dragOnto(*window, 0, {20, 10}, {60, 50});
    dragOnto(*window, 1, {3, 3}, {105, 128});
    dragOnto(*window, 2, {15, 15}, {152, 158});
    // Each grab point lands inside the matching area, so each piece snaps to that area's top-left
    // corner.
    EXPECT_EQ(piece(*window, 0)->pos(), QPoint(30, 40));
    EXPECT_EQ(piece(*window, 1)->pos(), QPoint(30, 100));
    EXPECT_EQ(piece(*window, 2)->pos(), QPoint(150, 120));
    pressButton(*window, "cmdOk");
    EXPECT_EQ(question.getMyMarks(), 3);
    // Saved positions are pixels times 15: P1 at (30,40) saves X 450 and Y 600, and P3 at
    // (150,120) saves 2250 and 1800. The text after the images is not compared.
    const std::string placed =
        R"(<Responses><Images><Image_Position X="450" Y="600">0</Image_Position>)"
        R"(<Image_Position X="450" Y="1500">1</Image_Position><Image_Position X="2250" )"
        R"(Y="1800">2</Image_Position></Images></Responses>)";
    EXPECT_EQ(responsesOf(question.currentXML).substr(0, placed.size()), placed);
}

// Where a drop lands, piece P1 grabbed 5 pixels inside its top-left corner.
TEST_F(DiagramDragWindowTest, SnapReachesAsFarAsTheGrabPointAndTheCorners) {
    struct Case {
        const char* what;
        QPointF dropAt;  // on the diagram
        QPoint endsAt;   // in the piece area
    };
    // dropAt is where the grab point lands, so the piece's top-left is 5 pixels up and left of it.
    // In the last case that corner is (111,71), one pixel past the area's far corner (110,70) on
    // both axes.
    const Case cases[] = {
        {"grab point on the area's very corner", {30, 40}, {30, 40}},
        {"grab point on the far corner", {110, 70}, {30, 40}},
        {"only the bottom-left corner inside", {55, 30}, {30, 40}},
        {"nothing inside: stays in the palette", {255, 20}, {302, 7}},
        {"grab point on the decoy: stays", {175, 55}, {302, 7}},
        {"just outside the far corner", {111 + 5, 71 + 5}, {302, 7}},
    };
    for (const Case& c : cases) {
        auto window = open();
        // Each case opens a new window on the unchanged question, so the piece starts from the
        // palette.
        dragOnto(*window, 0, {5, 5}, c.dropAt);
        EXPECT_EQ(piece(*window, 0)->pos(), c.endsAt) << c.what;
    }
}

TEST_F(DiagramDragWindowTest, DroppingBesideTheDiagramLeavesThePieceInPlace) {
    auto window = open();
    // Ending the drag on another piece instead of the diagram leaves P1 where it was and ends the
    // carry.
    drag(piece(*window, 0), {5, 5}, piece(*window, 2), {5, 5});
    EXPECT_EQ(piece(*window, 0)->pos(), QPoint(302, 7));
    EXPECT_FALSE(question.isDragging());
}

TEST_F(DiagramDragWindowTest, ClickingAPieceThenTheDiagramPutsItDown) {
    auto window = open();
    // A click picks the piece up; the next click on the diagram at (40,110), inside P2's area,
    // drops it there and it snaps to (30,100).
    clickAt(piece(*window, 1), {5, 5});
    EXPECT_TRUE(question.isDragging());
    clickAt(diagram(*window), {40, 110});
    EXPECT_EQ(piece(*window, 1)->pos(), QPoint(30, 100));
}

TEST_F(DiagramDragWindowTest, KeyboardGivesTheMouseFragment) {
    auto byMouse = open();
    // Held by the middle, dropped on the middle of an area: P1 on P2's area, P2 on the decoy,
    // P3 on its own area.
    dragOnto(*byMouse, 0, middleOf(piece(*byMouse, 0)), {70, 115});
    dragOnto(*byMouse, 1, middleOf(piece(*byMouse, 1)), {175, 55});
    dragOnto(*byMouse, 2, middleOf(piece(*byMouse, 2)), {175, 140});
    pressButton(*byMouse, "cmdOk");
    const std::string mouseFragment = question.currentXML;

    // A second question and window repeat the same three placements by keyboard only, and the two
    // fragments must match exactly.
    clsDragAndDrop second{*app};
    second.initializeQuestion(diagramItem());
    const auto opened = openOn<frmDragDrop>(second);
    ASSERT_TRUE(opened);
    frmDragDrop& byKeys = *opened;
    // The first palette piece has the focus when the window opens.
    ASSERT_TRUE(piece(byKeys, 0)->hasFocus());
    const auto focused = [] { return QApplication::focusWidget(); };
    // Return picks up the focused piece and moves the focus to the first area. Down steps to the
    // next area, and Return drops the piece there and gives the focus back to it.
    key(focused(), Qt::Key_Return);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("area(0)"));
    key(focused(), Qt::Key_Down);
    key(focused(), Qt::Key_Return);  // P1 on P2's area
    EXPECT_EQ(focused(), piece(byKeys, 0));
    // Right moves to the next piece and Space picks it up as Return does; two more presses of
    // Right reach the decoy, area(2).
    key(focused(), Qt::Key_Right);
    key(focused(), Qt::Key_Space);
    key(focused(), Qt::Key_Right);
    key(focused(), Qt::Key_Right);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("area(2)"));
    key(focused(), Qt::Key_Return);  // P2 on the decoy: stays
    key(focused(), Qt::Key_Down);
    EXPECT_EQ(focused(), piece(byKeys, 2));
    key(focused(), Qt::Key_Return);
    // Escape puts the carried piece back and keeps the focus on it without closing the window.
    key(focused(), Qt::Key_Escape);  // put back, then carried again
    EXPECT_EQ(focused(), piece(byKeys, 2));
    EXPECT_TRUE(byKeys.isVisible());
    key(focused(), Qt::Key_Return);
    // Three presses of Down from the first area reach area(3), P3's own.
    for (int k = 0; k < 3; ++k) key(focused(), Qt::Key_Down);
    key(focused(), Qt::Key_Return);  // P3 on its area
    pressButton(byKeys, "cmdOk");
    EXPECT_EQ(second.currentXML, mouseFragment);
}

TEST_F(DiagramDragWindowTest, ResetPutsEveryPieceBackIntoThePalette) {
    auto window = open();
    dragOnto(*window, 0, {5, 5}, {40, 50});
    dragOnto(*window, 2, {5, 5}, {160, 130});
    pressButton(*window, "cmdReset");
    EXPECT_EQ(piece(*window, 0)->pos(), QPoint(302, 7));
    // P1 and P2 are each 300 twips high, each followed by a gap of 50, so P3 stacks at 7 + 700 /
    // 15 = 7 + 46 pixels, the division dropping the remainder.
    EXPECT_EQ(piece(*window, 2)->pos(), QPoint(302, 7 + (300 + 50 + 300 + 50) / 15));
    EXPECT_EQ(question.placedPieces().size(), 0u);
}

TEST_F(DiagramDragWindowTest, CancelForgetsTheMovesAndReopeningShowsTheSavedAnswer) {
    auto window = open();
    dragOnto(*window, 0, {5, 5}, {40, 50});
    pressButton(*window, "cmdOk");
    const std::string saved = question.currentXML;

    auto second = open();
    EXPECT_EQ(piece(*second, 0)->pos(), QPoint(30, 40));
    dragOnto(*second, 1, {5, 5}, {40, 110});
    // Cancel leaves the fragment from the earlier Ok untouched.
    pressButton(*second, "cmdCancel");
    EXPECT_EQ(question.currentXML, saved);

    auto third = open();
    EXPECT_EQ(piece(*third, 0)->pos(), QPoint(30, 40));
    // The next window shows P1 placed again, while P2, moved only in the cancelled window, is not
    // on its area.
    EXPECT_NE(piece(*third, 1)->pos(), QPoint(30, 100));
}

TEST_F(DiagramDragWindowTest, ReviewShowsTheAnswerAndRefusesInput) {
    auto window = open();
    dragOnto(*window, 0, {5, 5}, {40, 50});
    pressButton(*window, "cmdOk");
    const std::string saved = question.currentXML;

    // In review the window still opens and shows the saved placement, but Reset is disabled.
    question.DisableResponse();
    auto review = open();
    ASSERT_TRUE(review);
    EXPECT_EQ(piece(*review, 0)->pos(), QPoint(30, 40));
    EXPECT_FALSE(review->findChild<QWidget*>(QStringLiteral("cmdReset"))->isEnabled());
    dragOnto(*review, 1, {5, 5}, {40, 110});
    // Neither a drag, a key nor Ok changes anything: P2 stays in the palette column and the saved
    // fragment is unchanged.
    key(piece(*review, 2), Qt::Key_Return);
    pressButton(*review, "cmdOk");
    EXPECT_EQ(piece(*review, 1)->pos().x(), 302);
    EXPECT_EQ(question.currentXML, saved);
}

// A shuffled attempt stacks P3, P1, P2: Tab walks the pieces as they stand, Reset stacks them so
// again, and the answer saved is the one the item's order saves for the same drop.
TEST_F(DiagramDragWindowTest, AShuffledPaletteIsWalkedAsItStandsAndSavesAsTheItemsOrder) {
    auto plain = open();
    dragOnto(*plain, 0, {5, 5}, {40, 50});
    pressButton(*plain, "cmdOk");
    const QSize plainArea = plain->findChild<QWidget*>(QStringLiteral("picParent"))->size();

    clsDragAndDrop shuffled{*app};
    // Palette places 1, 2 and 0 put P1 second, P2 third and P3 first.
    shuffled.initializeQuestion(diagramItem("p2.png", {"1", "2", "0"}));
    auto window = openOn<frmDragDrop>(shuffled);
    ASSERT_TRUE(window);
    // P3 450 twips high, P1 300, each followed by a gap of 50.
    const QPoint stacked[] = {{302, 40}, {302, 63}, {302, 7}};
    // P3 sits at 7, P1 at 7 + (450 + 50) / 15 = 40, and P2 at 7 + (450 + 50 + 300 + 50) / 15 = 63.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(piece(*window, k)->pos(), stacked[k]) << k;
    // Shuffling changes only the order, so the palette area keeps the size of the unshuffled
    // window.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("picParent"))->size(), plainArea);
    // The focus starts on the top of the stack, P3, and Tab follows the stack before moving on to
    // the areas.
    ASSERT_TRUE(piece(*window, 2)->hasFocus());
    const auto focused = [] { return QApplication::focusWidget(); };
    key(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), piece(*window, 0));
    key(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), piece(*window, 1));
    key(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("area(0)"));

    dragOnto(*window, 2, {5, 5}, {160, 130});
    EXPECT_EQ(piece(*window, 2)->pos(), QPoint(150, 120));
    pressButton(*window, "cmdReset");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(piece(*window, k)->pos(), stacked[k]) << k;
    // Return on P1 takes the focus to area(0), P1's own, and a second Return drops P1 there.
    key(piece(*window, 0), Qt::Key_Return);
    key(focused(), Qt::Key_Return);  // P1 on its area
    pressButton(*window, "cmdOk");
    // The shuffled question saves the same fragment that the unshuffled one wrote for the same
    // drop of P1, so the shuffle does not reach the saved answer.
    EXPECT_EQ(shuffled.currentXML, question.currentXML);

    auto reopened = openOn<frmDragDrop>(shuffled);
    EXPECT_EQ(piece(*reopened, 0)->pos(), QPoint(30, 40));
    EXPECT_EQ(piece(*reopened, 2)->pos(), QPoint(302, 7));
    // Reopening keeps the shuffled stack for the pieces still in the palette.
    EXPECT_EQ(piece(*reopened, 1)->pos(), QPoint(302, 63));
}

TEST_F(DiagramDragWindowTest, AMissingPieceIsNamedAndTheWindowStaysShut) {
    clsDragAndDrop missing{*app};
    missing.initializeQuestion(diagramItem("p9.png"));
    frmDragDrop window(*app, services.platform);
    // A piece picture that is not on disk makes setParam fail and show one message titled Error
    // that names the file. The question stays unattempted and no diagram width is recorded.
    EXPECT_FALSE(window.setParam(missing));
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_NE(services.messages.shown()[0].text.find("p9.png"), std::string::npos);
    EXPECT_EQ(services.messages.shown()[0].title, "Error");
    EXPECT_EQ(missing.isAttempted, AnswerState::Unattempted);
    EXPECT_EQ(missing.diagramWidth(), 0);
}

// The piece is drawn on its area in device pixels of whatever ratio the screen has, and a drop
// between whole pixels snaps as the pixel it lies in.
TEST_F(DiagramDragWindowTest, PiecesAreDrawnOnTheirAreasAtTheScreensPixelRatio) {
    auto window = open();
    // The half-pixel grab and drop points put the top-left at (150,120), the area's corner.
    dragOnto(*window, 2, {0.5, 0.5}, {150.5, 120.5});
    QWidget* area = window->findChild<QScrollArea*>(QStringLiteral("Frame1"))->widget();
    const QImage drawn = area->grab().toImage();
    const double ratio = screenRatio();
    EXPECT_EQ(drawn.devicePixelRatio(), ratio);
    // (165,135) lies inside P3's 30 x 30 square at (150,120), and (165,117) lies just above it on
    // the white diagram. Both points are scaled by the ratio because the grabbed image is in
    // device pixels.
    EXPECT_EQ(drawn.pixelColor((QPointF(165, 135) * ratio).toPoint()), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor((QPointF(165, 117) * ratio).toPoint()), QColor(Qt::white));
}

}  // namespace
}  // namespace quarnell::test
