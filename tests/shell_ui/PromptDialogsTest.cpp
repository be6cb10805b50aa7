/*
 * Checks the yes/no and list prompts: the fixture builds a dialog of the chosen kind, the list is
 * filled and shown the way a caller would do it, the dialog is tied to a PromptOwner through
 * SetParent, and then it is ended by a click, the close box or Escape. After that the tests read
 * back the owner's iReply and MsgboxResp. Parameterised cases cover frmQueOptbox and frmQueMsgbox
 * with and without the list. Plain tests cover reuse of one dialog, the list's default state,
 * frmOneMsgbox, a dialog with no owner, and captions and titles. The last test saves screenshots
 * when a screenshot folder is set.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "util/ui/frmOneMsgbox.h"
#include "util/ui/frmQueMsgbox.h"
#include "testing/ui/frmQueOptbox.h"

namespace quarnell {
namespace {

// Answer lists the four ways a prompt can be ended, and give() turns each one into a button click,
// a close or a key press.
enum class Answer { Yes, No, CloseBox, Escape };
enum class Dialog { QueOptbox, QueMsgbox };

// These three entries fill the list, so a selected index from 0 to 2 is what OK or Yes should
// write into MsgboxResp.
const QStringList kFinishChoices = {"Finish and See Report", "Finish and Save Report", "Finish"};

class PromptDialogsTest : public ::testing::Test {
  protected:
    // The Qt application has to exist before any widget is built; the title is set so the caption
    // test can find it in each dialog's window title.
    PromptDialogsTest() {
        test::qtApplication();
        app.strAppTitle = "Quarnell Exam Simulator";
    }

    // frmQueOptbox is returned through a frmQueMsgbox pointer, so a single parameterised test can
    // drive both kinds.
    std::unique_ptr<frmQueMsgbox> make(Dialog kind) {
        if (kind == Dialog::QueOptbox)
            return std::make_unique<frmQueOptbox>(app, services.platform);
        return std::make_unique<frmQueMsgbox>(app, services.platform);
    }

    // The caller's side: fill and show the list, then select an entry.
    static void showList(frmQueMsgbox& dialog, int selected) {
        dialog.cmbMsgBox()->addItems(kFinishChoices);
        dialog.cmbMsgBox()->setVisible(true);
        dialog.cmbMsgBox()->setCurrentIndex(selected);
    }

    // The dialog is shown first so the click or Escape reaches a visible widget; every path is
    // then expected to leave it hidden.
    static void give(QDialog& dialog, Answer answer) {
        dialog.show();
        switch (answer) {
            case Answer::Yes:
                QTest::mouseClick(dialog.findChild<QPushButton*>("cmdYes"), Qt::LeftButton);
                break;
            case Answer::No:
                QTest::mouseClick(dialog.findChild<QPushButton*>("cmdNo"), Qt::LeftButton);
                break;
            case Answer::CloseBox:
                dialog.close();
                break;
            case Answer::Escape:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
        }
    }

    // Members are built in declaration order, so folder exists before app is constructed from
    // folder.folder().
    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform services;
};

struct ReplyCase {
    const char* name;
    Dialog dialog;
    bool listShown;
    int selected;
    Answer answer;
    // iReply and MsgboxResp are the values the owner should hold after the answer.
    int iReply;
    int MsgboxResp;
};

class PromptReplyTest : public PromptDialogsTest,
                        public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(PromptReplyTest, WritesTheReplyAndTheChosenEntryIntoTheOwner) {
    const ReplyCase& c = GetParam();
    auto dialog = make(c.dialog);
    if (c.listShown) showList(*dialog, c.selected);
    PromptOwner owner;
    // No case expects 42, so each case proves the dialog wrote MsgboxResp rather than leaving it;
    // for example, CancelWithList selects 1 yet expects -1.
    owner.MsgboxResp = 42;
    dialog->SetParent(owner, "What do u want the simulator to do?");

    give(*dialog, c.answer);

    EXPECT_EQ(owner.iReply, c.iReply);
    EXPECT_EQ(owner.MsgboxResp, c.MsgboxResp);
    EXPECT_FALSE(dialog->isVisible());
}

// A trace of one case: OkWithSaveReport selects entry 1 and presses Yes, so iReply becomes 6 and
// MsgboxResp becomes 1. With the list, No, the close box and Escape all give 7 and -1 whatever is
// selected. Without the list, even Yes gives -1.
INSTANTIATE_TEST_SUITE_P(
    Replies, PromptReplyTest,
    ::testing::Values(
        ReplyCase{"OkWithSaveReport", Dialog::QueOptbox, true, 1, Answer::Yes, 6, 1},
        ReplyCase{"OkWithSeeReport", Dialog::QueOptbox, true, 0, Answer::Yes, 6, 0},
        ReplyCase{"CancelWithList", Dialog::QueOptbox, true, 1, Answer::No, 7, -1},
        ReplyCase{"CloseBoxWithList", Dialog::QueOptbox, true, 2, Answer::CloseBox, 7, -1},
        ReplyCase{"EscapeWithList", Dialog::QueOptbox, true, 2, Answer::Escape, 7, -1},
        ReplyCase{"OkWithoutList", Dialog::QueOptbox, false, 0, Answer::Yes, 6, -1},
        ReplyCase{"YesWithoutList", Dialog::QueMsgbox, false, 0, Answer::Yes, 6, -1},
        ReplyCase{"NoWithoutList", Dialog::QueMsgbox, false, 0, Answer::No, 7, -1},
        ReplyCase{"YesWithList", Dialog::QueMsgbox, true, 2, Answer::Yes, 6, 2},
        ReplyCase{"CloseBoxWithoutList", Dialog::QueMsgbox, false, 0, Answer::CloseBox, 7, -1}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// The first use ends with the list hidden again, so a second SetParent without showList behaves as
// a prompt with no list, and Yes writes -1.
TEST_F(PromptDialogsTest, ASecondUseStartsWithTheListHidden) {
    frmQueOptbox dialog(app, services.platform);
    PromptOwner owner;
    showList(dialog, 1);
    dialog.SetParent(owner, "What do u want the simulator to do?");
    give(dialog, Answer::Yes);
    ASSERT_EQ(owner.MsgboxResp, 1);

    EXPECT_TRUE(dialog.cmbMsgBox()->isHidden());
    dialog.SetParent(owner, "What do u want the simulator to do?");
    give(dialog, Answer::Yes);
    EXPECT_EQ(owner.iReply, 6);
    EXPECT_EQ(owner.MsgboxResp, -1);
}

// A new dialog keeps its list hidden and not editable until a caller shows it.
TEST_F(PromptDialogsTest, TheListStaysHiddenUntilTheCallerShowsIt) {
    frmQueMsgbox dialog(app, services.platform);
    PromptOwner owner;
    dialog.SetParent(owner, "Do you really want to exit?");
    dialog.show();
    EXPECT_FALSE(dialog.cmbMsgBox()->isVisible());
    EXPECT_EQ(dialog.cmbMsgBox()->objectName(), "cmbMsgBox");
    EXPECT_FALSE(dialog.cmbMsgBox()->isEditable());
}

// frmOneMsgbox writes only iReply, so the preset 2 in MsgboxResp is still there after No.
TEST_F(PromptDialogsTest, TheYesNoPromptWithoutListLeavesTheListReplyAlone) {
    frmOneMsgbox dialog(app, services.platform);
    PromptOwner owner;
    owner.MsgboxResp = 2;
    dialog.SetParent(owner, "Do you really want to exit?");
    give(dialog, Answer::No);
    EXPECT_EQ(owner.iReply, 7);
    EXPECT_EQ(owner.MsgboxResp, 2);
}

// With no SetParent call there is no owner to write to; the test only expects the dialog to close.
TEST_F(PromptDialogsTest, ADialogClosedWithoutOwnerWritesNothing) {
    frmQueMsgbox dialog(app, services.platform);
    give(dialog, Answer::Yes);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PromptDialogsTest, ShowsThePromptUnderTheProductTitleWithItsCaptions) {
    struct Expected {
        std::unique_ptr<QDialog> dialog;
        const char* objectName;
        const char* yes;
        const char* no;
    };
    Expected dialogs[] = {
        {std::make_unique<frmOneMsgbox>(app, services.platform), "frmOneMsgbox", "&Yes", "&No"},
        {std::make_unique<frmQueMsgbox>(app, services.platform), "frmQueMsgbox", "&Yes", "&No"},
        {std::make_unique<frmQueOptbox>(app, services.platform), "frmQueOptbox", "&Ok", "&Cancel"},
    };
    for (Expected& expected : dialogs) {
        SCOPED_TRACE(expected.objectName);
        PromptOwner owner;
        // The cast lets one loop call SetParent on all three kinds while they are held as QDialog.
        static_cast<frmOneMsgbox&>(*expected.dialog).SetParent(owner, "Save the Latest test?");
        EXPECT_EQ(expected.dialog->objectName(), expected.objectName);
        EXPECT_EQ(expected.dialog->windowTitle(), "Quarnell Exam Simulator");
        EXPECT_EQ(expected.dialog->findChild<QLabel*>("lblPrompt")->text(),
                  "Save the Latest test?");
        EXPECT_NE(expected.dialog->findChild<QLabel*>("Image1"), nullptr);
        auto* yes = expected.dialog->findChild<QPushButton*>("cmdYes");
        EXPECT_EQ(yes->text(), expected.yes);
        // OK or Yes is the default button in each of the three kinds.
        EXPECT_TRUE(yes->isDefault());
        EXPECT_EQ(expected.dialog->findChild<QPushButton*>("cmdNo")->text(), expected.no);
    }
}

TEST_F(PromptDialogsTest, Screenshots) {
    // The test is skipped, not failed, when no screenshot folder is configured.
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    PromptOwner owner;
    frmQueOptbox finish(app, services.platform);
    showList(finish, 0);
    finish.SetParent(owner, "What do u want the simulator to do?");
    finish.show();
    EXPECT_TRUE(test::recordScreenshot(finish, "prompt_finish"));

    frmQueMsgbox exit(app, services.platform);
    exit.SetParent(owner, "Do you really want to exit?");
    exit.show();
    EXPECT_TRUE(test::recordScreenshot(exit, "prompt_exit"));

    frmQueMsgbox save(app, services.platform);
    save.SetParent(owner, "This report has not been saved yet.\nDo you want to save it?");
    save.show();
    EXPECT_TRUE(test::recordScreenshot(save, "prompt_save_report"));
}

}  // namespace
}  // namespace quarnell
