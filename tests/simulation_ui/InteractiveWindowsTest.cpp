/*
 * Checks the two window openers on their own: openInteractiveWindow on a simulation built in
 * answer-bank mode, and openCorrectAnswerWindow on the fixture's question. Each test answers the
 * single modal dialog that opens with an action that reads what it shows and then closes it.
 */
#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/HtmlView.h"
#include "simulation/SimulationItem.h"
#include "simulation_ui/SimulatorTesting.h"
#include "testing/ui/InteractiveWindows.h"

namespace quarnell::test {
namespace {

// How the runner, the quiz and the answer review open a simulation's windows.
class SimulationWindowsTest : public SimulatorTest {
  protected:
    // Owner widget passed to both openers.
    QWidget owner;
};

TEST_F(SimulationWindowsTest, InReviewTheSimulatorOpensWithoutOk) {
    clsSimulation reviewed(app, QuestionMode{AnswerSource::AnswerBank, true});
    ASSERT_TRUE(reviewed.initializeQuestion(simulationItem()));
    bool okShown = true;
    QString caption;
    ModalScript candidate({[&](QDialog& dialog) {
        caption = dialog.windowTitle();
        okShown = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isVisible();
        dialog.reject();
    }});
    openInteractiveWindow(app, services.platform, owner, reviewed);
    EXPECT_EQ(candidate.answered(), 1u);
    EXPECT_EQ(caption, QStringLiteral("Quarnell Simulator"));
    EXPECT_FALSE(okShown);
    // In this mode the window opens with the simulator's title and without OK, and it leaves the
    // simulation with TerminalLock set.
    EXPECT_TRUE(reviewed.TerminalLock);
}

TEST_F(SimulationWindowsTest, TheCorrectAnswerIsTheExpectedTrack) {
    QString shown;
    ModalScript candidate({[&shown](QDialog& dialog) {
        shown = dialog.findChild<HtmlView*>(QStringLiteral("WebBrowser1"))->plainText();
        // Command1 closes the answer window.
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }});
    openCorrectAnswerWindow(app, services.platform, owner, question);
    EXPECT_EQ(candidate.answered(), 1u);
    // The expected track as plain text: each prompt joined to its command on one line, answers
    // split into lines, and a tab before the last note.
    EXPECT_EQ(shown.toStdString(),
              "Router>enable\nRouter#configure terminal\nEnter configuration commands, one per "
              "line.\nEnd with CNTL/Z.\nRouter(config)#hostname R1\n\tR1 named");
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace quarnell::test
