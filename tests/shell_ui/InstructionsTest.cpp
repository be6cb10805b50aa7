/*
 * Tests the dialog that shows exam instructions, frmInstructions, by driving it with simulated
 * clicks and keys. Each test builds a temporary application folder holding the sample
 * Instructions.htm and builds the dialog over a scripted platform whose settings store records
 * every write. The dialog shares the fixture's m_bCancel flag and writes the user's choice to
 * leave or go on into it. ShowInstr gets a text that only decides the exam kind, which is the key
 * the "don't show again" tick is stored under. The view itself shows the page file from the
 * folder. Tests call ShowInstr before show(), and they may reuse one dialog for several openings.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/HtmlView.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "testing/ui/frmInstructions.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

// The text the launch hands over before an exam of that kind.
std::string instructionsFor(const std::string& kind) {
    // The kind is written with a capital first letter because examKindOf matches case-sensitively,
    // as the lowercase "practice" case further down shows.
    return "<p><font face='Verdana' size='2'><b>Instructions for " + kind + "</b></font></p>";
}

class InstructionsTest : public ::testing::Test {
  protected:
    InstructionsTest() {
        // Runs before anything else, because the dialog built below is a widget and Qt widgets can
        // only be made once an application object exists.
        test::qtApplication();
        app.strAppTitle = "Quarnell Exam Simulator";
        // Copies the sample page into the temporary folder, where the dialog looks for it. The
        // missing-page test deletes this copy to check the empty-view case.
        folder.writePlain(
            "Database/Instructions.htm",
            readTextFile(std::filesystem::path(QUARNELL_SAMPLE_DIR) / "Database/Instructions.htm"));
        // The dialog keeps a reference to m_bCancel, so tests read the flag after an exit to see
        // whether the exam would start.
        dialog = std::make_unique<frmInstructions>(app, services.platform, m_bCancel);
    }

    // A key pressed while the page has the keyboard.
    void keyInThePage(Qt::Key key) {
        // Keys only reach the focused page in an active window, so the helper activates the window
        // and waits before setting focus. If the wait times out, the ASSERT returns from this
        // helper only.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        dialog->webInstructions()->setFocus();
        QTest::keyClick(dialog->webInstructions(), key);
    }
    // Check1 is the object name under which the dialog holds its "don't show again" box.
    QCheckBox* dontShowAgain() { return dialog->findChild<QCheckBox*>("Check1"); }
    void click(const char* button) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform services;
    // Starts as true. The exit test overwrites it before each round, so only a value the dialog
    // itself writes can satisfy the checks.
    bool m_bCancel = true;
    std::unique_ptr<frmInstructions> dialog;
};

// One parameter set: name labels the generated test, kind is the exam kind the text names, clicks
// is how many times the box is toggled, and stored is the value expected in the settings
// afterwards.
struct TickCase {
    const char* name;
    const char* kind;
    int clicks;
    const char* stored;
};

class InstructionsTickTest : public InstructionsTest,
                             public ::testing::WithParamInterface<TickCase> {};

TEST_P(InstructionsTickTest, StoresTheChoiceUnderTheExamKind) {
    const TickCase& c = GetParam();
    dialog->ShowInstr(instructionsFor(c.kind));
    dialog->show();
    // Each click toggles the box, and an odd count leaves it ticked. For example, 3 clicks go
    // ticked, unticked, ticked, which leaves "1" after three writes.
    for (int i = 0; i < c.clicks; ++i) QTest::mouseClick(dontShowAgain(), Qt::LeftButton);

    EXPECT_EQ(services.settings.stored("Instructions", c.kind), c.stored);
    // Writes are counted one per click, so the dialog stores the choice on every toggle, not once
    // when it closes.
    EXPECT_EQ(services.settings.writes(), static_cast<size_t>(c.clicks));
}

// The name generator turns each TickCase::name into the test's suffix, so a failure reads as, for
// example, Choices/InstructionsTickTest.StoresTheChoiceUnderTheExamKind/TickedTrial.
INSTANTIATE_TEST_SUITE_P(Choices, InstructionsTickTest,
                         ::testing::Values(TickCase{"TickedDiagnostic", "Diagnostic", 1, "1"},
                                           TickCase{"TickedPractice", "Practice", 1, "1"},
                                           TickCase{"TickedTrial", "Trial", 1, "1"},
                                           TickCase{"TickedAndUntickedFinal", "Final", 2, "0"},
                                           TickCase{"TickedThreeTimes", "Final", 3, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The result follows a fixed order of the known words, not where they appear in the text. "Final
// after a Practice" gives Practice, and "Quiz or Final" gives Quiz. A text naming no known word,
// or naming one only in lowercase, gives an empty kind.
TEST_F(InstructionsTest, TheKindIsTheFirstOfTheKnownWordsTheTextNames) {
    EXPECT_EQ(frmInstructions::examKindOf("Instructions for Final after a Practice run"),
              "Practice");
    EXPECT_EQ(frmInstructions::examKindOf("Trial then Customized"), "Trial");
    EXPECT_EQ(frmInstructions::examKindOf("Quiz or Final"), "Quiz");
    EXPECT_EQ(frmInstructions::examKindOf("instructions for practice"), "");
    EXPECT_EQ(frmInstructions::examKindOf(""), "");
}

// With no kind to key the setting, ticking the box writes nothing at all.
TEST_F(InstructionsTest, ATextNamingNoKindStoresNothing) {
    dialog->ShowInstr("<p>General instructions</p>");
    dialog->show();
    QTest::mouseClick(dontShowAgain(), Qt::LeftButton);
    EXPECT_EQ(services.settings.writes(), 0u);
}

// shouldShow reads the same settings store. After Diagnostic is ticked and accepted, Diagnostic is
// skipped, while Practice, never stored, still shows.
TEST_F(InstructionsTest, AKindTurnedOffIsSkippedNextTimeAndTheOthersStillShow) {
    ASSERT_TRUE(frmInstructions::shouldShow(services.settings, "Diagnostic"));
    dialog->ShowInstr(instructionsFor("Diagnostic"));
    dialog->show();
    QTest::mouseClick(dontShowAgain(), Qt::LeftButton);
    click("cmdStartTest");

    EXPECT_FALSE(frmInstructions::shouldShow(services.settings, "Diagnostic"));
    EXPECT_TRUE(frmInstructions::shouldShow(services.settings, "Practice"));
}

// Only the exact value "1" hides the instructions. "0", "yes", an empty value and "1x" all keep
// them showing.
TEST_F(InstructionsTest, OnlyAStoredOneTurnsTheInstructionsOff) {
    struct Stored {
        const char* value;
        bool shows;
    };
    // Every value goes to the same Instructions/Final key, so each round overwrites the one before
    // it.
    for (const Stored stored : {Stored{"0", true}, Stored{"1", false}, Stored{"yes", true},
                                Stored{"", true}, Stored{"1x", true}}) {
        SCOPED_TRACE(stored.value);
        services.settings.setValue("Instructions", "Final", stored.value);
        EXPECT_EQ(frmInstructions::shouldShow(services.settings, "Final"), stored.shows);
    }
}

// The OK button and Enter accept the dialog and clear m_bCancel. The Cancel button, Escape and the
// close box reject it and set m_bCancel. The results are the same when the key goes to the page
// instead of the dialog.
TEST_F(InstructionsTest, OkStartsTheExamAndEveryOtherWayOutCancels) {
    struct Exit {
        const char* name;
        std::function<void()> leave;
        bool cancelled;
        QDialog::DialogCode result;
    };
    const Exit exits[] = {
        {"OK", [&] { click("cmdStartTest"); }, false, QDialog::Accepted},
        {"Enter", [&] { QTest::keyClick(dialog.get(), Qt::Key_Return); }, false, QDialog::Accepted},
        {"Cancel", [&] { click("cmdCancel"); }, true, QDialog::Rejected},
        {"Escape", [&] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }, true, QDialog::Rejected},
        // The page has the keyboard when the dialog opens; its keys still reach the buttons.
        {"EnterInThePage", [&] { keyInThePage(Qt::Key_Return); }, false, QDialog::Accepted},
        {"EscapeInThePage", [&] { keyInThePage(Qt::Key_Escape); }, true, QDialog::Rejected},
        {"CloseBox", [&] { dialog->close(); }, true, QDialog::Rejected},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        // Sets the flag to the opposite of the expected outcome, so the check below passes only if
        // the dialog wrote it.
        m_bCancel = !exit.cancelled;
        // Reopens the same dialog each round, since the previous exit hid it.
        dialog->ShowInstr(instructionsFor("Practice"));
        dialog->show();
        exit.leave();
        EXPECT_EQ(m_bCancel, exit.cancelled);
        EXPECT_EQ(dialog->result(), exit.result);
        EXPECT_FALSE(dialog->isVisible());
    }
}

// The caption is the application title plus " - Instructions". OK is the default button, which is
// why Enter accepts.
TEST_F(InstructionsTest, ShowsTheInstructionsPageUnderItsCaption) {
    dialog->ShowInstr(instructionsFor("Final"));
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Quarnell Exam Simulator - Instructions");
    EXPECT_TRUE(dialog->webInstructions()->plainText().contains("Please read these instructions"));
    EXPECT_EQ(dialog->webInstructions()->objectName(), "webInstructions");
    EXPECT_EQ(dontShowAgain()->text(), "&Don't show instructions again.");
    EXPECT_EQ(dialog->cmdStartTest()->text(), "&OK");
    EXPECT_TRUE(dialog->cmdStartTest()->isDefault());
    EXPECT_EQ(dialog->cmdCancel()->text(), "&Cancel");
}

// A tick from an earlier opening is cleared by the next ShowInstr, even before the dialog is shown
// again.
TEST_F(InstructionsTest, EveryOpeningStartsUnticked) {
    dialog->ShowInstr(instructionsFor("Final"));
    dialog->show();
    QTest::mouseClick(dontShowAgain(), Qt::LeftButton);
    click("cmdStartTest");
    dialog->ShowInstr(instructionsFor("Final"));
    EXPECT_FALSE(dontShowAgain()->isChecked());
}

// With the page file gone, the view stays empty, but OK still accepts and clears the cancel flag.
TEST_F(InstructionsTest, AMissingPageLeavesTheViewEmptyAndTheDialogWorking) {
    std::filesystem::remove(folder.path("Database/Instructions.htm"));
    dialog->ShowInstr(instructionsFor("Trial"));
    dialog->show();
    EXPECT_TRUE(dialog->webInstructions()->plainText().isEmpty());
    click("cmdStartTest");
    EXPECT_FALSE(m_bCancel);
}

// A right click on the page's viewport emits guardTriggered exactly once.
TEST_F(InstructionsTest, ARightClickInThePageRaisesTheGuard) {
    dialog->ShowInstr(instructionsFor("Trial"));
    dialog->show();
    QSignalSpy guard(dialog->webInstructions(), &HtmlView::guardTriggered);
    QTest::mouseClick(dialog->webInstructions()->viewport(), Qt::RightButton);
    EXPECT_EQ(guard.count(), 1);
}

// Runs only when a screenshot folder is configured. Otherwise it is reported as skipped, not
// failed.
TEST_F(InstructionsTest, Screenshot) {
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    dialog->ShowInstr(instructionsFor("Practice"));
    dialog->show();
    EXPECT_TRUE(test::recordScreenshot(*dialog, "instructions"));
}

}  // namespace
}  // namespace quarnell
