/*
 * Checks WeakTopics, built from a store of saved results and a question bank. Each answered QID
 * maps to its bank item's examtopic, or to the item's topic when it has none. Every bank topic is
 * then ranked by the share of marks earned over recent counted attempts, and drilledTopics() and
 * drillItems() pick practice items from the weakest topics seen.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "reports/WeakTopics.h"

namespace quarnell {
namespace {

using Names = std::vector<std::string>;

// Items 11, 12 of exam topic 1.1; 21, 22 of 1.2; 31 of the domain "Security" (no topic number);
// 41 of 2.1; the Trial exam's own item 11 of 1.1.
constexpr const char* kBank = R"(<MainQuestionBank><questestinterop>
  <assessment title="Trial Test"><item ident="11" examtopic="1.1" topic="Fundamentals"/></assessment>
  <assessment title="PracticeTest">
    <item ident="11" examtopic="1.1" topic="Fundamentals"/><item ident="12" examtopic="1.1" topic="Fundamentals"/>
    <item ident="21" examtopic="1.2" topic="Fundamentals"/><item ident="22" examtopic="1.2" topic="Fundamentals"/>
    <item ident="31" topic="Security"/><item ident="41" examtopic="2.1" topic="Access"/>
  </assessment></questestinterop></MainQuestionBank>)";

// One answer: its ident, then marks earned of one (state "correct" when earned, else "wrong").
struct Answer {
    const char* ident;
    int myMarks;
};

// marks is pasted into the opening tag as extra attributes, such as a Studied flag. Each answer is
// worth one mark, and its QSetting topic is ignored in favour of the bank's.
std::string result(const char* type, std::vector<Answer> answers, const char* marks = "") {
    std::string text = std::string("<TestResponse Type=\"") + type + "\"" + marks + ">";
    for (const Answer& answer : answers) {
        text += std::string("<Your_Answer QID=\"") + answer.ident +
                "\" ><QSetting><topic>Other</topic></QSetting><maxMarks>1</maxMarks><myMarks>" +
                std::to_string(answer.myMarks) + "</myMarks><isAttempted>" +
                (answer.myMarks ? "correct" : "wrong") + "</isAttempted></Your_Answer>";
    }
    return text + "<OverAll/></TestResponse>";
}

Names rankingOf(const WeakTopics& weak) {
    Names names;
    for (const TopicStanding& standing : weak.ranking()) {
        // A "?" marks a topic no counted answer touched, so expected rankings tell seen and unseen
        // apart.
        names.push_back(standing.topic + (standing.seen ? "" : "?"));
    }
    return names;
}

struct HistoryCase {
    const char* name;
    std::vector<std::string> results;
    Names ranking;  // weakest first; "?" after a topic not seen
};

// Seen topics rank before unseen ones. Equal shares go to the topic that lost more marks: in the
// third case 1.1 earns 2 of 4 and loses 2, while 1.2 earns 1 of 2 and loses 1, so 1.1 is weaker.
// Ties beyond that go by name.
TEST(WeakTopicsTest, RanksTopicsByShareOfMarksOverTheLastAttempts) {
    // Studied attempts and quizzes add nothing, so 2.1, answered only in the quiz, stays unseen.
    // In the last case the oldest of six attempts, holding the only Security answer, drops out,
    // leaving Security unseen.
    const HistoryCase cases[] = {
        {"nothing saved", {}, {"1.1?", "1.2?", "2.1?", "Security?"}},
        {"equal shares and equal losses go by name",
         {result("Practice Test 1", {{"11", 0}, {"21", 0}, {"31", 1}})},
         {"1.1", "1.2", "Security", "2.1?"}},
        {"an equal share with more marks lost is weaker",
         {result("Practice Test 1", {{"11", 1}, {"12", 0}, {"21", 0}}),
          result("Final Test", {{"11", 1}, {"12", 0}, {"21", 1}})},
         {"1.1", "1.2", "2.1?", "Security?"}},
        {"studied attempts and quizzes do not count",
         {result("Practice Test 1", {{"21", 0}}, " Studied=\"yes\""), result(" Quiz ", {{"41", 0}}),
          result("Practice Test 2", {{"21", 1}, {"11", 0}})},
         {"1.1", "1.2", "2.1?", "Security?"}},
        {"a retake counts for its exam and the Trial exam's own items keep their topics",
         {result("Retake of Trial Test", {{"11", 0}}), result("Practice Test 1", {{"31", 1}})},
         {"1.1", "Security", "1.2?", "2.1?"}},
        {"only the last five attempts count",
         {result("Practice Test 1", {{"31", 0}}), result("Practice Test 1", {{"11", 1}}),
          result("Practice Test 1", {{"11", 1}}), result("Practice Test 1", {{"11", 1}}),
          result("Practice Test 1", {{"11", 1}}), result("Practice Test 1", {{"21", 0}})},
         {"1.2", "1.1", "2.1?", "Security?"}},
    };
    pugi::xml_document bank;
    ASSERT_TRUE(bank.load_string(kBank));
    for (const HistoryCase& c : cases) {
        // Each case's results go into a fresh store, oldest first.
        std::string text = "<FinalTestResponse>";
        for (const std::string& stored : c.results) text += stored;
        pugi::xml_document store;
        ASSERT_TRUE(store.load_string((text + "</FinalTestResponse>").c_str())) << c.name;
        EXPECT_EQ(rankingOf(WeakTopics(store, bank)), c.ranking) << c.name;
    }
}

// The drill takes the weakest three topics seen: the items got wrong first, then those never
// answered, never a Trial item.
TEST(WeakTopicsTest, DrillPrefersWhatWasGotWrongThenWhatWasNeverSeen) {
    pugi::xml_document bank;
    ASSERT_TRUE(bank.load_string(kBank));
    pugi::xml_document store;
    const std::string text =
        "<FinalTestResponse>" +
        result("Practice Test 1", {{"22", 0}, {"12", 1}, {"31", 1}, {"41", 1}}) +
        result("Trial Test", {{"11", 0}}) + "</FinalTestResponse>";
    ASSERT_TRUE(store.load_string(text.c_str()));
    // 1.2 earns 0 of 1 and 1.1 earns 1 of 2 with the Trial answer counted. 2.1 and Security both
    // earn 1 of 1, and 2.1 wins that tie by name for third place.
    const WeakTopics weak(store, bank);
    EXPECT_EQ(weak.drilledTopics(), (Names{"1.2", "1.1", "2.1"}));
    Names drilled;
    for (const pugi::xml_node item : weak.drillItems(10)) {
        drilled.push_back(item.attribute("ident").value());
    }
    // Wrong answers come first in topic order: 22 of 1.2, then item 11 of 1.1. Then comes 21,
    // never answered. Items answered correctly, 12 and 41, are left out.
    EXPECT_EQ(drilled, (Names{"22", "11", "21"}));
    // The argument caps how many items are returned.
    EXPECT_EQ(weak.drillItems(1).size(), 1u);
}

}  // namespace
}  // namespace quarnell
