/*
 * Runs the bundled simulation from inside the test runner. Each test opens the simulator from
 * cmdPopUp, works Host_1's console, closes it and finishes the test, then reads the marks recorded
 * for item 3108 in the result document. Actions are listed in the order the dialogs open: the
 * simulator first, then the options dialog that the click on Host_1 raises while the simulator's
 * action is still running.
 */
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "runner_ui/RunnerTesting.h"
#include "simulation_ui/SimulatorTesting.h"

namespace quarnell::test {
namespace {

// The candidate in the simulator: opens Host_1's console, types the lines and presses OK.
ModalScript::Action workTheConsole(std::vector<QString> lines, QString* transcript = nullptr) {
    // Pointing at Host_1 before clicking makes it the active host. A requested transcript is read
    // before any key, so it holds the console's opening text. The first Return starts the console,
    // and each line is then typed and entered.
    return [lines = std::move(lines), transcript](QDialog& simulator) {
        QWidget* picture = simulator.findChild<QWidget*>(QStringLiteral("Picture1"));
        pointAt(*picture, middleOf("Host_1"));
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_1"));
        auto* console = simulator.findChild<QPlainTextEdit*>(QStringLiteral("txtCisco"));
        if (transcript) *transcript = console->toPlainText();
        QTest::keyClick(console, Qt::Key_Return);
        for (const QString& line : lines) {
            QTest::keyClicks(console, line);
            QTest::keyClick(console, Qt::Key_Return);
        }
        QTest::mouseClick(simulator.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    };
}

class RunnerSimulationTest : public RunnerTest {
  protected:
    void SetUp() override {
        useSampleFolder();
        // Every test begins with the first practice test started and "8" chosen, so that cmdPopUp
        // opens the simulation.
        start(app->contentStore.getPracticeQuestionXML(1), "Practice Test 1", 90);
        go(QStringLiteral("8"));
    }

    void openSimulator(std::vector<ModalScript::Action> candidate) {
        // The count is taken before the actions are moved into the script; after the click, every
        // one must have answered a dialog.
        const size_t dialogs = candidate.size();
        ModalScript script(std::move(candidate));
        click(QStringLiteral("cmdPopUp"));
        EXPECT_EQ(script.answered(), dialogs);
    }
};

// The bundled simulation reads typed lines as a router does.
TEST_F(RunnerSimulationTest, ARouterTrackTypedShortScoresFullMarks) {
    // These are short forms as a router accepts them, such as en, conf t and int g0/0; the final
    // end completes the track.
    openSimulator({workTheConsole({"en", "conf t", "int g0/0", "ip add 192.168.1.1 255.255.255.0",
                                   "no shut", "end"}),
                   chooseOption("optCiscoTerminal")});
    EXPECT_EQ(messages(), std::vector<std::string>{"Your response to the item has been recorded."});

    // Coming back asks first whether to change the recorded answer, then shows the transcript.
    services.messages.queueReply(kReplyYes);
    QString transcript;
    openSimulator(
        {[&transcript](QDialog& simulator) {
             QWidget* picture = simulator.findChild<QWidget*>(QStringLiteral("Picture1"));
             pointAt(*picture, middleOf("Host_1"));
             QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_1"));
             transcript =
                 simulator.findChild<QPlainTextEdit*>(QStringLiteral("txtCisco"))->toPlainText();
             // Rejecting leaves the recorded answer as it was, so full marks still follow.
             simulator.reject();
         },
         chooseOption("optCiscoTerminal")});
    EXPECT_TRUE(transcript.endsWith(QStringLiteral("R1(config-if)#end")))
        << transcript.toStdString();

    // Finishing raises one dialog, which is answered with its first entry; exactly one report must
    // then have been sent.
    ModalScript finish({chooseEntry(0)});
    click(QStringLiteral("cmdFinish"));
    ASSERT_EQ(told.reports, 1);
    const AnsweredQuestion simulation = answerOf(told.resultDocument, "3108");
    // The finished track earns 2 marks and "correct".
    EXPECT_EQ(simulation.myMarks, 2);
    EXPECT_EQ(simulation.isAttempted, "correct");
}

TEST_F(RunnerSimulationTest, ATrackLeftUnfinishedScoresNothing) {
    // Stopping after conf t leaves the track incomplete, which gives 0 marks and "wrong".
    openSimulator({workTheConsole({"en", "conf t"}), chooseOption("optCiscoTerminal")});
    ModalScript finish({chooseEntry(0)});
    click(QStringLiteral("cmdFinish"));
    ASSERT_EQ(told.reports, 1);
    const AnsweredQuestion simulation = answerOf(told.resultDocument, "3108");
    EXPECT_EQ(simulation.myMarks, 0);
    EXPECT_EQ(simulation.isAttempted, "wrong");
}

}  // namespace
}  // namespace quarnell::test
