/*
 * Exercises clsSimulation, the simulation question built from an item's XML. initializeQuestion
 * reads the item's attributes, texts, six hosts, routers and console track, and an item missing
 * any required part leaves the whole question empty. The fixture loads the shared item and can
 * feed the full track to myTerminal. getXML then scores from the terminal's CorrectAnswer alone
 * and writes a Your_Answer fragment with one Response per host. setCurrentXml followed by show
 * restores hosts from a saved fragment by position. Reset clears the candidate's work but keeps
 * marks and attempts, and getAns with correctAnswerText turns the track into the model answer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "SimulationItem.h"
#include "content/AppState.h"
#include "simulation/AnswerStep.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsSimulation.h"
#include "util/XmlText.h"

namespace quarnell {
namespace {

class SimulationFixture : public ::testing::Test {
  protected:
    // EXPECT rather than ASSERT, since a constructor cannot return early: a failed load is
    // reported, and the test then goes on against an empty question.
    SimulationFixture() { EXPECT_TRUE(question.initializeQuestion(test::simulationItem())); }

    // Types the whole track into the console, as the candidate would.
    void completeTrack() {
        // Lines go straight to the terminal's validator in track order, without a console in
        // between.
        for (std::string line : {"enable", "configure terminal", "hostname R1"}) {
            question.myTerminal.ValidateData(line);
        }
        ASSERT_TRUE(question.myTerminal.CorrectAnswer);
    }

    // getActiveHost returns null for unknown names. The failure is reported, but the dereference
    // follows, so only names present in the item may be passed.
    clsCCNAHost& host(std::string_view name) {
        clsCCNAHost* found = question.getActiveHost(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    AppState app{AppFolder("/nonexistent")};
    // question is built from app, which is declared first so it exists by then.
    clsSimulation question{app};
};

// The Response element of a host the candidate never touched.
std::string untouched(int number) {
    // An untouched host has an empty CDATA terminal and empty address elements, and each Response
    // ends with "\r\n".
    return "<Response name=\"Host_" + std::to_string(number) +
           "\"><Terminal><![CDATA[]]></Terminal><IPaddress></IPaddress><Subnetmask></Subnetmask>"
           "<Defaultgateway></Defaultgateway></Response>\r\n";
}

// The topic's ampersand is escaped as it would be in XML, and a space stands before the closing
// ">" of the root tag.
const std::string kHead =
    "<Your_Answer QID=\"41\" ><QSetting><topic>Routing &amp; Switching</topic><level>2</level>"
    "<Qtype>CCNA Network</Qtype></QSetting>";

TEST_F(SimulationFixture, ReadsTheScenario) {
    EXPECT_EQ(question.qid(), "41");
    EXPECT_EQ(question.topic, "Routing & Switching");
    EXPECT_EQ(question.level, "2");
    EXPECT_EQ(question.qqtype, "CCNA Network");
    EXPECT_EQ(question.getMaxMarks(), 3);  // the sixth attribute, "points"
    EXPECT_EQ(question.myTask, "Name the router R1.");
    // The leading space in the directions is kept as read.
    EXPECT_EQ(question.myDirections, " Use the console of Host_1.");
    EXPECT_EQ(question.myInstructions, "#Click a host#");
    // The item holds a Situation text, yet mySituation is expected to stay empty.
    EXPECT_EQ(question.mySituation, "");
    EXPECT_EQ(question.myExplanation, "hostname sets the name.");
    EXPECT_EQ(question.getImage(), "sim41.gif");
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
    // The starting prompt comes from the first step's PromptBegin.
    EXPECT_EQ(question.myTerminal.CommandPrompt, "Router>");

    ASSERT_EQ(question.routers().size(), 3u);
    EXPECT_EQ(question.routers()[2].RouterName, "Router_3");
    ASSERT_EQ(question.hosts().size(), 6u);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(question.hosts()[k - 1].HostName, "Host_" + std::to_string(k));

    const clsCCNAHost& second = host("Host_2");
    EXPECT_EQ(second.IPAddress, "10.0.2.2");
    EXPECT_EQ(second.SubnetMask, "255.255.255.0");
    EXPECT_EQ(second.DefaultGateway, "10.0.2.1");
    EXPECT_EQ(second.TerminalPrompt, test::kBanner);
    // isTerminalActive needs both the enable and valid flags. Host_3 and Host_4 each lack one of
    // them.
    EXPECT_TRUE(second.isTerminalActive());
    EXPECT_EQ(second.myIPAddress, "");
    EXPECT_FALSE(second.myConfigChanged);
    // Host_3's terminal is disabled: no banner is read. Host_4's is enabled but not valid.
    EXPECT_EQ(host("Host_3").TerminalPrompt, "");
    EXPECT_FALSE(host("Host_3").isTerminalActive());
    EXPECT_EQ(host("Host_4").TerminalPrompt, test::kBanner);
    EXPECT_FALSE(host("Host_4").isTerminalActive());
}

// Lookup compares names exactly, case included, and looks only among hosts. A match returns the
// address of the element in hosts().
TEST_F(SimulationFixture, FindsHostsByTheirExactName) {
    EXPECT_EQ(question.getActiveHost("Host_6"), &question.hosts()[5]);
    EXPECT_EQ(question.getActiveHost("host_6"), nullptr);
    EXPECT_EQ(question.getActiveHost(""), nullptr);
    EXPECT_EQ(question.getActiveHost("Router_1"), nullptr);
}

TEST_F(SimulationFixture, TheQuestionTextIsTaskThenDirections) {
    EXPECT_EQ(question.show(), clsQuestion::Shown::Ok);
    // The text has a single space between the task and the directions.
    EXPECT_EQ(question.myQuestion(), "Name the router R1. Use the console of Host_1.");
}

// Renaming the attribute shows the marks are read from the sixth attribute by position, whatever
// its name. The spaces around " 7 " do not stop it from reading as 7.
TEST_F(SimulationFixture, SectionsLeftOutLeaveTheirTextsEmpty) {
    std::string item = test::simulationItem();
    item = replaceAll(item, "<Tasks><mattext>Name the router R1.</mattext></Tasks>", "");
    item = replaceAll(item, "<Instructions><mattext>#Click a host#</mattext></Instructions>", "");
    item = replaceAll(item, "<mattext>hostname sets the name.</mattext>", "");
    item = replaceAll(item, "points=\"3\"", "anything=\" 7 \"");
    ASSERT_TRUE(question.initializeQuestion(item));
    EXPECT_EQ(question.myTask, "");
    EXPECT_EQ(question.myInstructions, "");
    EXPECT_EQ(question.myExplanation, "");
    EXPECT_EQ(question.getImage(), "sim41.gif");
    EXPECT_EQ(question.getMaxMarks(), 7);
}

// Each case breaks one required part of the item. The question is then left with no hosts,
// routers, image, marks or track, yet Reset, show and getXML still work and write an empty
// fragment scored wrong.
TEST(Simulation, AnItemItCannotUseLeavesTheQuestionEmpty) {
    const std::string lastHostTerminal =
        "<Terminal valid=\"false\" enable=\"true\">" + std::string(test::kBanner) + "</Terminal>";
    struct Case {
        std::string_view name;
        std::string from;
        std::string to;
    };
    // For example, 40000 is above the int16 maximum of 32767, and deleting " points=\"3\"" leaves
    // only five attributes.
    const Case cases[] = {
        {"not well-formed", "</presentation></item>", "</presentation>"},
        {"not an item", "item", "question"},
        {"a host missing", "name=\"Host_5\"", "name=\"Host_7\""},
        {"a terminal missing", lastHostTerminal, ""},
        {"a property missing", "type=\"Default gateway\" value=\"10.0.6.1\"", "type=\"Gateway\""},
        {"no answer picture", " image=\"sim41.gif\"", ""},
        {"fewer than six attributes", " points=\"3\"", ""},
        {"marks not a number", "points=\"3\"", "points=\"three\""},
        {"marks beyond 16 bits", "points=\"3\"", "points=\"40000\""},
        {"marks not whole", "points=\"3\"", "points=\"3.5\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string item = replaceAll(test::simulationItem(), c.from, c.to);
        // This guards against a from text that is missing from the item. Such a case would
        // otherwise test the valid item.
        ASSERT_NE(item, test::simulationItem());
        // Each case gets a fresh question, so nothing carries over from the previous case.
        AppState app{AppFolder("/nonexistent")};
        clsSimulation question(app);
        EXPECT_FALSE(question.initializeQuestion(item));
        EXPECT_TRUE(question.hosts().empty());
        EXPECT_TRUE(question.routers().empty());
        EXPECT_EQ(question.getActiveHost("Host_1"), nullptr);
        EXPECT_EQ(question.getImage(), "");
        EXPECT_EQ(question.getMaxMarks(), 0);
        EXPECT_EQ(question.myTerminal.stepCount(), 0);
        EXPECT_TRUE(question.getAns().empty());
        question.Reset();
        EXPECT_EQ(question.show(), clsQuestion::Shown::Ok);
        EXPECT_EQ(question.getXML(),
                  "<Your_Answer QID=\"\" ><QSetting><topic></topic><level></level><Qtype></Qtype>"
                  "</QSetting><maxMarks>0</maxMarks><myMarks>0</myMarks><Attempts>0</Attempts>"
                  "<isAttempted>wrong</isAttempted><Responses></Responses></Your_Answer>");
    }
}

// After only the first step, getXML scores both states Wrong. Attempts stays 0 because
// countAttempt was never called.
TEST_F(SimulationFixture, ATrackNotFinishedScoresWrong) {
    std::string line = "enable";
    question.myTerminal.ValidateData(line);
    const std::string fragment = question.getXML();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Wrong);
    EXPECT_EQ(question.isCorrect, AnswerState::Wrong);
    EXPECT_NE(fragment.find("<myMarks>0</myMarks><Attempts>0</Attempts>"
                            "<isAttempted>wrong</isAttempted>"),
              std::string::npos);
}

// Marks depend on the track alone, so a nonsense address on Host_1 does not lower them. getXML is
// called for its scoring.
TEST_F(SimulationFixture, AFinishedTrackScoresFullMarksWhateverTheHostsHold) {
    completeTrack();
    host("Host_1").confirmIPConfiguration({"not an address", "", ""});
    question.getXML();
    EXPECT_EQ(question.getMyMarks(), 3);
    EXPECT_EQ(question.isAttempted, AnswerState::Correct);
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

// A wrong line after the finished track clears CorrectAnswer, so the score drops back to 0.
TEST_F(SimulationFixture, AWrongLineAfterTheFinishedTrackScoresWrong) {
    completeTrack();
    std::string line = "hostname R2";
    question.myTerminal.ValidateData(line);
    question.getXML();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isCorrect, AnswerState::Wrong);
}

// Terminal text goes into CDATA, and entered values are stored with spaces trimmed. Hosts appear
// in item order. Two countAttempt calls give Attempts 2. EraseForm leaves the fragment in
// currentXML.
TEST_F(SimulationFixture, WritesTheResponseFragment) {
    completeTrack();
    host("Host_1").myTerminalState = "Router>enable\r\nRouter#";
    host("Host_2").confirmIPConfiguration({" 192.168.1.5 ", "255.255.255.0 ", "192.168.1.1"});
    question.countAttempt();
    question.countAttempt();
    question.EraseForm();

    const std::string expected =
        kHead +
        "<maxMarks>3</maxMarks><myMarks>3</myMarks><Attempts>2</Attempts>"
        "<isAttempted>correct</isAttempted><Responses>"
        "<Response name=\"Host_1\"><Terminal><![CDATA[Router>enable\r\nRouter#]]></Terminal>"
        "<IPaddress></IPaddress><Subnetmask></Subnetmask><Defaultgateway></Defaultgateway>"
        "</Response>\r\n"
        "<Response name=\"Host_2\"><Terminal><![CDATA[]]></Terminal>"
        "<IPaddress>192.168.1.5</IPaddress><Subnetmask>255.255.255.0</Subnetmask>"
        "<Defaultgateway>192.168.1.1</Defaultgateway></Response>\r\n" +
        untouched(3) + untouched(4) + untouched(5) + untouched(6) + "</Responses></Your_Answer>";
    EXPECT_EQ(question.currentXML, expected);
    EXPECT_EQ(question.getFinalResponse(), expected);
}

// "]]>" inside the terminal text is split across two CDATA sections: the first ends after "]]" and
// the second starts with ">". The address is escaped as entities. Both read back unchanged after
// setCurrentXml and show.
TEST_F(SimulationFixture, CandidateTextThatWouldBreakTheFragmentReadsBackUnchanged) {
    host("Host_1").myTerminalState = "Router>a]]>b";
    host("Host_1").confirmIPConfiguration({"10.0.0.1 <&>", "", ""});
    const std::string fragment = question.getXML();
    EXPECT_NE(fragment.find("<![CDATA[Router>a]]]]><![CDATA[>b]]>"), std::string::npos);
    EXPECT_NE(fragment.find("<IPaddress>10.0.0.1 &lt;&amp;&gt;</IPaddress>"), std::string::npos);

    AppState app2{AppFolder("/nonexistent")};
    clsSimulation restored(app2);
    ASSERT_TRUE(restored.initializeQuestion(test::simulationItem()));
    restored.setCurrentXml(fragment);
    ASSERT_EQ(restored.show(), clsQuestion::Shown::Ok);
    EXPECT_EQ(restored.hosts()[0].myTerminalState, "Router>a]]>b");
    EXPECT_EQ(restored.hosts()[0].myIPAddress, "10.0.0.1 <&>");
}

// Host_5 gets only a subnet mask. After restore its mask is back, but myConfigChanged stays false.
TEST_F(SimulationFixture, RestoresTheHostsFromTheSavedResponse) {
    host("Host_2").myTerminalState = "Router>enable\r\nRouter#";
    host("Host_2").confirmIPConfiguration({"192.168.1.5", "255.255.255.0", "192.168.1.1"});
    host("Host_5").confirmIPConfiguration({"", "255.0.0.0", ""});
    const std::string fragment = question.getXML();

    AppState app2{AppFolder("/nonexistent")};
    clsSimulation restored(app2);
    ASSERT_TRUE(restored.initializeQuestion(test::simulationItem()));
    restored.setCurrentXml(fragment);
    ASSERT_EQ(restored.show(), clsQuestion::Shown::Ok);
    const clsCCNAHost& second = restored.hosts()[1];
    EXPECT_EQ(second.myIPAddress, "192.168.1.5");
    EXPECT_EQ(second.mySubnetMask, "255.255.255.0");
    EXPECT_EQ(second.myDefaultGateway, "192.168.1.1");
    EXPECT_TRUE(second.myConfigChanged);
    // The saved text reads back with bare line feeds; the console shows full line breaks again.
    EXPECT_EQ(second.myTerminalState, "Router>enable\nRouter#");
    // Opening the console on the restored host turns each bare "\n" back into "\r\n".
    RouterConsole console(restored.myTerminal);
    console.open(second, false);
    EXPECT_EQ(console.text(), "Router>enable\r\nRouter#");
    // A host is changed only when it has an IP address.
    EXPECT_EQ(restored.hosts()[4].mySubnetMask, "255.0.0.0");
    EXPECT_FALSE(restored.hosts()[4].myConfigChanged);
}

// Responses are applied in document order to hosts by index, and their name attributes are
// ignored. Missing elements become empty, and hosts beyond the last response keep what they held.
TEST_F(SimulationFixture, RestoresHostsByPositionNotByName) {
    question.setCurrentXml(
        "<Your_Answer QID=\"41\" ><Responses>"
        "<Response name=\"Host_6\"><Terminal><![CDATA[six]]></Terminal><IPaddress>6.6.6.6"
        "</IPaddress></Response>"
        "<Response name=\"Host_1\"><IPaddress>1.1.1.1</IPaddress></Response>"
        "</Responses></Your_Answer>");
    // Set directly, bypassing confirmIPConfiguration, to show that show leaves this host alone.
    host("Host_3").myIPAddress = "kept";
    ASSERT_EQ(question.show(), clsQuestion::Shown::Ok);
    EXPECT_EQ(question.hosts()[0].myTerminalState, "six");
    EXPECT_EQ(question.hosts()[0].myIPAddress, "6.6.6.6");
    EXPECT_EQ(question.hosts()[0].mySubnetMask, "");
    EXPECT_EQ(question.hosts()[1].myIPAddress, "1.1.1.1");
    EXPECT_EQ(question.hosts()[2].myIPAddress, "kept");  // no third response
    EXPECT_EQ(question.hosts()[5].myIPAddress, "");
}

// Eight responses are given, but only the first six are applied, so host 6 gets "6".
TEST_F(SimulationFixture, ResponsesBeyondTheSixHostsAreIgnored) {
    std::string responses;
    for (int k = 1; k <= 8; ++k) {
        responses += "<Response><IPaddress>" + std::to_string(k) + "</IPaddress></Response>";
    }
    question.setCurrentXml("<Your_Answer><Responses>" + responses + "</Responses></Your_Answer>");
    ASSERT_TRUE(question.CreateResponse());
    EXPECT_EQ(question.hosts()[5].myIPAddress, "6");
}

// An unterminated fragment makes show report SavedAnswerUnreadable. Every host keeps its values
// and its changed flag.
TEST_F(SimulationFixture, AnUnreadableSavedResponseKeepsTheHosts) {
    host("Host_1").confirmIPConfiguration({"10.1.1.1", "", ""});
    question.setCurrentXml("<Your_Answer><Responses>");
    EXPECT_EQ(question.show(), clsQuestion::Shown::SavedAnswerUnreadable);
    EXPECT_EQ(question.hosts()[0].myIPAddress, "10.1.1.1");
    EXPECT_TRUE(question.hosts()[0].myConfigChanged);
}

// Reset clears currentXML, every host, and the terminal back to step 1 and "Router>". Marks,
// attempt state and the attempt count are kept.
TEST_F(SimulationFixture, ResetClearsTheWorkButKeepsTheScore) {
    completeTrack();
    host("Host_1").myTerminalState = "Router#";
    host("Host_1").confirmIPConfiguration({"10.1.1.1", "255.0.0.0", "10.1.1.254"});
    question.countAttempt();
    question.EraseForm();

    question.Reset();
    EXPECT_EQ(question.currentXML, "");
    for (const clsCCNAHost& h : question.hosts()) {
        EXPECT_EQ(h.myTerminalState, "");
        EXPECT_EQ(h.myIPAddress, "");
        EXPECT_EQ(h.mySubnetMask, "");
        EXPECT_EQ(h.myDefaultGateway, "");
        EXPECT_FALSE(h.myConfigChanged);
    }
    EXPECT_EQ(question.myTerminal.mySteps, 1);
    EXPECT_EQ(question.myTerminal.CommandPrompt, "Router>");
    EXPECT_EQ(question.getMyMarks(), 3);
    EXPECT_EQ(question.isAttempted, AnswerState::Correct);
    EXPECT_EQ(question.myAttempts, 1);
    // The empty response carries the last scored state; the finished track still scores.
    EXPECT_NE(question.getFinalResponse().find("<Responses></Responses><maxMarks>3</maxMarks>"
                                               "<myMarks>3</myMarks><isAttempted>correct"),
              std::string::npos);
    question.getXML();
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

// shownIPConfiguration gives the item's values until the candidate confirms new ones, and Reset
// brings the item's values back. Only spaces are trimmed, so the tab stays.
TEST_F(SimulationFixture, TheIPConfigurationShowsConfirmedValuesUntilReset) {
    clsCCNAHost& first = host("Host_1");
    EXPECT_EQ(first.shownIPConfiguration().ipAddress, "10.0.1.2");
    first.confirmIPConfiguration({"  10.9.9.9 ", " 255.255.0.0", "\t10.9.9.1"});
    const IPConfiguration shown = first.shownIPConfiguration();
    EXPECT_EQ(shown.ipAddress, "10.9.9.9");
    EXPECT_EQ(shown.subnetMask, "255.255.0.0");
    EXPECT_EQ(shown.defaultGateway, "\t10.9.9.1");  // only spaces are trimmed
    EXPECT_TRUE(first.myConfigChanged);
    question.Reset();
    EXPECT_EQ(first.shownIPConfiguration().defaultGateway, "10.0.1.1");
}

// Confirming empty boxes still marks the host changed and shows empty values, not the item's.
// Restoring a saved response with no address does not mark it changed.
TEST_F(SimulationFixture, EmptyIPBoxesStillMarkTheHostChanged) {
    clsCCNAHost& first = host("Host_1");
    first.confirmIPConfiguration({"", "", ""});
    EXPECT_TRUE(first.myConfigChanged);
    EXPECT_EQ(first.shownIPConfiguration().ipAddress, "");
}

// countAttempt stops at 32767 rather than wrapping to a negative count.
TEST_F(SimulationFixture, AttemptsStopAtTheSixteenBitMaximum) {
    question.myAttempts = std::numeric_limits<int16_t>::max() - 1;
    question.countAttempt();
    question.countAttempt();
    EXPECT_EQ(question.myAttempts, std::numeric_limits<int16_t>::max());
}

// In the answer text, each step gives "prompt+command". A "|" in the message starts a new line, a
// leading "^" becomes a tab, and an empty message adds no line.
TEST_F(SimulationFixture, TheCorrectAnswerListsTheTrack) {
    const std::vector<AnswerStep> steps = question.getAns();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].prompt, "Router>");
    EXPECT_EQ(steps[0].command, "enable");
    EXPECT_EQ(steps[0].message, "");
    EXPECT_EQ(steps[1].message, "Enter configuration commands, one per line.|End with CNTL/Z.");
    EXPECT_EQ(correctAnswerText(steps),
              "Router>enable\r\n"
              "Router#configure terminal\r\nEnter configuration commands, one per line.\r\n"
              "End with CNTL/Z.\r\n"
              "Router(config)#hostname R1\r\n\tR1 named\r\n");
}

// Each run of four spaces is removed, so "a    b        c   d" becomes "abc   d": eight spaces are
// two runs, and three are kept.
TEST(Simulation, CorrectAnswerTextDropsRunsOfFourSpaces) {
    EXPECT_EQ(correctAnswerText({{"R#", "show run", "a    b        c   d"}}),
              "R#show run\r\nabc   d\r\n");
    EXPECT_EQ(correctAnswerText({}), "");
}

// Nesting the track one level deeper still gives the console its three steps, but getAns reads
// only tracks that are direct children of presentation, so it finds none.
TEST(Simulation, TheCorrectAnswerReadsOnlyTracksRightBelowThePresentation) {
    std::string item = test::simulationItem();
    item = replaceAll(item, "<SupportedCommands>", "<Deep><SupportedCommands>");
    item = replaceAll(item, "</SupportedCommands>", "</SupportedCommands></Deep>");
    AppState app{AppFolder("/nonexistent")};
    clsSimulation question(app);
    ASSERT_TRUE(question.initializeQuestion(item));
    EXPECT_EQ(question.myTerminal.stepCount(), 3);  // the console finds it at any depth
    EXPECT_TRUE(question.getAns().empty());
}

}  // namespace
}  // namespace quarnell
