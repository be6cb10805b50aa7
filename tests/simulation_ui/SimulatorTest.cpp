/*
 * Tests the simulator window itself: which host zone lies under the pointer, the console's start,
 * prompt and line editing, how a track is matched step by step, and what OK, Cancel, Reset and
 * review leave in the question. The window is driven through Qt events on the topology picture and
 * the txtCisco console, with dialogs answered by ModalScript actions. Checks read the question's
 * shared terminal step count, its hosts' transcripts and its recorded XML. Stored transcripts end
 * lines with \r\n while the console shows \n, so comparisons go through shown().
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "simulation/SimulationItem.h"
#include "simulation_ui/SimulatorTesting.h"

namespace quarnell::test {
namespace {

// Label colours: red for the host under the pointer, black for every other host.
const QColor kRed(220, 0, 0);
const QColor kBlack(0, 0, 0);

// Converts stored text with \r\n line ends into what the console shows, where each becomes \n.
QString shown(std::string_view consoleText) {
    return QString::fromStdString(std::string(consoleText)).replace(QStringLiteral("\r\n"), "\n");
}

// A pointer position and the host expected under it.
struct ZoneCase {
    const char* name;
    QPoint at;         // pixels on the picture; a pixel is 15 twips
    const char* host;  // "" over no host
};

class ZoneEdgeTest : public SimulatorTest, public ::testing::WithParamInterface<ZoneCase> {};

// Only the expected host's label turns red, and the cursor becomes a pointing hand only over a
// host. A click then opens a dialog only over a host: one answered dialog there, none elsewhere.
TEST_P(ZoneEdgeTest, TheZoneUnderThePointerIsTheActiveHost) {
    const ZoneCase& c = GetParam();
    hover(c.at);
    const std::string host = c.host;
    // Labels 1 to 6, one per host.
    for (int k = 1; k <= 6; ++k) {
        const bool hot = hostLabel(k)->text().toStdString() == host;
        EXPECT_EQ(hostLabel(k)->palette().color(QPalette::WindowText), hot ? kRed : kBlack) << k;
    }
    EXPECT_EQ(picture->cursor().shape(), host.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);

    ModalScript candidate({[](QDialog& dialog) { dialog.reject(); }});
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, c.at);
    EXPECT_EQ(candidate.answered(), host.empty() ? 0u : 1u);
}

// Each bound is tested from both sides at 15 twips per pixel. Host_1's left edge lies between 13
// px (195 twips, outside) and 14 px (210 twips, inside). Its top at 257 px, which is 3855 twips,
// is still outside, so a point on the bound does not count; 258 px (3870 twips) is inside.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ZoneEdgeTest,
    ::testing::Values(ZoneCase{"Host1Inside", {40, 290}, "Host_1"},
                      ZoneCase{"Host1LeftOutside", {13, 290}, ""},  // 195 twips
                      ZoneCase{"Host1LeftInside", {14, 290}, "Host_1"},
                      ZoneCase{"Host1RightInside", {66, 290}, "Host_1"},
                      ZoneCase{"Host1RightOutside", {67, 290}, ""},
                      ZoneCase{"Host1TopOnTheBound", {40, 257}, ""},  // 3855 twips exactly
                      ZoneCase{"Host1TopInside", {40, 258}, "Host_1"},
                      ZoneCase{"Host1BottomInside", {40, 323}, "Host_1"},
                      ZoneCase{"Host1BottomOutside", {40, 324}, ""},
                      ZoneCase{"Host3LeftOnTheBound", {177, 190}, ""},  // 2655 twips exactly
                      ZoneCase{"Host3LeftInside", {178, 190}, "Host_3"},
                      ZoneCase{"Host4", {277, 190}, "Host_4"},
                      ZoneCase{"Host6", {437, 290}, "Host_6"},
                      ZoneCase{"BetweenHosts", {85, 290}, ""}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

// Moving from Host_1 to the empty point (240, 250) clears the red, and a click there opens
// nothing.
TEST_F(SimulatorTest, LeavingAHostForTheEmptyPictureTurnsItsLabelBlack) {
    hover(middleOf("Host_1"));
    EXPECT_EQ(hostLabel(1)->palette().color(QPalette::WindowText), kRed);
    hover({240, 250});
    EXPECT_EQ(hostLabel(1)->palette().color(QPalette::WindowText), kBlack);
    ModalScript candidate({[](QDialog& dialog) { dialog.reject(); }});
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, {240, 250});
    EXPECT_EQ(candidate.answered(), 0u);
}

// A new simulator shows the topology in front, OK visible, the task and the locked start text in
// the console.
TEST_F(SimulatorTest, OpensWithTheTaskTheTopologyAndALockedConsole) {
    EXPECT_EQ(simulator->windowTitle(), QStringLiteral("Quarnell Simulator"));
    EXPECT_EQ(button(QStringLiteral("cmdTopology"))->text(), QStringLiteral("Hide Topology"));
    EXPECT_FALSE(consoleInFront());
    EXPECT_TRUE(button(QStringLiteral("cmdOK"))->isVisible());
    // The instructions' first character marks the text to leave out.
    EXPECT_EQ(
        simulator->findChild<QPlainTextEdit*>(QStringLiteral("txtInstructions"))->toPlainText(),
        QStringLiteral("Click a host"));
    EXPECT_EQ(simulator->findChild<QPlainTextEdit*>(QStringLiteral("txtTask"))->toPlainText(),
              QStringLiteral("Name the router R1."));
    EXPECT_EQ(consoleText(), QStringLiteral("Press Enter to Start"));

    // Enter on the start text does nothing, nor does typing.
    click(QStringLiteral("cmdTopology"));
    EXPECT_EQ(button(QStringLiteral("cmdTopology"))->text(), QStringLiteral("Show Topology"));
    // With no host chosen, the console ignores Enter and typing, no message appears and cmdReset
    // stays disabled.
    QTest::keyClick(txtCisco, Qt::Key_Return);
    QTest::keyClicks(txtCisco, QStringLiteral("enable"));
    EXPECT_EQ(consoleText(), QStringLiteral("Press Enter to Start"));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(button(QStringLiteral("cmdReset"))->isEnabled());
}

TEST_F(SimulatorTest, TheConsoleShowsTheBannerThenThePrompt) {
    // Choosing the terminal brings the console forward with the banner and focus; Enter then adds
    // a blank line and the first prompt.
    chooseForHost("Host_1", "optCiscoTerminal");
    EXPECT_TRUE(consoleInFront());
    EXPECT_EQ(consoleText(), shown(kShownBanner));
    EXPECT_EQ(simulator->focusWidget(), txtCisco);
    QTest::keyClick(txtCisco, Qt::Key_Return);
    EXPECT_EQ(consoleText(), shown(kShownBanner) + "\n\nRouter>");
    // characterCount includes the document's closing paragraph separator, so minus one is the
    // position after the last visible character, meaning the caret sits at the end.
    EXPECT_EQ(txtCisco->textCursor().position(), txtCisco->document()->characterCount() - 1);
}

// Host_4 is refused by the Options dialog, and openConsole goes around it. Enter shows the
// password prompt, typed text changes nothing and no further message comes.
TEST_F(SimulatorTest, AHostWhoseTerminalIsNotValidAsksForAPasswordAndStaysLocked) {
    // The Options dialog refuses the host ...
    chooseForHost("Host_4", "optCiscoTerminal");
    EXPECT_EQ(messages(), std::vector<std::string>{"This Terminal is not active"});
    EXPECT_FALSE(consoleInFront());
    // ... and a console opened for it anyway asks for a password it never takes.
    simulator->openConsole();
    QTest::keyClick(txtCisco, Qt::Key_Return);
    EXPECT_TRUE(
        consoleText().endsWith(QStringLiteral("\n\nUser Access Verification\n\n\nPassword:")));
    const QString locked = consoleText();
    typeLine(QStringLiteral("cisco"));
    EXPECT_EQ(consoleText(), locked);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(SimulatorTest, BackspaceStopsAtTheStartOfTheLine) {
    startConsole("Host_1");
    QTest::keyClicks(txtCisco, QStringLiteral("en"));
    // Four backspaces after two letters: the two extra ones stop at the prompt, so Router> stays
    // whole.
    for (int k = 0; k < 4; ++k) QTest::keyClick(txtCisco, Qt::Key_Backspace);
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("\n\nRouter>")));
    // Arrow keys and a mouse click never move the caret away from the end.
    QTest::keyClick(txtCisco, Qt::Key_Left);
    QTest::mouseClick(txtCisco->viewport(), Qt::LeftButton, Qt::NoModifier, {5, 5});
    QTest::keyClicks(txtCisco, QStringLiteral("x"));
    // The caret is back at the end, so x lands right after the prompt.
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router>x")));
}

TEST_F(SimulatorTest, BackspaceDropsOneCharacterWhateverItsSize) {
    startConsole("Host_1");
    // One key each: é, e, a combining accent, an emoji.
    for (const char* typed : {"\xc3\xa9", "e", "\xcc\x81", "\xf0\x9f\x98\x80"}) {
        // Each text arrives as a single key event.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
        QApplication::sendEvent(txtCisco, &key);
    }
    QTest::keyClick(txtCisco, Qt::Key_Backspace);  // the emoji, two UTF-16 units
    EXPECT_TRUE(
        consoleText().endsWith(QString::fromUtf8("Router>\xc3\xa9"
                                                 "e\xcc\x81")));
    QTest::keyClick(txtCisco, Qt::Key_Backspace);  // the combining accent alone
    EXPECT_TRUE(
        consoleText().endsWith(QString::fromUtf8("Router>\xc3\xa9"
                                                 "e")));
}

// Under the default matching "conf t" is not accepted: an Error box titled with the app title
// appears and the line stays. Six backspaces remove its six characters, and the full command then
// passes. mySteps starts at 1 and rises with each accepted command: 2 after enable, 3 after
// configure terminal.
TEST_F(SimulatorTest, AWrongLineStaysForCorrection) {
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    typeLine(QStringLiteral("conf t"));
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_EQ(services.messages.shown()[0].text, "Command not found.");
    EXPECT_EQ(services.messages.shown()[0].icon, PromptIcon::Error);
    EXPECT_EQ(services.messages.shown()[0].title, app.strAppTitle);
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router#conf t")));
    for (int k = 0; k < 6; ++k) QTest::keyClick(txtCisco, Qt::Key_Backspace);
    typeLine(QStringLiteral("configure terminal"));
    EXPECT_TRUE(consoleText().endsWith(
        QStringLiteral("Router#configure terminal\nEnter configuration commands, one per "
                       "line.\nEnd with CNTL/Z.\nRouter(config)#")));
    EXPECT_EQ(question.myTerminal.mySteps, 3);
    EXPECT_TRUE(button(QStringLiteral("cmdReset"))->isEnabled());
}

// hostname R1 is the last step. The window returns to the topology, the track counts as correct
// and Host_1 keeps its transcript with \r\n line ends.
TEST_F(SimulatorTest, CompletingTheTrackReturnsToTheTopologyKeepingTheTranscript) {
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    typeLine(QStringLiteral("configure terminal"));
    typeLine(QStringLiteral("hostname R1"));
    EXPECT_FALSE(consoleInFront());
    EXPECT_EQ(button(QStringLiteral("cmdTopology"))->text(), QStringLiteral("Hide Topology"));
    EXPECT_TRUE(question.myTerminal.CorrectAnswer);
    const std::string& transcript = question.getActiveHost("Host_1")->myTerminalState;
    EXPECT_TRUE(transcript.ends_with("Router(config)#hostname R1")) << transcript;
    EXPECT_NE(transcript.find("\r\n"), std::string::npos);
    EXPECT_TRUE(messages().empty());
}

// Host_1's transcript is kept when the topology comes back. Host_2's console is in front at OK, so
// its text is saved under Host_2. OK records one wrong attempt, since the track is unfinished, and
// writes one Response per host, with empty text for Host_3.
TEST_F(SimulatorTest, OkRecordsTheConsoleInFrontNextToEarlierTranscripts) {
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    click(QStringLiteral("cmdTopology"));  // Host_1's transcript is kept
    startConsole("Host_2");
    typeLine(QStringLiteral("configure terminal"));
    // The pointer rests on another host: the console's text still belongs to Host_2.
    click(QStringLiteral("cmdOK"));

    EXPECT_EQ(messages(), std::vector<std::string>{"Your response to the item has been recorded."});
    EXPECT_FALSE(simulator->isVisible());
    EXPECT_EQ(question.myAttempts, 1);
    EXPECT_EQ(question.isAttempted, AnswerState::Wrong);
    const std::string& fragment = question.currentXML;
    EXPECT_NE(fragment.find("<Attempts>1</Attempts>"), std::string::npos);
    const size_t host1 = fragment.find("<Response name=\"Host_1\"><Terminal><![CDATA[");
    const size_t host2 = fragment.find("<Response name=\"Host_2\"><Terminal><![CDATA[");
    ASSERT_NE(host1, std::string::npos);
    ASSERT_NE(host2, std::string::npos);
    // Host_1's saved transcript ends at the prompt reached after enable.
    EXPECT_NE(fragment.find("Router>enable\r\nRouter#]]>", host1), std::string::npos);
    EXPECT_NE(fragment.find("Router#configure terminal", host2), std::string::npos);
    EXPECT_NE(fragment.find("<Response name=\"Host_3\"><Terminal><![CDATA[]]>"), std::string::npos);
}

// After returning to the topology, hovering over Host_5 does not give it the console text on OK;
// Host_1 keeps its own.
TEST_F(SimulatorTest, OkWhileTheTopologyIsInFrontStoresNoConsoleTextInAnotherHost) {
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    click(QStringLiteral("cmdTopology"));
    hover(middleOf("Host_5"));
    click(QStringLiteral("cmdOK"));
    EXPECT_EQ(question.getActiveHost("Host_5")->myTerminalState, "");
    EXPECT_TRUE(question.getActiveHost("Host_1")->myTerminalState.ends_with("Router#"));
}

// Cancel rolls the shared terminal back to step 1 and the Router> prompt, writes no XML and counts
// no attempt.
TEST_F(SimulatorTest, CancelPutsTheConsoleBackToItsStep) {
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    typeLine(QStringLiteral("configure terminal"));
    ASSERT_EQ(question.myTerminal.mySteps, 3);
    click(QStringLiteral("cmdCancel"));
    EXPECT_FALSE(simulator->isVisible());
    EXPECT_EQ(question.myTerminal.mySteps, 1);
    EXPECT_EQ(question.myTerminal.CommandPrompt, "Router>");
    EXPECT_EQ(question.currentXML, "");
    EXPECT_EQ(question.myAttempts, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SimulatorTest, ResetFromTheConsoleReturnsToTheTopologyAndClearsEveryHost) {
    {
        // Host_2's IP configuration is confirmed first, so Reset has a changed host to clear
        // besides the console.
        ModalScript candidate({chooseOption("optIPConfiguration"), [](QDialog& dialog) {
                                   dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                               }});
        hover(middleOf("Host_2"));
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_2"));
        ASSERT_EQ(candidate.answered(), 2u);
        ASSERT_TRUE(question.getActiveHost("Host_2")->myConfigChanged);
    }
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    ASSERT_TRUE(consoleInFront());
    // Reset from the console shows one message and returns to the topology while the window stays
    // open. It clears every host's transcript and changed flag and sets the step count back to 1.
    click(QStringLiteral("cmdReset"));
    EXPECT_FALSE(consoleInFront());
    EXPECT_EQ(button(QStringLiteral("cmdTopology"))->text(), QStringLiteral("Hide Topology"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Your previous response has been deleted."});
    EXPECT_TRUE(simulator->isVisible());
    for (const clsCCNAHost& host : question.hosts()) {
        EXPECT_EQ(host.myTerminalState, "") << host.HostName;
        EXPECT_FALSE(host.myConfigChanged) << host.HostName;
    }
    EXPECT_EQ(question.myTerminal.mySteps, 1);
    // The next console starts from the banner again.
    chooseForHost("Host_1", "optCiscoTerminal");
    EXPECT_EQ(consoleText(), shown(kShownBanner));
}

// After OK and show(), a reopened simulator enables cmdReset, restores Host_1's transcript and
// continues the track from the saved step.
TEST_F(SimulatorTest, AReopenedSimulatorShowsTheSavedTranscript) {
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    click(QStringLiteral("cmdOK"));
    question.show();  // the runner shows the question again
    openSimulator();
    EXPECT_TRUE(button(QStringLiteral("cmdReset"))->isEnabled());
    chooseForHost("Host_1", "optCiscoTerminal");
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router>enable\nRouter#")));
    typeLine(QStringLiteral("configure terminal"));
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router(config)#")));
}

// With TerminalLock set, OK is hidden and typed lines are ignored. Enter still starts Host_2's
// console, at Router#, the step reached by the saved enable.
TEST_F(SimulatorTest, ReviewExploresWithoutOkOrTyping) {
    startConsole("Host_1");
    typeLine(QStringLiteral("enable"));
    click(QStringLiteral("cmdOK"));
    question.show();
    question.TerminalLock = true;
    openSimulator();
    EXPECT_FALSE(button(QStringLiteral("cmdOK"))->isVisible());
    chooseForHost("Host_1", "optCiscoTerminal");
    const QString transcript = consoleText();
    typeLine(QStringLiteral("configure terminal"));
    EXPECT_EQ(consoleText(), transcript);
    chooseForHost("Host_2", "optCiscoTerminal");
    QTest::keyClick(txtCisco, Qt::Key_Return);
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router#")));
    QTest::keyClicks(txtCisco, QStringLiteral("x"));
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router#")));
}

TEST_F(SimulatorTest, UnderRouterMatchingTheConsoleTypesLikeARouter) {
    // Adds matching="router" to the item's first SupportedCommands tag, then loads the item and
    // reopens the simulator.
    std::string item = simulationItem();
    item.replace(item.find("<SupportedCommands>"), std::string_view("<SupportedCommands>").size(),
                 "<SupportedCommands matching=\"router\">");
    ASSERT_TRUE(question.initializeQuestion(item));
    openSimulator();
    startConsole("Host_1");
    typeLine(QStringLiteral("en"));
    QTest::keyClicks(txtCisco, QStringLiteral("conf"));
    // Tab completes conf to configure with a trailing space, and focus stays in the console.
    QTest::keyClick(txtCisco, Qt::Key_Tab);
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router#configure ")));
    EXPECT_EQ(simulator->focusWidget(), txtCisco);
    // Up recalls the previous line, en; Down returns to the empty line before co is typed.
    QTest::keyClick(txtCisco, Qt::Key_Up);
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("Router#en")));
    QTest::keyClick(txtCisco, Qt::Key_Down);
    typeLine(QStringLiteral("co"));
    // An ambiguous abbreviation is answered in the console, not in a message box.
    EXPECT_TRUE(consoleText().endsWith(QStringLiteral("% Ambiguous command:  \"co\"\nRouter#")));
    EXPECT_TRUE(messages().empty());
    // conf t now passes, and hostname R1 ends the track.
    typeLine(QStringLiteral("conf t"));
    typeLine(QStringLiteral("hostname R1"));
    EXPECT_FALSE(consoleInFront());
    EXPECT_TRUE(question.myTerminal.CorrectAnswer);
}

// A right-button press and release in the console emit guardTriggered exactly once.
TEST_F(SimulatorTest, TheRightButtonInTheConsoleAsksForTheMainMenu) {
    startConsole("Host_1");
    QSignalSpy guard(simulator.get(), &frmSimulator::guardTriggered);
    QTest::mousePress(txtCisco->viewport(), Qt::RightButton, Qt::NoModifier, {10, 10});
    QTest::mouseRelease(txtCisco->viewport(), Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_EQ(guard.count(), 1);
}

}  // namespace
}  // namespace quarnell::test
