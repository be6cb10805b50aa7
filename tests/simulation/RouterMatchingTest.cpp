/*
 * Checks router-style matching of console commands. When SupportedCommands carries
 * matching="router", each typed keyword may be any unique prefix, in any case, of a keyword valid
 * in the prompt's mode, while arguments must match as written. Without the attribute the old
 * word-for-word comparison stays. The accepts helper builds a one-step track and asks
 * clsCiscoTerminal to judge one line. The CommandTree tests go one level lower: forPrompt picks a
 * keyword tree from the prompt, and parse, help and complete are checked directly. The console
 * fixture drives RouterConsole key by key to check the router's own messages, "?" help, Tab and
 * history.
 */
#include <gtest/gtest.h>

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "SimulationItem.h"
#include "simulation/CommandTree.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsCiscoTerminal.h"

namespace quarnell {
namespace {

using Outcome = CommandParse::Outcome;

// A console whose track is one step: the prompt and the command expected.
bool accepts(std::string_view prompt, std::string_view expected, std::string typed,
             bool routerMatching = true) {
    // The document is local to this call, and the terminal is only used inside the same call.
    pugi::xml_document doc;
    pugi::xml_node commands = doc.append_child("presentation").append_child("SupportedCommands");
    // The attribute is set only on request, so the same helper can also check that items without
    // it keep word-for-word comparison.
    if (routerMatching) commands.append_attribute("matching") = "router";
    pugi::xml_node step = commands.append_child("Track").append_child("Step");
    // Numbering the only step 1 makes it both the first and the last step of the track.
    step.append_attribute("value") = "1";
    // The prompt chooses the mode. For example, "R1(config)#" gives the global configuration
    // keywords, and a prompt with no tree, such as "R1(config-map)#", is judged word for word.
    step.append_attribute("PromptBegin") = std::string(prompt).c_str();
    // The string_views are copied into std::string because pugixml takes null-terminated C strings
    // and a string_view need not end in one.
    step.append_child("command").text() = std::string(expected).c_str();
    clsCiscoTerminal terminal;
    terminal.initialize_Terminal(doc.child("presentation"));
    terminal.ValidateData(typed);
    // With a one-step track, CorrectAnswer after this single line tells whether the line was
    // accepted.
    return terminal.CorrectAnswer;
}

// One row of the matching table: the mode's prompt, the track's command, the candidate's line and
// the verdict expected.
struct MatchCase {
    const char* prompt;
    const char* expected;
    const char* typed;
    bool accepted;
};

// Trailing comments on refused rows name the keywords that share the prefix. For example, "co" in
// exec mode could be connect, configure or copy, so "co t" is refused even though "t" alone would
// do. Arguments such as secrets, hostnames, masks and route distances are compared as written, so
// "sup3rs3cret" and "r1" fail on case alone.
TEST(RouterMatchingTest, UniquePrefixesInAnyCaseStandForTheirKeywords) {
    const MatchCase cases[] = {
        {"R1#", "configure terminal", "conf t", true},
        {"R1#", "configure terminal", "CONF T", true},
        {"R1#", "configure terminal", "configure    terminal", true},
        {"R1#", "configure terminal", "co t", false},  // connect, configure, copy
        {"R1#", "configure terminal", "conf", false},
        {"R1>", "enable", "en", true},
        {"R1>", "enable", "e", false},  // enable, exit
        {"R1#", "show ip interface brief", "sh ip int br", true},
        {"R1#", "show ip interface brief", "sh ip int", false},
        {"R1(config)#", "interface GigabitEthernet0/1", "int g0/1", true},
        {"R1(config)#", "interface GigabitEthernet0/1", "int Gi 0/1", true},
        {"R1(config)#", "interface GigabitEthernet0/1", "int g0/2", false},
        {"R1(config)#", "interface GigabitEthernet0/1", "int f0/1", false},
        {"R1(config-if)#", "no shutdown", "no shut", true},
        {"R1(config-if)#", "ip address 192.168.1.1 255.255.255.0",
         "ip add 192.168.1.1 255.255.255.0", true},
        {"R1(config-if)#", "ip address 192.168.1.1 255.255.255.0",
         "ip add 192.168.1.1 255.255.255.128", false},
        // Arguments stand as typed.
        {"R1(config)#", "enable secret Sup3rS3cret", "ena sec Sup3rS3cret", true},
        {"R1(config)#", "enable secret Sup3rS3cret", "ena sec sup3rs3cret", false},
        {"R1(config)#", "hostname R1", "host r1", false},
        {"R1(config)#", "banner motd #Authorized access only#", "ban motd #Authorized access only#",
         true},
        {"R1(config)#", "ip route 192.168.3.0 255.255.255.0 10.0.23.3",
         "IP ROUTE 192.168.3.0 255.255.255.0 10.0.23.3", true},
        {"R1(config)#", "ip route 192.168.3.0 255.255.255.0 10.0.23.3",
         "ip ro 192.168.3.0 255.255.255.0 10.0.23.3", false},  // route, routing
        // Inside source NAT and NTP, as the IP Services items configure them.
        {"R1(config)#", "ip nat inside source list 1 interface GigabitEthernet0/1 overload",
         "ip nat ins so list 1 int g0/1 over", true},
        {"R1(config)#", "ip nat inside source list 1 interface GigabitEthernet0/1 overload",
         "ip nat ins so list 2 int g0/1 over", false},
        {"R1(config)#", "ip nat pool PUBLIC 203.0.113.10 203.0.113.20 netmask 255.255.255.0",
         "ip nat pool PUBLIC 203.0.113.10 203.0.113.20 net 255.255.255.0", true},
        {"R1(config)#", "ip nat inside source static 192.168.1.10 203.0.113.5",
         "ip nat inside source st 192.168.1.10 203.0.113.5", true},
        {"R2(config)#", "ntp server 10.0.12.1 prefer", "ntp ser 10.0.12.1 pref", true},
        {"R2(config)#", "ntp server 10.0.12.1", "ntp server 10.0.12.2", false},
        // A floating static route: its distance is part of the answer.
        {"R1(config)#", "ip route 192.168.3.0 255.255.255.0 10.0.12.2 115",
         "ip route 192.168.3.0 255.255.255.0 10.0.12.2", false},
        {"R1(config)#", "ip route 192.168.2.10 255.255.255.255 GigabitEthernet0/1 10.0.12.2",
         "ip route 192.168.2.10 255.255.255.255 g0/1 10.0.12.2", true},
        {"R2(config)#", "ipv6 unicast-routing", "ipv6 uni", true},
        {"R2(config)#", "ipv6 route 2001:db8:1:1::/64 GigabitEthernet0/1 fe80::1",
         "ipv6 rou 2001:db8:1:1::/64 gi0/1 fe80::1", true},
        {"R2(config)#", "ipv6 route 2001:db8:1:1::/64 GigabitEthernet0/1 fe80::1",
         "ipv6 route 2001:db8:1:1::/64 fe80::1", false},
        {"R1(config-line)#", "login local", "lo local", false},  // login, logging
        {"R1(config-line)#", "login local", "logi loc", true},
        {"R1(config-line)#", "transport input ssh", "tr in ssh", true},
        {"R1(config-router)#", "network 10.0.23.0 0.0.0.255 area 0", "net 10.0.23.0 0.0.0.255 a 0",
         true},
        {"R1(config-router)#", "passive-interface GigabitEthernet0/0", "pass g0/0", true},
        // OSPF set on the interface and the reference bandwidth, as the OSPF items ask them.
        {"R1(config-if)#", "ip ospf network point-to-point", "ip os net point", true},
        {"R1(config-if)#", "ip ospf priority 0", "ip ospf pri 0", true},
        {"R1(config-if)#", "ip ospf 1 area 0", "ip ospf 1 ar 0", true},
        {"R1(config-if)#", "ip ospf 1 area 0", "ip ospf 1 area 1", false},
        {"R1(config-router)#", "auto-cost reference-bandwidth 10000", "auto-c ref 10000", true},
        {"R1(dhcp-config)#", "default-router 192.168.2.1", "def 192.168.2.1", true},
        {"R1(config)#", "ip nat inside source list 1 interface GigabitEthernet0/1 overload",
         "ip nat ins so l 1 int g0/1 over", true},
        {"R1(config)#", "ip nat inside source list 1 interface GigabitEthernet0/1 overload",
         "ip n ins so l 1 int g0/1 over", false},  // name-server, nat
        {"R2(config)#", "ntp server 10.0.12.1 prefer", "ntp ser 10.0.12.10 pref", false},
        {"R1(dhcp-config)#", "dns-server 192.168.2.5", "d 192.168.2.5", false},
        // A mode the keywords do not cover is judged word for word.
        {"R1(config-map)#", "match any", "match any", true},
        {"R1(config-map)#", "match any", "mat any", false},
    };
    // The streamed message names the failing row, since all rows share one test.
    for (const MatchCase& c : cases) {
        EXPECT_EQ(accepts(c.prompt, c.expected, c.typed), c.accepted)
            << c.prompt << " expected \"" << c.expected << "\", typed \"" << c.typed << "\"";
    }
}

// Without the attribute, abbreviations and changed case are refused, but runs of spaces between
// words are still accepted. The last check shows that a typed line extending the expected one
// ("enable" for "en") is also accepted in this mode.
TEST(RouterMatchingTest, ItemsWithoutTheAttributeKeepTheWordForWordMatching) {
    EXPECT_FALSE(accepts("R1#", "configure terminal", "conf t", false));
    EXPECT_FALSE(accepts("R1#", "configure terminal", "Configure terminal", false));
    EXPECT_TRUE(accepts("R1#", "configure terminal", "configure   terminal", false));
    EXPECT_TRUE(accepts("R1>", "en", "enable", false));
}

// errorColumn is only compared for Invalid and Ambiguous outcomes; in the other rows it is just a
// filler zero.
struct ParseCase {
    const char* prompt;
    const char* line;
    Outcome outcome;
    size_t errorColumn;
};

TEST(CommandTreeTest, RefusedLinesAreTheRoutersOwn) {
    const ParseCase cases[] = {
        {"R1#", "", Outcome::Empty, 0},
        {"R1#", "co", Outcome::Ambiguous, 0},
        {"R1#", "configure", Outcome::Incomplete, 0},
        {"R1#", "confgure terminal", Outcome::Invalid, 0},
        {"R1#", "configure termnal", Outcome::Invalid, 10},
        {"R1#", "  configure  termnal", Outcome::Invalid, 13},
        {"R1(config)#", "int g", Outcome::Incomplete, 0},
        {"R1(config)#", "int t0", Outcome::Ambiguous, 4},  // Tunnel, TenGigabitEthernet
        {"R1(config)#", "int g0/x", Outcome::Invalid, 4},
        {"R1(config)#", "ip address 10.0.0.1", Outcome::Invalid, 3},
        {"R1(config)#", "ip route 10.0.0.0 255.0.0.0 10.0.0", Outcome::Invalid, 28},
        {"R1(config)#", "ip route 10.0.0.0 255.0.0.0 s0/0/0", Outcome::Complete, 0},
        {"R1(config)#", "ip route 10.0.0.0 255.0.0.0 g0/1 10.0.12.2 250", Outcome::Complete, 0},
        {"R1(config)#", "ip route 10.0.0.0 255.0.0.0 10.0.12.2 far", Outcome::Invalid, 38},
        {"R1(config)#", "ipv6 route ::/0", Outcome::Incomplete, 0},
        {"R1(config-line)#", "login", Outcome::Complete, 0},
    };
    for (const ParseCase& c : cases) {
        // forPrompt returns a pointer. It is dereferenced here because every prompt in the table
        // has a tree; the null cases are checked separately below.
        const CommandParse parse = CommandTree::forPrompt(c.prompt)->parse(c.line);
        EXPECT_EQ(parse.outcome, c.outcome) << c.prompt << c.line;
        if (c.outcome == Outcome::Invalid || c.outcome == Outcome::Ambiguous) {
            EXPECT_EQ(parse.errorColumn, c.errorColumn) << c.prompt << c.line;
        }
    }
    // No tree exists for a mode the keywords do not cover, or for a prompt that is not a router
    // mode, so callers must test for nullptr.
    EXPECT_EQ(CommandTree::forPrompt("R1(config-map)#"), nullptr);
    EXPECT_EQ(CommandTree::forPrompt("Password:"), nullptr);
}

// A word with no trailing space lists the keywords it could complete to. A trailing space lists
// what may follow: "<cr>" when the line may end there, "WORD" for a free argument, and nothing
// when an earlier word is invalid.
TEST(CommandTreeTest, HelpListsWhatMayComeNextOrWhatAWordCompletesTo) {
    struct HelpCase {
        const char* prompt;
        const char* line;
        std::vector<std::string> entries;
    };
    const HelpCase cases[] = {
        {"R1#", "conf", {"configure"}},
        {"R1#", "co", {"connect", "configure", "copy"}},
        {"R1#", "configure ", {"terminal", "memory", "network"}},
        {"R1(config-line)#", "login ", {"local", "<cr>"}},
        {"R1(config)#", "hostname ", {"WORD"}},
        {"R1(config)#", "interface G", {"GigabitEthernet"}},
        {"R1#", "confgure ", {}},
    };
    for (const HelpCase& c : cases) {
        // The vectors are compared element by element, so the order of the entries is part of the
        // expected result.
        EXPECT_EQ(CommandTree::forPrompt(c.prompt)->help(c.line), c.entries) << c.prompt << c.line;
    }
}

// complete expands only the last word, and only when it stands for exactly one keyword. It keeps
// earlier words as typed ("sh ip int" gives "sh ip interface ") and appends a space. It returns
// nullopt when the word is ambiguous, when the line already ends in a space, or when nothing
// matches.
TEST(CommandTreeTest, TabCompletesAWordThatStandsForOneKeyword) {
    const CommandTree& exec = *CommandTree::forPrompt("R1#");
    EXPECT_EQ(exec.complete("conf"), std::optional<std::string>("configure "));
    EXPECT_EQ(exec.complete("configure t"), std::optional<std::string>("configure terminal "));
    EXPECT_EQ(exec.complete("sh ip int"), std::optional<std::string>("sh ip interface "));
    EXPECT_EQ(exec.complete("co"), std::nullopt);
    EXPECT_EQ(exec.complete("conf "), std::nullopt);
    EXPECT_EQ(exec.complete("xyz"), std::nullopt);
}

// The console over the standard track (Router>, Router#, Router(config)#) with router matching.
class RouterConsoleMatchingTest : public ::testing::Test {
  protected:
    // The replace swaps the standard track's opening tag for one that carries matching="router".
    // This relies on supportedCommands() starting with exactly "<SupportedCommands>".
    RouterConsoleMatchingTest() {
        std::string commands = test::supportedCommands();
        commands.replace(0, std::string_view("<SupportedCommands>").size(),
                         "<SupportedCommands matching=\"router\">");
        // The track is wrapped in a presentation element because initialize_Terminal is handed
        // that element, as in the accepts helper.
        doc_.load_string(("<presentation>" + commands + "</presentation>").c_str());
        terminal.initialize_Terminal(doc_.child("presentation"));
        // The host gets the banner and both terminal flags, so open shows the live console rather
        // than a disabled one.
        host.TerminalPrompt = test::kBanner;
        host.EnableTerminal = true;
        host.ValidTerminal = true;
        console.open(host, false);
        // The first Enter answers the banner's "Press RETURN", which brings up the first prompt,
        // "Router>".
        console.press({ConsoleKey::Kind::Enter, {}});
    }

