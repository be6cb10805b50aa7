/*
 * Checks the custom-exam pool, built from a question bank and a store of saved answers, and the
 * form helpers that check the candidate's entries. The pool gathers the items of every
 * "PracticeTest" assessment into one assessment. It tags each item as attempted when a saved
 * answer names its ident, and splits the items into cells of objective and level with available
 * counts. Building a custom exam moves the first wanted items of each cell out of the pool into a
 * new document, so the pool shrinks with every build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/CustomExamForm.h"
#include "testing/CustomExamPool.h"
#include "testing/DigitEntry.h"

namespace quarnell {
namespace {

// Two practice exams and a trial exam. Objectives A and B at all three levels; "a" differs from
// A only in letter case.
constexpr std::string_view kQuestionBank = R"(<MainQuestionBank><questestinterop>
  <assessment title="Trial Test">
    <item ident="90" topic="A" level="Expert"/>
  </assessment>
  <assessment title="PracticeTest">
    <objectives><material><mattext>Objectives</mattext></material></objectives>
    <outcomes_processing><outcomes/></outcomes_processing>
    <assessfeedback ident="Weak"/>
    <assessfeedback ident="Close"/>
    <assessfeedback ident="Pass"/>
    <item ident="1" topic="A" level="Beginner"/>
    <item ident="2" topic="A" level="Expert"/>
    <item ident="3" topic="B" level="Intermediate"/>
    <item ident="4" topic="A" level="Expert"/>
  </assessment>
  <assessment title="PracticeTest">
    <outcomes_processing><outcomes/></outcomes_processing>
    <item ident="5" topic="B" level="Beginner"/>
    <item ident="6" topic="A" level="Expert"/>
    <item ident="7" topic="a" level="Intermediate"/>
    <item ident="8" topic="B" level="Expert"/>
    <item ident="9" topic="B" level="Beginner"/>
  </assessment>
</questestinterop></MainQuestionBank>)";

// Item 2 answered in a practice test and item 8 in a diagnostic test both count as attempted. "05"
// does not match item 5's ident.
constexpr std::string_view kReportStore = R"(<FinalTestResponse>
  <TestResponse Type="Practice Test 1"><Your_Answer QID="2" /><Your_Answer QID="05" /></TestResponse>
  <TestResponse Type="Diagnostic Test"><Your_Answer QID="8" /></TestResponse>
</FinalTestResponse>)";

class CustomExamPoolTest : public ::testing::Test {
  protected:
    CustomExamPoolTest() {
        // Each test gets freshly loaded documents. load_string reads up to the null terminator of
        // the literal behind each view.
        EXPECT_TRUE(bank.load_string(kQuestionBank.data()));
        EXPECT_TRUE(store.load_string(kReportStore.data()));
    }

    // The index of the cell for an objective and level.
    static size_t cellOf(const CustomExamPool& pool, std::string_view objective,
                         std::string_view level) {
        for (size_t k = 0; k < pool.cells().size(); ++k) {
            if (pool.cells()[k].objective == objective && pool.cells()[k].level == level) return k;
        }
        // Reports the missing cell but returns 0, so the calling test can go on.
        ADD_FAILURE() << objective << " " << level;
        return 0;
    }

    pugi::xml_document bank;
    pugi::xml_document store;
};

std::vector<std::string> identsOf(pugi::xml_node container) {
    std::vector<std::string> idents;
    for (const pugi::xml_node item : container.children("item")) {
        idents.emplace_back(item.attribute("ident").value());
    }
    return idents;
}

TEST_F(CustomExamPoolTest, PoolHoldsEveryPracticeItemWithItsAttemptedTag) {
    const CustomExamPool pool(bank, store);
    const pugi::xml_node root = pool.pool().child("assessment");
    EXPECT_EQ(identsOf(root),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    std::string attempted;
    for (const pugi::xml_node item : root.children("item")) {
        attempted +=
            item.child("attempted").attribute("value").value() == std::string("true") ? 'y' : 'n';
    }
    // Only items 2 and 8 are attempted. Trial item 90 is not in the pool at all.
    EXPECT_EQ(attempted, "nynnnnnyn");
    // All three feedback nodes of the first practice assessment are carried into the pool.
    EXPECT_EQ(std::distance(root.children("assessfeedback").begin(),
                            root.children("assessfeedback").end()),
              3);
}

TEST_F(CustomExamPoolTest, ObjectivesAndLevelsAreListedOnce) {
    const CustomExamPool pool(bank, store);
    EXPECT_EQ(pool.objectives(), (std::vector<std::string>{"A", "B"}));
    // The three fixed levels come first in this order, whatever order the items use.
    EXPECT_EQ(pool.levels(), (std::vector<std::string>{"Expert", "Intermediate", "Beginner"}));
}

TEST_F(CustomExamPoolTest, CellsRunLevelByLevelWithTheirAvailableCounts) {
    const CustomExamPool pool(bank, store);
    std::vector<std::string> tags;
    for (const PoolCell& cell : pool.cells()) tags.push_back(cell.tag());
    // Cells run level by level, with objectives in order within each level. A Expert counts items
    // 2, 4 and 6 but not Trial item 90. A Intermediate is 0 because item 7's "a" is not counted
    // under A.
    EXPECT_EQ(tags, (std::vector<std::string>{"A;Expert:3", "B;Expert:1", "A;Intermediate:0",
                                              "B;Intermediate:1", "A;Beginner:1", "B;Beginner:2"}));
}

TEST_F(CustomExamPoolTest, UnusualLevelsFollowTheThreeFixedOnes) {
    pugi::xml_document odd;
    ASSERT_TRUE(odd.load_string(R"(<MainQuestionBank><questestinterop>
      <assessment title="PracticeTest">
        <item ident="1" topic="A" level="Advanced"/>
        <item ident="2" topic="A" level="Beginner"/>
        <item ident="3" topic="A" level="beginner"/>
      </assessment></questestinterop></MainQuestionBank>)"));
    const CustomExamPool pool(odd, store);
    // Advanced comes after the fixed three, and "beginner" adds no level of its own.
    EXPECT_EQ(pool.levels(),
              (std::vector<std::string>{"Expert", "Intermediate", "Beginner", "Advanced"}));
}

TEST_F(CustomExamPoolTest, CustomExamTakesTheFirstItemsOfEachChosenCell) {
    CustomExamPool pool(bank, store);
    std::vector<int> wanted(pool.cells().size(), 0);
    // Only these two cells want items; every other cell wants none.
    wanted[cellOf(pool, "B", "Beginner")] = 1;
    wanted[cellOf(pool, "A", "Expert")] = 2;
    pugi::xml_document exam;
    const pugi::xml_node container = pool.createCustomXML(wanted, exam);

    // A Expert's first two items are 2 and 4, and B Beginner's first is 5, taken in cell order.
    EXPECT_EQ(identsOf(container), (std::vector<std::string>{"2", "4", "5"}));
    EXPECT_STREQ(container.name(), "qticomment");
    EXPECT_STREQ(container.parent().attribute("title").value(), "Cutomized Test");
    EXPECT_STREQ(container.first_child().value(), "A Complex Assessment example.");
    EXPECT_STREQ(container.first_child().next_sibling().name(), "objectives");
    EXPECT_TRUE(container.child("outcomes_processing"));
    std::vector<std::string> feedback;
    for (const pugi::xml_node node : container.children("assessfeedback")) {
        feedback.emplace_back(node.attribute("ident").value());
    }
    // Only the first two feedback texts go into the custom exam.
    EXPECT_EQ(feedback, (std::vector<std::string>{"Weak", "Close"}));
    // The chosen items have left the pool, leaving six.
    EXPECT_EQ(identsOf(pool.pool().child("assessment")),
              (std::vector<std::string>{"1", "3", "6", "7", "8", "9"}));
}

TEST_F(CustomExamPoolTest, FewerFeedbackTextsDoNotStopTheBuilding) {
    pugi::xml_document small;
    ASSERT_TRUE(small.load_string(R"(<MainQuestionBank><questestinterop>
      <assessment title="PracticeTest"><assessfeedback ident="Only"/>
        <item ident="1" topic="A" level="Expert"/></assessment>
      </questestinterop></MainQuestionBank>)"));
    CustomExamPool pool(small, store);
    pugi::xml_document exam;
    // Wanting 5 from a cell holding 1 yields the one item. A lone feedback text still gives a
    // feedback node.
    const pugi::xml_node container = pool.createCustomXML({5}, exam);
    EXPECT_EQ(identsOf(container), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(container.child("assessfeedback"));
}

TEST_F(CustomExamPoolTest, NoPracticeExamsGiveAnEmptyGridOfFixedLevels) {
    pugi::xml_document none;
    CustomExamPool pool(none, store);
    EXPECT_TRUE(pool.objectives().empty());
    // The level list keeps its three fixed entries even when there are no items.
    EXPECT_EQ(pool.levels().size(), 3u);
    EXPECT_TRUE(pool.cells().empty());
    pugi::xml_document exam;
    EXPECT_TRUE(identsOf(pool.createCustomXML({}, exam)).empty());
}

TEST(CustomExamFormTest, EntryAboveTheAvailableCountIsRefused) {
    const PoolCell cell{"LAN Switching", "Expert", 3};
    // An entry of 5 exceeds the cell's 3, so the message names the objective, the maximum and the
    // level.
    EXPECT_EQ(custom_exam_form::maximumMessage(cell, "5"),
              "Objective \"LAN Switching\" has a maximum of 3 \"Expert\" level questions.\n\n"
              "Please see the status bar for more information.");
    // A very large entry is refused like any other above the maximum.
    EXPECT_TRUE(custom_exam_form::maximumMessage(cell, "99999"));
    // An entry equal to the maximum, or an empty entry, gives no message.
    EXPECT_FALSE(custom_exam_form::maximumMessage(cell, "3"));
    EXPECT_FALSE(custom_exam_form::maximumMessage(cell, ""));
    EXPECT_EQ(custom_exam_form::statusPanels(cell),
              (std::array<std::string, 3>{"Objective = LAN Switching", "Level = Expert",
                                          "Maximum Questions = 3"}));
}

TEST(CustomExamFormTest, TotalTimeAndOkChecks) {
    // Blank entries count as zero and surrounding spaces are ignored: 2 + 0 + 1 + 4 = 7.
    EXPECT_EQ(custom_exam_form::totalQuestions({"2", "", "1", " 4 "}), 7);
    EXPECT_EQ(custom_exam_form::totalQuestions({}), 0);
    EXPECT_EQ(custom_exam_form::minutes("90"), 90);
    // An empty time, or one of 40000, yields no minutes.
    EXPECT_FALSE(custom_exam_form::minutes(""));
    EXPECT_FALSE(custom_exam_form::minutes("40000"));
    struct OkCase {
        std::string total;
        std::string time;
        std::string_view refusal;
    };
    // An empty refusal means OK is accepted. The question total is checked before the time, so 0
    // and 0 gives kNoQuestions.
    const OkCase cases[] = {
        {"3", "60", ""},
        {"0", "60", custom_exam_form::kNoQuestions},
        {"", "60", custom_exam_form::kNoQuestions},
        {"3", "", custom_exam_form::kNoTime},
        {"3", "0", custom_exam_form::kNoTime},
        {"0", "0", custom_exam_form::kNoQuestions},
    };
    for (const OkCase& c : cases) {
        EXPECT_EQ(custom_exam_form::okRefusal(c.total, c.time), c.refusal)
            << c.total << "/" << c.time;
    }
    // Digits and backspace are accepted as keys; a decimal point is not.
    EXPECT_TRUE(custom_exam_form::acceptsKey('0'));
    EXPECT_TRUE(custom_exam_form::acceptsKey(kBackspace));
    EXPECT_FALSE(custom_exam_form::acceptsKey('.'));
}

}  // namespace
}  // namespace quarnell
