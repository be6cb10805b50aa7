/*
 * Checks clsCiscoTerminal, which reads a track of numbered steps from the first SupportedCommands
 * element it finds under a presentation and judges typed lines against the current step. The
 * fixture wraps command XML in presentation/Other so the track lies below a nested element, then
 * feeds lines to ValidateData. The terminal keeps mySteps (the current step, from 1),
 * CommandPrompt (the text to print next), CorrectAnswer and flagStepsOver. The tests check how
 * accepted, wrong, empty and final lines change these fields, and what Reset keeps.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "SimulationItem.h"
#include "simulation/clsCiscoTerminal.h"

namespace quarnell {
namespace {

// A console whose track is read from a presentation holding the given commands.
class TrackFixture : public ::testing::Test {
  protected:
    // The extra Other element puts the track a level below presentation. ASSERT_TRUE in this void
    // helper returns only from the helper, not from the test.
    void load(const std::string& commands) {
        const std::string xml = "<presentation><Other>" + commands + "</Other></presentation>";
        ASSERT_TRUE(doc_.load_string(xml.c_str()));
        terminal.initialize_Terminal(doc_.child("presentation"));
    }
    // Takes the line by value because ValidateData trims its argument in place.
    bool type(std::string line) { return terminal.ValidateData(line); }

    pugi::xml_document doc_;
    clsCiscoTerminal terminal;
};

// The standard track has three steps and begins at step 1 with the Router> prompt, neither
// complete nor over.
TEST_F(TrackFixture, ReadsTheTrackBelowTheFirstSupportedCommandsAtAnyDepth) {
    load(test::supportedCommands());
    EXPECT_EQ(terminal.stepCount(), 3);
    EXPECT_EQ(terminal.mySteps, 1);
    EXPECT_EQ(terminal.CommandPrompt, "Router>");
    EXPECT_FALSE(terminal.CorrectAnswer);
    EXPECT_FALSE(terminal.flagStepsOver);
}

// Only the first SupportedCommands counts, so there are two steps, not three. Steps are found by
// their value across both tracks, whatever their order in the document.
TEST_F(TrackFixture, FindsStepsByNumberAcrossTracks) {
    load(
        "<SupportedCommands>"
        "<Track><Step value=\"2\" PromptBegin=\"B#\"><command>two</command></Step></Track>"
        "<Track><Step value=\"1\" PromptBegin=\"A&gt;\"><command>one</command>"
        "<message>a|b^c</message></Step></Track>"
        "</SupportedCommands>"
        "<SupportedCommands><Track><Step value=\"1\"/></Track></SupportedCommands>");
    EXPECT_EQ(terminal.stepCount(), 2);
    EXPECT_EQ(terminal.CommandPrompt, "A>");
    EXPECT_TRUE(type("one"));
    // The output of step 1: "|" a line break, "^" a tab.
    EXPECT_EQ(terminal.CommandPrompt, "a\r\nb\tc\r\nB#");
}

// Steps 1 and 3 give a count of 2. After step 1 the terminal looks for step 2 and finds none, so
// its prompt and command are empty.
TEST_F(TrackFixture, AStepNumberMissingLeavesItsTextsEmpty) {
    load(
        "<SupportedCommands><Track>"
        "<Step value=\"1\" PromptBegin=\"A&gt;\"><command>one</command></Step>"
        "<Step value=\"3\" PromptBegin=\"C#\"><command>three</command></Step>"
        "</Track></SupportedCommands>");
    // Two steps are counted; step 2 is looked for by its number and not found.
    EXPECT_EQ(terminal.stepCount(), 2);
    // Step 1 is accepted and moves on to the missing step 2, which prints nothing.
    EXPECT_TRUE(type("one"));
    EXPECT_EQ(terminal.CommandPrompt, "");
    // Step 3 is never reached, because lines are judged against step 2.
    EXPECT_FALSE(type("three"));
    EXPECT_FALSE(terminal.CorrectAnswer);
    // The empty line matches step 2's empty command. As the last counted step it completes the
    // track, but like every last step it returns false.
    EXPECT_FALSE(type(""));  // the empty command of step 2 ends the track
    EXPECT_TRUE(terminal.CorrectAnswer);
}

// Words are split on spaces only (a tab does not split), repeated and outer spaces are ignored,
// and case counts. "en" and "enable" stand for each other in either direction; every other word
// must match exactly, in the same number. For example, "conf t" against "configure terminal" is
// false.
TEST(CiscoTerminal, IsCorrectCommandComparesWordsExactly) {
    struct Case {
        std::string_view typed;
        std::string_view expected;
        bool correct;
    };
    const Case cases[] = {
        {"", "", true},
        {"", "enable", false},
        {"enable", "", false},
        {"enable", "enable", true},
        {"en", "enable", true},
        {"enable", "en", true},
        {"en", "en", true},
        {"ena", "enable", false},
        {"En", "enable", false},
        {"configure terminal", "configure terminal", true},
        {"configure   terminal", "configure terminal", true},
        {"configure terminal", " configure  terminal ", true},
        {"Configure terminal", "configure terminal", false},
        {"conf t", "configure terminal", false},
        {"configure", "configure terminal", false},
        {"configure terminal now", "configure terminal", false},
        {"configure\tterminal", "configure terminal", false},
        {"en able", "enable", false},
    };
    // SCOPED_TRACE names the typed and expected text, so a failure shows which case failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + std::string(c.expected));
        EXPECT_EQ(clsCiscoTerminal::isCorrectCommand(c.typed, c.expected), c.correct);
    }
}

// An accepted line moves to the next step and sets CommandPrompt to that step's output, if any,
// followed by its prompt. acceptedLines keeps each accepted line by step, starting at index 0.
TEST_F(TrackFixture, AcceptedLinesMoveOnAndPrintOutputThenPrompt) {
    load(test::supportedCommands());
    std::string line = "  enable  ";
    EXPECT_TRUE(terminal.ValidateData(line));
    EXPECT_EQ(line, "enable");  // trimmed in place
    EXPECT_EQ(terminal.mySteps, 2);
    EXPECT_EQ(terminal.CommandPrompt, "Router#");  // step 1 has no output
    EXPECT_TRUE(type("configure terminal"));
    EXPECT_EQ(terminal.CommandPrompt,
              "Enter configuration commands, one per line.\r\nEnd with CNTL/Z.\r\nRouter(config)#");
    EXPECT_EQ(terminal.acceptedLines()[0], "enable");
    EXPECT_EQ(terminal.acceptedLines()[1], "configure terminal");
}

// Neither a misspelt line nor an empty one moves the step or changes the prompt.
TEST_F(TrackFixture, AWrongLineChangesNothing) {
    load(test::supportedCommands());
    EXPECT_FALSE(type("enabel"));
    EXPECT_FALSE(type(""));
    EXPECT_EQ(terminal.mySteps, 1);
    EXPECT_EQ(terminal.CommandPrompt, "Router>");
}

// The last step's line returns false, yet it marks the track complete and over and leaves mySteps
// at 3.
TEST_F(TrackFixture, TheLastCommandCompletesTheTrackAndAWrongOneUndoesIt) {
    load(test::supportedCommands());
    ASSERT_TRUE(type("enable"));
    ASSERT_TRUE(type("configure terminal"));

    EXPECT_FALSE(type("hostname R1"));
    EXPECT_TRUE(terminal.CorrectAnswer);
    EXPECT_TRUE(terminal.flagStepsOver);
    EXPECT_EQ(terminal.mySteps, 3);

    // The console still judges lines against the last step.
    EXPECT_FALSE(type("hostname R2"));
    EXPECT_FALSE(terminal.CorrectAnswer);
    EXPECT_FALSE(terminal.flagStepsOver);
    EXPECT_EQ(terminal.CommandPrompt,
              "Enter configuration commands, one per line.\r\nEnd with CNTL/Z.\r\nRouter(config)#");

    EXPECT_FALSE(type("hostname R1"));
    EXPECT_TRUE(terminal.CorrectAnswer);
}

// On a one-step track a wrong line puts a line break before the step's prompt.
TEST_F(TrackFixture, AWrongLastCommandOfAOneStepTrackShowsABreakBeforeThePrompt) {
    load(
        "<SupportedCommands><Track><Step value=\"1\" PromptBegin=\"R#\"><command>reload</command>"
        "</Step></Track></SupportedCommands>");
    EXPECT_FALSE(type("relaod"));
    EXPECT_EQ(terminal.CommandPrompt, "\r\nR#");
    EXPECT_FALSE(type("reload"));
    EXPECT_TRUE(terminal.CorrectAnswer);
}

// With no steps, not even an empty line is accepted, and nothing completes.
TEST_F(TrackFixture, ATrackWithoutStepsAcceptsNothing) {
    load("");
    EXPECT_EQ(terminal.stepCount(), 0);
    EXPECT_EQ(terminal.CommandPrompt, "");
    EXPECT_FALSE(type(""));
    EXPECT_FALSE(type("enable"));
    EXPECT_FALSE(terminal.CorrectAnswer);
}

// When mySteps is set outside 1 to stepCount, at 0 or 4, no line is accepted and the track does
// not complete.
TEST_F(TrackFixture, AStepPutBackOutsideTheTrackAcceptsNothing) {
    load(test::supportedCommands());
    terminal.mySteps = 0;
    EXPECT_FALSE(type("enable"));
    terminal.mySteps = 4;
    EXPECT_FALSE(type("hostname R1"));
    EXPECT_FALSE(terminal.CorrectAnswer);
}

// Reset goes back to step 1 and its prompt and clears flagStepsOver and the accepted lines, but
// leaves CorrectAnswer set.
TEST_F(TrackFixture, ResetStartsOverButKeepsTheFinishedTrack) {
    load(test::supportedCommands());
    type("enable");
    type("configure terminal");
    type("hostname R1");
    terminal.Reset();
    EXPECT_EQ(terminal.mySteps, 1);
    EXPECT_EQ(terminal.CommandPrompt, "Router>");
    EXPECT_FALSE(terminal.flagStepsOver);
    EXPECT_TRUE(terminal.CorrectAnswer);
    EXPECT_EQ(terminal.acceptedLines()[0], "");
    EXPECT_FALSE(type("configure terminal"));  // judged against step 1 again
}

}  // namespace
}  // namespace quarnell
