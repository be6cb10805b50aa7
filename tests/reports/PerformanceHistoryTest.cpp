/*
 * Checks PerformanceHistory, which reads each TestResponse of a parsed store into a HistoryRow. A
 * row holds the report number, exam type, counts, marks as earned/maximum and a verdict judged
 * against a pass percentage. rows() stays in saved order, clickHeader() changes only listOrder()
 * (positions into rows() in display order), and sortArrow() names the sorted column. Adding a
 * store again appends only results not already listed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/PerformanceHistory.h"

namespace quarnell {
namespace {

std::string stored(std::string_view type, std::string_view maxMarks, std::string_view myMarks) {
    // The OverAll attributes carry spaces around "=", which XML allows, so they must still read as
    // ordinary attributes.
    return "<TestResponse Type=\"" + std::string(type) + "\"><OverAll maxMarks=\"" +
           std::string(maxMarks) + "\" myMarks = \"" + std::string(myMarks) +
           "\" TotalQuestions = \"40\" TotalAttempted = \"38\" TotalCorrect = \"20\"/>"
           "<Remarks>Well done</Remarks></TestResponse>";
}

pugi::xml_document storeOf(const std::string& results) {
    pugi::xml_document store;
    const std::string text = "<FinalTestResponse>" + results + "</FinalTestResponse>";
    EXPECT_TRUE(store.load_string(text.c_str()));
    return store;
}

constexpr FixedPercent kSeventy{700000};

TEST(PerformanceHistoryTest, RowsListEverySavedResultOldestFirst) {
    PerformanceHistory history;
    history.addStoredResults(
        storeOf(stored("Practice Test 1", "33", "23") + stored(" Quiz ", "5", "1")), kSeventy);
    // "Practice Test 1" is listed as "Practice Exam 1", while " Quiz " keeps its spaces. Marks
    // read earned over maximum, and 23 of 33 meets the pass mark of 23.
    const auto& rows = history.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].reportNo, 1);
    EXPECT_EQ(rows[0].examType, "Practice Exam 1");
    EXPECT_EQ(rows[0].totalQuestions, "40");
    EXPECT_EQ(rows[0].attempted, "38");
    EXPECT_EQ(rows[0].correct, "20");
    EXPECT_EQ(rows[0].marks, "23/33");
    EXPECT_EQ(rows[0].verdict, Verdict::Pass);
    EXPECT_EQ(rows[1].examType, " Quiz ");
    EXPECT_EQ(rows[1].verdict, Verdict::Fail);
    // The key is "1;" followed by the saved result's XML, and resultOfKey() gives back that XML
    // part.
    EXPECT_TRUE(rows[1].key.starts_with("1;<TestResponse Type=\" Quiz \">")) << rows[1].key;
    EXPECT_EQ(PerformanceHistory::resultOfKey(rows[1].key), rows[1].key.substr(2));
}

std::vector<int> listedNumbers(const PerformanceHistory& history) {
    std::vector<int> numbers;
    // Each position indexes rows(), which keeps saved order, so the numbers show the listed order.
    for (const size_t position : history.listOrder()) {
        numbers.push_back(history.rows()[position].reportNo);
    }
    return numbers;
}

// Header clicks sort the list, numbers by value and marks by their share, while the rows stay in
// the order they were saved (the chart and the opened report read them so).
TEST(PerformanceHistoryTest, HeaderClicksSortNumbersByValue) {
    PerformanceHistory history;
    // Shares: Trial 3/9 (33 %), Final 90/100 (90 %), Diagnostic 10/12 (83 %), Practice 14/20 (70
    // %).
    history.addStoredResults(
        storeOf(stored("Trial Test", "9", "3") + stored("Final Test", "100", "90") +
                stored("Diagnostic Test", "12", "10") + stored("Practice Test 1", "20", "14")),
        kSeventy);
    EXPECT_EQ(listedNumbers(history), (std::vector<int>{1, 2, 3, 4}));
    // A new column sorts ascending and a second click on the same column sorts descending. Here
    // that is marks up then down, exam names up, then report numbers up and down.
    const struct {
        int column;
        std::vector<int> numbers;
    } clicks[] = {
        {6, {1, 4, 3, 2}},                     // 3/9, 14/20, 10/12, 90/100
        {6, {2, 3, 4, 1}}, {2, {3, 2, 4, 1}},  // Diagnostic, Final, Practice, Trial
        {1, {1, 2, 3, 4}}, {1, {4, 3, 2, 1}},
    };
    for (const auto& click : clicks) {
        history.clickHeader(click.column);
        EXPECT_EQ(listedNumbers(history), click.numbers) << "column " << click.column;
        EXPECT_EQ(history.sortArrow()->column, click.column);
    }
    // Only the listed order changed; the first saved row is still Trial, read as "Trial Exam".
    EXPECT_EQ(history.rows()[0].examType, "Trial Exam");
}

TEST(PerformanceHistoryTest, ListingAgainAddsOnlyNewResults) {
    PerformanceHistory history;
    const std::string first = stored("Final Test", "10", "7");
    history.addStoredResults(storeOf(first), kSeventy);
    // Listing the same result again adds no row. A store holding it plus a new one adds just the
    // new one.
    history.addStoredResults(storeOf(first), kSeventy);
    ASSERT_EQ(history.rows().size(), 1u);
    history.addStoredResults(storeOf(first + stored("Trial Test", "10", "2")), kSeventy);
    ASSERT_EQ(history.rows().size(), 2u);
    EXPECT_EQ(history.rows()[1].examType, "Trial Exam");
}

// A studied attempt saw its answers while taking them: it is listed as studied, with no verdict,
// beside the results saved before studying existed, which read as they always did.
TEST(PerformanceHistoryTest, StudiedAttemptsAreListedAsSuchWithoutAVerdict) {
    std::string studied = stored("Practice Test 1", "10", "10");
    // Studied="yes" goes into the TestResponse opening tag, just before its first '>'.
    studied.insert(studied.find('>'), " Studied=\"yes\"");
    PerformanceHistory history;
    history.addStoredResults(storeOf(stored("Practice Test 1", "10", "9") + studied), kSeventy);
    const auto& rows = history.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].examType, "Practice Exam 1");
    EXPECT_FALSE(rows[0].studied);
    EXPECT_EQ(rows[0].verdict, Verdict::Pass);
    EXPECT_EQ(rows[1].examType, "Practice Exam 1 (studied)");
    EXPECT_TRUE(rows[1].studied);
    // The studied row gets " (studied)" on its exam type and no verdict, yet its marks are still
    // shown.
    EXPECT_FALSE(rows[1].verdict);
    EXPECT_EQ(rows[1].marks, "10/10");
}

TEST(PerformanceHistoryTest, PassMarkRoundsHalvesToEven) {
    struct VerdictCase {
        int16_t maxMarks;
        int16_t myMarks;
        int64_t passMark;
        Verdict verdict;
    };
    // The pass mark is 70 % of the maximum rounded half to even: 23.1 → 23, 17.5 → 18, 10.5 → 10,
    // 3.5 → 4, 0.7 → 1. Reaching it passes, but a maximum of 0 fails even with a score of 0.
    const VerdictCase cases[] = {
        {33, 23, 23, Verdict::Pass}, {25, 18, 18, Verdict::Pass}, {25, 17, 18, Verdict::Fail},
        {15, 10, 10, Verdict::Pass}, {5, 4, 4, Verdict::Pass},    {5, 3, 4, Verdict::Fail},
        {1, 1, 1, Verdict::Pass},    {1, 0, 1, Verdict::Fail},    {0, 0, 0, Verdict::Fail},
    };
    for (const VerdictCase& c : cases) {
        EXPECT_EQ(PerformanceHistory::passMark(c.maxMarks, kSeventy), c.passMark) << c.maxMarks;
        EXPECT_EQ(PerformanceHistory::verdict(c.maxMarks, c.myMarks, kSeventy), c.verdict)
            << c.myMarks << " of " << c.maxMarks;
    }
}

TEST(PerformanceHistoryTest, UnreadableMarksLeaveTheVerdictEmpty) {
    PerformanceHistory history;
    // A maximum that is not a number gives no verdict, and the marks text keeps the raw field,
    // "7/ten".
    history.addStoredResults(storeOf(stored("Final Test", "ten", "7")), kSeventy);
    ASSERT_EQ(history.rows().size(), 1u);
    EXPECT_FALSE(history.rows()[0].verdict);
    EXPECT_EQ(history.rows()[0].marks, "7/ten");
}

}  // namespace
}  // namespace quarnell