    // Characters go in one key at a time, as typed. The reaction returned is the Enter key's, or
    // None when the line is left unfinished for Tab or "?".
    RouterConsole::Reaction type(std::string_view line, bool enter = true) {
        RouterConsole::Reaction last = RouterConsole::Reaction::None;
        for (const char c : line) console.press({ConsoleKey::Kind::Character, std::string(1, c)});
        if (enter) last = console.press({ConsoleKey::Kind::Enter, {}}).reaction;
        return last;
    }
    void key(ConsoleKey::Kind kind) { console.press({kind, {}}); }
    // The tail of the whole transcript is checked. Line breaks in it are "\r\n".
    bool endsWith(std::string_view end) const { return console.text().ends_with(end); }

    // terminal is declared before console because members are built in declaration order and
    // console is constructed from terminal.
    pugi::xml_document doc_;
    clsCiscoTerminal terminal;
    clsCCNAHost host{"Host_1"};
    RouterConsole console{terminal};
};

// Refused lines get the router's own messages, return None and leave the track where it was. The
// caret sits 12 columns in: "Router#" (7 characters) plus "conf " (5) puts it under "tremble". An
// empty line only repeats the prompt.
TEST_F(RouterConsoleMatchingTest, RefusedLinesAreAnsweredInTheConsole) {
    type("en");
    EXPECT_EQ(type("co"), RouterConsole::Reaction::None);
    EXPECT_TRUE(endsWith("Router#co\r\n% Ambiguous command:  \"co\"\r\nRouter#"));
    EXPECT_EQ(type("conf"), RouterConsole::Reaction::None);
    EXPECT_TRUE(endsWith("Router#conf\r\n% Incomplete command.\r\n\r\nRouter#"));
    EXPECT_EQ(type("conf tremble"), RouterConsole::Reaction::None);
    EXPECT_TRUE(
        endsWith("Router#conf tremble\r\n            ^\r\n"
                 "% Invalid input detected at '^' marker.\r\n\r\nRouter#"));
    EXPECT_EQ(type(""), RouterConsole::Reaction::None);
    EXPECT_TRUE(endsWith("Router#\r\nRouter#"));
    // "en" moved the track from step 1 to step 2, and none of the refused lines moved it further.
    EXPECT_EQ(terminal.mySteps, 2);
    EXPECT_EQ(console.currentLine(), "");
    // A line the router reads that is not the step's command is the track's own answer.
    EXPECT_EQ(type("copy running-config startup-config"), RouterConsole::Reaction::CommandNotFound);
    EXPECT_EQ(console.currentLine(), "copy running-config startup-config");
}

// "?" reprints the line without the question mark and then lists the next words. "host?" lists the
// completions instead, padded as the router prints them. History keeps lines as entered:
// "configure t" stays as typed after Tab. Up stops at the oldest line, and Down past the newest
// gives an empty line.
TEST_F(RouterConsoleMatchingTest, TabQuestionMarkAndHistoryWorkAsOnARouter) {
    type("en");
    type("conf", false);
    key(ConsoleKey::Kind::Tab);
    EXPECT_EQ(console.currentLine(), "configure ");
    type("?", false);
    EXPECT_TRUE(
        endsWith("Router#configure ?\r\n  terminal\r\n  memory\r\n  network\r\n\r\n"
                 "Router#configure "));
    type("t");
    // Step 3 is reached, so "configure t" was accepted through router matching.
    EXPECT_EQ(terminal.mySteps, 3);
    type("host", false);
    type("?", false);
    EXPECT_TRUE(endsWith("Router(config)#host?\r\nhostname  \r\n\r\nRouter(config)#host"));
    key(ConsoleKey::Kind::Up);
    EXPECT_EQ(console.currentLine(), "configure t");
    EXPECT_TRUE(endsWith("Router(config)#configure t"));
    key(ConsoleKey::Kind::Up);
    EXPECT_EQ(console.currentLine(), "en");
    key(ConsoleKey::Kind::Up);
    EXPECT_EQ(console.currentLine(), "en");
    key(ConsoleKey::Kind::Down);
    key(ConsoleKey::Kind::Down);
    EXPECT_EQ(console.currentLine(), "");
    EXPECT_TRUE(endsWith("Router(config)#"));
    // The upper-case keyword is accepted and ends the track.
    EXPECT_EQ(type("HOSTNAME R1"), RouterConsole::Reaction::TrackComplete);
    EXPECT_TRUE(terminal.CorrectAnswer);
}

// CorrectAnswer follows the latest line. A refused line typed after the track was finished turns
// it back to false.
TEST_F(RouterConsoleMatchingTest, ARefusedLastLineStillCountsAsWrong) {
    type("en");
    type("conf t");
    type("hostname R1");
    ASSERT_TRUE(terminal.CorrectAnswer);
    // The completed line stays in the box; the candidate rubs it out and tries again.
    for (size_t k = 0; k < std::string_view("hostname R1").size(); ++k) {
        key(ConsoleKey::Kind::Backspace);
    }
    type("hostn");
    EXPECT_TRUE(endsWith("% Incomplete command.\r\n\r\nRouter(config)#"));
    EXPECT_FALSE(terminal.CorrectAnswer);
}

}  // namespace
}  // namespace quarnell
