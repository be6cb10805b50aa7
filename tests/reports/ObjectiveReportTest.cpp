/*
 * Checks ObjectiveReport, which is built from (name, total marks, marks earned) entries plus the
 * overall maximum, the overall score and a pass percentage. rows() gives text columns 1 to 5:
 * objective, earned, total, percent and result. scoreLabels() and summary() repeat the overall
 * score, and clickHeader() re-sorts the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ObjectiveReport.h"

namespace quarnell {
namespace {

constexpr FixedPercent kSeventy{700000};

// An objective passes only above one third: 1 of 3 (33) fails while 2 of 3 (67) passes. 1 of 8
// shows 12, and an objective with no marks at all shows 0 and fails.
TEST(ObjectiveReportTest, RowsShowPercentAndPassAboveOneThird) {
    const ObjectiveReport report({{"Routing", 3, 3},
                                  {"Switching", 3, 1},
                                  {"Security", 3, 2},
                                  {"WAN", 10, 5},
                                  {"Empty", 0, 0},
                                  {"Odd", 8, 1}},
                                 24, 12, kSeventy);
    struct Expected {
        std::string percent;
        std::string result;
    };
    const Expected expected[] = {{"100", "Pass"}, {"33", "Fail"}, {"67", "Pass"},
                                 {"50", "Pass"},  {"0", "Fail"},  {"12", "Fail"}};
    const std::vector<ObjectiveRow> rows = report.rows();
    ASSERT_EQ(rows.size(), 6u);
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].columnText(4), expected[k].percent) << rows[k].objective;
        EXPECT_EQ(rows[k].columnText(5), expected[k].result) << rows[k].objective;
    }
    EXPECT_EQ(rows[1].columnText(1), "Switching");
    EXPECT_EQ(rows[1].columnText(2), "1");
    EXPECT_EQ(rows[1].columnText(3), "3");
}

TEST(ObjectiveReportTest, SummaryRepeatsTheOverallScore) {
    // 70 % of 33 is 23.1, shown as a passing score of 24, so a score of 23 fails. With no
    // objectives there are no rows.
    const ObjectiveReport report({}, 33, 23, kSeventy);
    EXPECT_EQ(report.scoreLabels(),
              (std::array<std::string, 3>{"Maximum Score : 33", "Passing Score : 24",
                                          "Your Score : 23"}));
    EXPECT_EQ(report.summary().resultText(), "Result: Fail");
    EXPECT_TRUE(report.rows().empty());
}

// Marks and percentages sort as numbers: 100 % above 50 % and 33 %, 10 marks after 3.
TEST(ObjectiveReportTest, EveryHeaderClickReversesTheOrderAndNumbersSortAsNumbers) {
    // A is 1/3 (33 %), B 3/3 (100 %), C 5/10 (50 %).
    ObjectiveReport report({{"A", 3, 1}, {"B", 3, 3}, {"C", 10, 5}}, 16, 9, kSeventy);
    const auto order = [&] {
        std::string names;
        for (const ObjectiveRow& row : report.rows()) names += row.objective;
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    report.clickHeader(4);  // descending: 100, 50, 33
    EXPECT_EQ(order(), "BCA");
    report.clickHeader(4);  // ascending
    EXPECT_EQ(order(), "ACB");
    // The direction flips on every click, whatever the column, so after ascending percent the
    // first click on names sorts them descending.
    report.clickHeader(1);
    EXPECT_EQ(order(), "CBA");
    // A and B tie at 3 and come out A first, not in the B-before-A order of the previous sort.
    report.clickHeader(3);  // ascending totals: 3, 3, 10
    EXPECT_EQ(order(), "ABC");
}

}  // namespace
}  // namespace quarnell
