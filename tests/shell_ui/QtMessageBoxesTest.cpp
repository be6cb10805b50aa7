#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/ui/QtMessageBoxes.h"
#include "support/RecordingScreenshots.h"

namespace quarnell {
namespace {

// Enter in a Yes/No question presses the button the caller made the default; a question whose
// Yes destroys something (Reset All) must answer No to a candidate who only presses Enter.
TEST(QtMessageBoxesTest, EnterPressesTheDefaultButtonOfAQuestion) {
    test::qtApplication();
    const struct {
        PromptDefault byDefault;
        int reply;
    } cases[] = {{PromptDefault::Yes, kReplyYes}, {PromptDefault::No, kReplyNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply == kReplyYes ? "Yes by default" : "No by default");
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtMessageBoxes boxes;
        EXPECT_EQ(boxes.ask("Delete all saved reports?", "Quarnell Exam Simulator",
                            PromptIcon::Question, c.byDefault),
                  c.reply);
    }
}

}  // namespace
}  // namespace quarnell
