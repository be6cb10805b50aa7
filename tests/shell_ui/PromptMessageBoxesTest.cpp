#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/RecordingScreenshots.h"
#include "support/TempAppFolder.h"
#include "util/ui/PromptMessageBoxes.h"
#include "util/ui/frmOneMsgbox.h"

namespace quarnell {
namespace {

class PromptMessageBoxesTest : public ::testing::Test {
  protected:
    PromptMessageBoxesTest() { test::qtApplication(); }

    // Acts on the prompt once it is on screen; a prompt that never shows fails instead of
    // waiting for ever.
    static void whenShown(std::function<void(frmOneMsgbox&)> act) {
        QTimer::singleShot(0, [act] {
            auto* box = qobject_cast<frmOneMsgbox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            act(*box);
        });
    }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
    PromptMessageBoxes boxes{app};
};

// Enter in a Yes/No question presses the button the caller made the default; a question whose
// Yes destroys something (Reset All) must answer No to a candidate who only presses Enter.
// Escape always answers No.
TEST_F(PromptMessageBoxesTest, EnterPressesTheDefaultButtonAndEscapeAnswersNo) {
    const struct {
        const char* name;
        PromptDefault byDefault;
        Qt::Key key;
        int reply;
    } cases[] = {{"Enter, Yes by default", PromptDefault::Yes, Qt::Key_Return, kReplyYes},
                 {"Enter, No by default", PromptDefault::No, Qt::Key_Return, kReplyNo},
                 {"Escape, Yes by default", PromptDefault::Yes, Qt::Key_Escape, kReplyNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown([key = c.key](frmOneMsgbox& box) { QTest::keyClick(&box, key); });
        EXPECT_EQ(boxes.ask("Delete all saved reports?", "Quarnell Exam Simulator",
                            PromptIcon::Question, c.byDefault),
                  c.reply);
    }
}

// A message is the program's own prompt with its title, its text and one OK button.
TEST_F(PromptMessageBoxesTest, AMessageHasItsTitleTextAndOneOkButton) {
    QString title;
    QStringList shownButtons;
    whenShown([&](frmOneMsgbox& box) {
        title = box.windowTitle();
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            if (!button->isHidden()) shownButtons << button->text();
        }
        QTest::keyClick(&box, Qt::Key_Return);
    });
    boxes.inform("The report was saved.", "Saving", PromptIcon::Information);
    EXPECT_EQ(title, "Saving");
    EXPECT_EQ(shownButtons, QStringList({"&OK"}));
}

}  // namespace
}  // namespace quarnell
