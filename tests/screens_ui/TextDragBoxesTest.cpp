#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScreen>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "platform/ui/QtText.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/AnswerBox.h"
#include "questions/ui/frmTextDragDrop.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell {
namespace {

// Every text drag-and-drop item of the bundled bank, from its plain source.
std::vector<std::string> bundledTextDragItems() {
    std::vector<std::string> items;
    const std::filesystem::path folder = std::filesystem::path(QUARNELL_SAMPLE_DIR) / "bank/items";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        pugi::xml_document source;
        if (!source.load_file(entry.path().c_str())) continue;
        for (const pugi::xpath_node item : source.select_nodes("//item[@type='Text Drag Drop']")) {
            std::ostringstream xml;
            item.node().print(xml);
            items.push_back(xml.str());
        }
    }
    return items;
}

class TextDragBoxesTest : public test::ScreenTest {
  protected:
    ~TextDragBoxesTest() override { Theme::apply(test::qtApplication(), test::testLook()); }

    // The item read into the question, its window filled and shown as the runner shows it.
    std::unique_ptr<frmTextDragDrop> openItem(clsTextDragAndDrop& question,
                                              const std::string& xml) {
        question.setCurrentXml("");
        EXPECT_TRUE(question.initializeQuestion(xml));
        auto window = std::make_unique<frmTextDragDrop>(app, services.platform);
        EXPECT_TRUE(window->setParam(question));
        settle(*window);
        return window;
    }
};

// The boxes are as wide as the item's longest selection at the normal text size and at 200 %:
// on a screen of 1024 x 768 or more every selection shows whole in every box. A smaller screen
// may leave a box short only when the window already takes all its room; the box then shows
// the selection in its tooltip.
TEST_F(TextDragBoxesTest, LongestSelectionOfEveryBundledItemFitsItsBoxes) {
    const std::vector<std::string> items = bundledTextDragItems();
    ASSERT_FALSE(items.empty());
    for (const int percent : {100, 200}) {
        Theme::apply(test::qtApplication(),
                     {.appearance = Appearance::Light, .textPercent = percent});
        for (const std::string& xml : items) {
            clsTextDragAndDrop question(app);
            const std::unique_ptr<frmTextDragDrop> shown = openItem(question, xml);
            frmTextDragDrop& window = *shown;
            const bool roomyScreen = window.screen()->size().width() >= 1024;
            // Larger text gets the rows a taller window.
            if (roomyScreen && percent == 200) {
                EXPECT_GE(window.height(), 560);
            }
            const bool windowTakesTheRoom = window.width() >= screenRoom(window).width() * 95 / 100;
            EXPECT_TRUE(available(window).contains(window.frameGeometry()))
                << percent << "% " << screenName(window).toStdString();
            for (AnswerBox* box : window.findChildren<AnswerBox*>()) {
                EXPECT_GE(box->height(), box->sizeHint().height()) << percent << "%";
                for (const auto& selection : question.selections()) {
                    const QString text = toQString(selection.text);
                    box->setText(text);
                    const std::string where = std::to_string(percent) + "% " + selection.text +
                                              " in " + box->objectName().toStdString();
                    if (roomyScreen) {
                        EXPECT_TRUE(box->showsWhole()) << where;
                    } else if (!box->showsWhole()) {
                        EXPECT_TRUE(windowTakesTheRoom) << where;
                        EXPECT_EQ(box->toolTip(), text) << where;
                    }
                }
            }
        }
    }
}

// The item with the longest selection of the bundled bank (the REST status codes), at 200 %
// text with that selection dropped into every box.
TEST_F(TextDragBoxesTest, ScreenshotsOfTheLongestSelectionAtLargerText) {
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR not set";
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Light, .textPercent = 200});
    for (const std::string& xml : bundledTextDragItems()) {
        if (xml.find("500 Internal Server Error") == std::string::npos) continue;
        clsTextDragAndDrop question(app);
        const std::unique_ptr<frmTextDragDrop> window = openItem(question, xml);
        for (AnswerBox* box : window->findChildren<AnswerBox*>())
            box->setText(QStringLiteral("500 Internal Server Error"));
        EXPECT_TRUE(test::recordScreenshot(
            *window, QStringLiteral("text-drag-drop-200-") + screenName(*window)));
    }
}

}  // namespace
}  // namespace quarnell
