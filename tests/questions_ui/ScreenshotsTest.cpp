/*
 * Writes screenshots of the picture windows on items from the sample question bank, each with an
 * answer put in through the same synthetic input the other tests use. SetUp skips the test unless
 * a screenshot folder is configured. It then copies the sample question images into the temporary
 * folder and loads the bank. load pulls one item by ident into a question with no saved answer.
 * Each window is shown and made active before input, since positions are mapped through the shown
 * window, and shown again before recordScreenshot.
 */
#include <QApplication>
#include <QDialog>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "PictureWindowTesting.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsRedHot.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/frmDragDrop.h"
#include "questions/ui/frmPictureResponse.h"
#include "questions/ui/frmRedhot.h"
#include "questions/ui/frmTextDragDrop.h"
#include "support/RecordingScreenshots.h"
#include "support/SampleContent.h"

namespace quarnell::test {
namespace {

// The picture windows on the Trial exam's items, each with an answer in place, written when
// QUARNELL_SCREENSHOT_DIR is set.
class PictureWindowScreenshots : public PictureWindowTest {
  protected:
    void SetUp() override {
        // Without a screenshot folder the test is skipped, not failed.
        if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
        const std::filesystem::path sample(QUARNELL_SAMPLE_DIR);
        std::filesystem::create_directories(folder.path("Images"));
        // The sample images are copied into the temporary folder, because pictures are looked up
        // under the application folder.
        std::filesystem::copy(sample / "Images/QuestionImage", folder.path("Images/QuestionImage"));
        ASSERT_TRUE(bank.load_file(testQuestionBankPath().c_str()));
    }

    template <class Question>
    void load(Question& question, const char* ident) {
        // Selects the item by its ident attribute and prints it back to XML text for
        // initializeQuestion.
        const pugi::xml_node item =
            bank.select_node((std::string("//item[@ident='") + ident + "']").c_str()).node();
        std::ostringstream xml;
        item.print(xml);
        question.setCurrentXml("");
        ASSERT_TRUE(question.initializeQuestion(xml.str()));
    }
    // The window is shown before the candidate acts in it, as the pointer needs its place.
    void shoot(QDialog& window, const char* name) {
        showActive(window);
        // A failed recording is reported with the screenshot's name.
        EXPECT_TRUE(recordScreenshot(window, QLatin1String(name))) << name;
    }

    pugi::xml_document bank;
};

TEST_F(PictureWindowScreenshots, EachWindowWithAnAnswerInPlace) {
    clsRedHot hotSpot{*app};
    load(hotSpot, "1004");
    frmRedhot redhot(*app, services.platform);
    ASSERT_TRUE(redhot.setParam(hotSpot));
    showActive(redhot);
    const HotRect rect = *hotSpot.hotRect();
    // Clicks the centre of the item's hot rectangle, e.g. x + width / 2.0, so the shot shows a
    // scoring answer.
    clickAt(redhot.findChild<QWidget*>(QStringLiteral("picImage")),
            {rect.x + rect.width / 2.0, rect.y + rect.height / 2.0});
    shoot(redhot, "picture-hot-spot");

    clsTextDragAndDrop textDrag{*app};
    load(textDrag, "1005");
    frmTextDragDrop matching(*app, services.platform);
    ASSERT_TRUE(matching.setParam(textDrag));
    showActive(matching);
    const int answers[] = {0, 1, 0};  // TCP, UDP, TCP; the last box still empty
    for (int box = 0; box < 3; ++box) {
        QWidget* selection =
            matching.findChild<QWidget*>(QStringLiteral("img(%1)").arg(answers[box]));
        drag(selection, {5, 5}, matching.findChild<QWidget*>(QStringLiteral("txtBox(%1)").arg(box)),
             {10, 8});
    }
    // Return on the UDP selection starts carrying it by keyboard, so the shot shows that state as
    // well.
    key(matching.findChild<QWidget*>(QStringLiteral("img(1)")), Qt::Key_Return);
    shoot(matching, "picture-text-drag-drop");

    clsDragAndDrop diagram{*app};
    load(diagram, "1006");
    frmDragDrop layers(*app, services.platform);
    ASSERT_TRUE(layers.setParam(diagram));
    showActive(layers);
    // Written as k + 1 < size, so that an empty piece list does not underflow; every piece but the
    // last is dropped 10 pixels inside its area's corner.
    for (size_t k = 0; k + 1 < diagram.pieces().size(); ++k) {
        const AreaRect area = *diagram.areas()[k].rect;
        QWidget* piece = layers.findChild<QWidget*>(QStringLiteral("picChild(%1)").arg(k));
        drag(piece, {5, 5}, layers.findChild<QWidget*>(QStringLiteral("picImage")),
             {area.x1 + 10.0, area.y1 + 10.0});
    }
    shoot(layers, "picture-drag-drop");

    frmPictureResponse viewer(*app, services.platform);
    // The viewer opens on the diagram item's own picture; shoot shows it, because setImageSetup
    // does not.
    ASSERT_TRUE(viewer.setImageSetup(diagram.getImage()));
    shoot(viewer, "picture-answer-viewer");
}

}  // namespace
}  // namespace quarnell::test
