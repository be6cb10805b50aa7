/*
 * Checks RouterConsole, which turns key presses into the text of a console box over a
 * clsCiscoTerminal. Keys are written as short strings and turned into ConsoleKey values by keysOf.
 * The console is opened for a clsCCNAHost, whose banner, validity and saved transcript decide what
 * appears first and whether the box is locked. Each press returns a Reaction and whether it
 * enables reset. A table of cases checks text, lock, current line and caret after each key
 * sequence. Further tests cover the terminal's step shared across hosts, a typed line following
 * its transcript, and how the banner is broken.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "SimulationItem.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsCCNAHost.h"
#include "simulation/clsCiscoTerminal.h"

namespace quarnell {
namespace {

using Reaction = RouterConsole::Reaction;

// Keys written as text: each character types itself, except these.
constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr char kPaste = '\x16';  // Ctrl+V
constexpr char kArrow = '\x1c';  // stands for any arrow key

// Any character other than the four special keys, tab and other control characters included,
// becomes a Character key of that one byte. A multi-byte UTF-8 character would therefore become
// several keys, so the é test passes its key whole.
std::vector<ConsoleKey> keysOf(std::string_view typed) {
    std::vector<ConsoleKey> keys;
    for (const char c : typed) {
        switch (c) {
            case kEnter:
                keys.push_back({ConsoleKey::Kind::Enter, {}});
                break;
            case kBackspace:
                keys.push_back({ConsoleKey::Kind::Backspace, {}});
                break;
            case kPaste:
                keys.push_back({ConsoleKey::Kind::Paste, {}});
                break;
            case kArrow:
                keys.push_back({ConsoleKey::Kind::Arrow, {}});
                break;
            default:
                keys.push_back({ConsoleKey::Kind::Character, std::string(1, c)});
        }
    }
    return keys;
}

// How a case opens the console: not at all, for a valid host, for a host whose terminal asks for a
// password, or with a saved transcript.
enum class Opened { Nothing, ValidHost, InvalidHost, Transcript };

// A console over the standard track, and one host to open it for.
class ConsoleFixture : public ::testing::Test {
  protected:
    // Every fixture starts on the standard track with a host that is valid, enabled and shows the
    // test banner.
    ConsoleFixture() {
        doc_.load_string(
            ("<presentation>" + test::supportedCommands() + "</presentation>").c_str());
        terminal.initialize_Terminal(doc_.child("presentation"));
        host.TerminalPrompt = test::kBanner;
        host.EnableTerminal = true;
        host.ValidTerminal = true;
    }

    // Presses the keys and returns the reaction to the last one.
    Reaction press(std::string_view typed) {
        // Only the reaction to the last key is kept; the earlier ones are dropped.
        Reaction last = Reaction::None;
        for (const ConsoleKey& key : keysOf(typed)) last = console.press(key).reaction;
        return last;
    }

    pugi::xml_document doc_;
    clsCiscoTerminal terminal;
    clsCCNAHost host{"Host_1"};
    // Declared after terminal, so the terminal exists before the console is built from it.
    RouterConsole console{terminal};
};

// The text after Enter on the banner: the shown banner, a blank line, then the first step's
// prompt.
const std::string kSession = std::string(test::kShownBanner) + "\r\n\r\nRouter>";

// terminalLock is the review lock passed to open, reaction is the one returned for the last key,
// and currentLine is the typed part not yet entered.
struct KeyCase {
    std::string_view name;
    Opened opened;
    bool terminalLock;
    std::string_view keys;
    std::string expectedText;
    bool locked;
    Reaction reaction;
    std::string_view currentLine;
};

// An unopened box shows only its start text. Typed lines echo with the user's own spaces even
// though the terminal judges them trimmed, and a rejected line stays in the box as the current
// line. A transcript's bare "\n" is shown as "\r\n", and a review lock keeps the box locked even
// after Enter.
const KeyCase kKeyCases[] = {
    {"start text ignores Enter", Opened::Nothing, false, "abc\r", "Press Enter to Start", true,
     Reaction::None, ""},
    {"banner is shown locked", Opened::ValidHost, false, "", std::string(test::kShownBanner), true,
     Reaction::None, ""},
    {"keys before Enter type nothing on the banner", Opened::ValidHost, false, "ab\b",
     std::string(test::kShownBanner), true, Reaction::None, ""},
    {"Enter on the banner starts the session", Opened::ValidHost, false, "\r", kSession, false,
     Reaction::None, ""},
    {"an invalid terminal asks for a password and stays locked", Opened::InvalidHost, false,
     "\rsecret\r",
     std::string(test::kShownBanner) + "\r\n\r\nUser Access Verification\r\n\r\n\r\nPassword:",
     true, Reaction::None, ""},
    {"a typed line waits for Enter", Opened::ValidHost, false, "\renab", kSession + "enab", false,
     Reaction::None, "enab"},
    {"an accepted command prints the next prompt", Opened::ValidHost, false, "\renable\r",
     kSession + "enable\r\nRouter#", false, Reaction::None, ""},
    {"en stands for enable", Opened::ValidHost, false, "\ren\r", kSession + "en\r\nRouter#", false,
     Reaction::None, ""},
    {"spaces around a command are accepted", Opened::ValidHost, false, "\r enable \r",
     kSession + " enable \r\nRouter#", false, Reaction::None, ""},
    {"a wrong command stays in the box", Opened::ValidHost, false, "\renabel\r",
     kSession + "enabel", false, Reaction::CommandNotFound, "enabel"},
    {"an empty line is not a command", Opened::ValidHost, false, "\r\r", kSession, false,
     Reaction::CommandNotFound, ""},
    {"Backspace corrects a wrong command", Opened::ValidHost, false, "\renabel\r\b\ble\r",
     kSession + "enable\r\nRouter#", false, Reaction::None, ""},
    {"Backspace corrects trailing spaces", Opened::ValidHost, false, "\rconf  \r\b\b\bf t\r",
     kSession + "conf t", false, Reaction::CommandNotFound, "conf t"},
    {"Backspace at the start of a line deletes nothing", Opened::ValidHost, false, "\r\b\b",
     kSession, false, Reaction::None, ""},
    {"show ? answers with a dummy", Opened::ValidHost, false, "\rshow ?\r",
     kSession + "show ?\r\nThis is the dummy for show ?\r\nRouter>", false, Reaction::None, ""},
    {"? answers with a dummy", Opened::ValidHost, false, "\r?\r",
     kSession + "?\r\nThis is the dummy for ?\r\nRouter>", false, Reaction::None, ""},
    {"show ? needs its exact spelling", Opened::ValidHost, false, "\rshow  ?\r",
     kSession + "show  ?", false, Reaction::CommandNotFound, "show  ?"},
    {"disable shows the user prompt and starts over", Opened::ValidHost, false,
     "\renable\rdisable\renable\r",
     kSession + "enable\r\nRouter#disable\r\nRouter>enable\r\nRouter#", false, Reaction::None, ""},
    {"output stands between the command and the next prompt", Opened::ValidHost, false,
     "\renable\rconfigure   terminal\r",
     kSession + "enable\r\nRouter#configure   terminal\r\nEnter configuration commands, one per "
                "line.\r\nEnd with CNTL/Z.\r\nRouter(config)#",
     false, Reaction::None, ""},
    {"the last command completes the track", Opened::ValidHost, false,
     "\ren\rconfigure terminal\rhostname R1\r",
     kSession + "en\r\nRouter#configure terminal\r\nEnter configuration commands, one per "
                "line.\r\nEnd with CNTL/Z.\r\nRouter(config)#hostname R1",
     false, Reaction::TrackComplete, "hostname R1"},
    {"paste and arrow keys do nothing", Opened::ValidHost, false, "\ren\x16\x1c\x1c",
     kSession + "en", false, Reaction::None, "en"},
    {"control characters type nothing", Opened::ValidHost, false, "\ren\t\x01", kSession + "en",
     false, Reaction::None, "en"},
    {"a transcript is shown unlocked with full line breaks", Opened::Transcript, false, "",
     "Router>enable\r\nRouter#", false, Reaction::None, ""},
    {"a transcript in review stays locked", Opened::Transcript, true, "enable\r",
     "Router>enable\r\nRouter#", true, Reaction::None, ""},
    {"the banner in review shows the prompt but stays locked", Opened::ValidHost, true,
     "\renable\r", kSession, true, Reaction::None, ""},
};

// Each case starts the terminal again at step 1, clears the host's transcript and uses a new
// console, so no case inherits the step or text of another.
TEST_F(ConsoleFixture, KeysTurnIntoConsoleText) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        terminal.initialize_Terminal(doc_.child("presentation"));
        host.myTerminalState.clear();
        RouterConsole fresh(terminal);
        if (c.opened != Opened::Nothing) {
            host.ValidTerminal = c.opened != Opened::InvalidHost;
            // The saved transcript uses bare line feeds; the expected text shows them turned into
            // "\r\n".
            if (c.opened == Opened::Transcript) host.myTerminalState = "Router>enable\nRouter#";
            fresh.open(host, c.terminalLock);
        }
        Reaction last = Reaction::None;
        for (const ConsoleKey& key : keysOf(c.keys)) last = fresh.press(key).reaction;
        EXPECT_EQ(last, c.reaction);
        EXPECT_EQ(fresh.text(), c.expectedText);
        EXPECT_EQ(fresh.locked(), c.locked);
        EXPECT_EQ(fresh.currentLine(), c.currentLine);
        // After every sequence the caret stands at the end of the text.
        EXPECT_EQ(fresh.caret(), fresh.text().size());
    }
}

// The first character and the Enter that unlocks the banner reach a locked box, so they do not
// enable reset. After that, characters, Backspace, Paste and Enter do, but arrow keys never do.
TEST_F(ConsoleFixture, KeysReachingAnUnlockedBoxEnableReset) {
    console.open(host, false);
    EXPECT_FALSE(console.press({ConsoleKey::Kind::Character, "a"}).enablesReset);
    EXPECT_FALSE(console.press({ConsoleKey::Kind::Enter, {}}).enablesReset);  // box was locked
    EXPECT_TRUE(console.press({ConsoleKey::Kind::Character, "a"}).enablesReset);
    EXPECT_TRUE(console.press({ConsoleKey::Kind::Backspace, {}}).enablesReset);
    EXPECT_TRUE(console.press({ConsoleKey::Kind::Paste, {}}).enablesReset);
    EXPECT_TRUE(console.press({ConsoleKey::Kind::Enter, {}}).enablesReset);
    EXPECT_FALSE(console.press({ConsoleKey::Kind::Arrow, {}}).enablesReset);
}

// é is two bytes in UTF-8, and one Backspace removes both, leaving the session text unchanged.
TEST_F(ConsoleFixture, BackspaceDeletesAWholeCharacter) {
    console.open(host, false);
    press("\r");
    console.press({ConsoleKey::Kind::Character, "\xC3\xA9"});  // é
    press("\b");
    EXPECT_EQ(console.text(), kSession);
    EXPECT_EQ(console.currentLine(), "");
}

// The step is kept by the terminal, not the host: reopening with an empty transcript shows the
// banner and then the step 2 prompt, Router#.
TEST_F(ConsoleFixture, TheTrackGoesOnWhereAnotherHostLeftIt) {
    console.open(host, false);
    press("\renable\r");
    host.myTerminalState.clear();
    console.open(host, false);
    press("\r");
    EXPECT_EQ(console.text(), std::string(test::kShownBanner) + "\r\n\r\nRouter#");
    EXPECT_EQ(terminal.mySteps, 2);
}

// The typed line survives only when the console is reopened on a transcript equal to its own text.
// For another host's transcript it starts empty, so Backspace cannot eat into "Router#".
TEST_F(ConsoleFixture, ALineTypedSoFarFollowsOnlyTheBoxThatShowsIt) {
    console.open(host, false);
    press("\ren");
    host.myTerminalState = console.text();
    console.open(host, false);  // the same transcript again: the line is still there
    EXPECT_EQ(console.currentLine(), "en");
    clsCCNAHost other{"Host_2"};
    other.ValidTerminal = other.EnableTerminal = true;
    other.myTerminalState = "Router#";
    console.open(other, false);  // another host's transcript: nothing typed there yet
    EXPECT_EQ(console.currentLine(), "");
    press("\b");
    EXPECT_EQ(console.text(), "Router#");
}

// With no track, the terminal's prompt is empty, so no prompt follows the banner, and disable
// prints only ">".
TEST_F(ConsoleFixture, DisableWithoutAPromptShowsOnlyTheAngleBracket) {
    pugi::xml_document empty;
    empty.load_string("<presentation/>");
    terminal.initialize_Terminal(empty.child("presentation"));
    console.open(host, false);
    press("\rdisable\r");
    EXPECT_EQ(console.text(), std::string(test::kShownBanner) + "\r\n\r\ndisable\r\n>");
}

struct BannerCase {
    std::string_view banner;
    std::string_view shown;
};

// The banner breaks after its first full stop, keeping a following space before the break, as
// "One. " shows. "|" and "^" become a line break and a tab, as in the terminal. The break falls on
// a character boundary in UTF-8 text. A banner without a full stop is shown unchanged, and the box
// stays locked in every case.
TEST(RouterConsole, BannerBreaksAfterTheFirstSentence) {
    const BannerCase cases[] = {
        {"One. Two. Press RETURN to get started.",
         "One. \r\n\r\nTwo. Press RETURN to get started."},
        {"Up.|Press^RETURN", "Up.\r\n\r\n\r\nPress\tRETURN"},
        {"Ends here.", "Ends here.\r\n\r\n"},
        {"Gr\xC3\xBC\xC3\x9F.\xC3\xA9t\xC3\xA9", "Gr\xC3\xBC\xC3\x9F.\xC3\xA9\r\n\r\nt\xC3\xA9"},
        {"No full stop", "No full stop"},
        {"", ""},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.banner);
        clsCiscoTerminal terminal;
        clsCCNAHost host{"Host_1"};
        host.TerminalPrompt = c.banner;
        RouterConsole console(terminal);
        console.open(host, false);
        EXPECT_EQ(console.text(), c.shown);
        EXPECT_TRUE(console.locked());
    }
}

}  // namespace
}  // namespace quarnell
