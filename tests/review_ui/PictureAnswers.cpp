/*
 * Answers an interactive question by driving its model's own mouse, drop and console handlers,
 * then calls EraseForm so the answer is kept. answerOnThePictures tries the hot spot, text
 * drag-and-drop, diagram drag-and-drop and simulation casts in that order, and the first cast that
 * succeeds picks the helper. A question of any other kind returns before EraseForm and is left
 * untouched.
 */
#include "review_ui/PictureAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "questions/clsDragAndDrop.h"
#include "questions/clsRedHot.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/QuestionPictureFile.h"
#include "questions/ui/frmDragDrop.h"
#include "simulation/clsSimulation.h"

namespace quarnell::test {

namespace {

void pressOnTheSpot(clsRedHot& hotSpot) {
    // setParam has to run first, because the assertion below expects the hot rectangle to exist
    // only after it.
    hotSpot.setParam(kTwipsPerPixel);
    ASSERT_TRUE(hotSpot.hotRect().has_value());
    // Presses two pixels inside the hot rectangle's top-left corner, converted to twips: a
    // rectangle at x 40 is pressed at 42 times kTwipsPerPixel.
    hotSpot.picImage_MouseDown((hotSpot.hotRect()->x + 2) * kTwipsPerPixel,
                               (hotSpot.hotRect()->y + 2) * kTwipsPerPixel, kTwipsPerPixel);
    hotSpot.picImage_Click();
}

void fillEveryBox(clsTextDragAndDrop& text) {
    // setParam comes before the loop, since boxCount is read after it.
    text.setParam();
    for (size_t box = 0; box < text.boxCount(); ++box) text.dropSelection(0, box);
}

void putPiecesOnTheDiagram(AppState& app, Platform& platform, clsDragAndDrop& diagram) {
    frmDragDrop window(app, platform);  // lays the pieces out by their pictures
    // The window must outlive every drop below, because it lays out the pieces that are picked up.
    ASSERT_TRUE(window.setParam(diagram));
    // The first area marked as a target receives all the pieces.
    const auto target = std::find_if(diagram.areas().begin(), diagram.areas().end(),
                                     [](const DropArea& area) { return area.isTarget(); });
    ASSERT_NE(target, diagram.areas().end());
    for (size_t piece = 0; piece < diagram.pieces().size(); ++piece) {
        // Each piece is picked at its own origin and dropped one pixel inside the target's
        // top-left corner, so all pieces land on the same area.
        diagram.picChild_MouseDown(piece, 0, 0);
        diagram.picImage_DragDrop((target->rect->x1 + 1) * kTwipsPerPixel,
                                  (target->rect->y1 + 1) * kTwipsPerPixel);
    }
}

void workOnHostOne(clsSimulation& simulation) {
    clsCCNAHost* host = simulation.getActiveHost("Host_1");
    ASSERT_NE(host, nullptr);
    host->confirmIPConfiguration({"192.168.1.10", "255.255.255.0", "192.168.1.1"});
    // The console text is set directly, with CRLF line breaks, rather than typed.
    host->myTerminalState = "R1>enable\r\nR1#";
}

}  // namespace

void answerOnThePictures(AppState& app, Platform& platform, clsQuestion& question) {
    if (auto* hotSpot = dynamic_cast<clsRedHot*>(&question)) {
        pressOnTheSpot(*hotSpot);
    } else if (auto* text = dynamic_cast<clsTextDragAndDrop*>(&question)) {
        fillEveryBox(*text);
    } else if (auto* diagram = dynamic_cast<clsDragAndDrop*>(&question)) {
        putPiecesOnTheDiagram(app, platform, *diagram);
    } else if (auto* simulation = dynamic_cast<clsSimulation*>(&question)) {
        workOnHostOne(*simulation);
    } else {
        return;
    }
    // Reached only for the four handled kinds.
    question.EraseForm();
}

}  // namespace quarnell::test
