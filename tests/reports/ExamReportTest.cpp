/*
 * Tests ExamReport and ScoreSummary without any window. ExamReport reads a result document into
 * rows, sorts them by header clicks and keeps the sort across reloads. It sums objective totals
 * and builds the score labels and summary. ScoreSummary turns maximum marks, own marks and a
 * passing percentage into a pass mark, a rounded percent, a verdict, bar widths and a colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ExamReport.h"

namespace quarnell {
namespace {

// Builds the answer fragment with a space before the closing bracket of the start tag, as the
// stored documents have it.
std::string answer(std::string_view qid, std::string_view topic, std::string_view level,
                   std::string_view type, std::string_view maxMarks, std::string_view myMarks,
                   std::string_view state) {
    return "<Your_Answer QID=\"" + std::string(qid) + "\" ><QSetting><topic>" + std::string(topic) +
           "</topic><level>" + std::string(level) + "</level><Qtype>" + std::string(type) +
           "</Qtype></QSetting><maxMarks>" + std::string(maxMarks) + "</maxMarks><myMarks>" +
           std::string(myMarks) + "</myMarks><isAttempted>" + std::string(state) +
           "</isAttempted><Responses></Responses></Your_Answer>";
}

// The counts in OverAll are fixed text and are not checked against the answers passed in.
std::string result(const std::string& answers, std::string_view maxMarks,
                   std::string_view myMarks) {
    return "<TestResponse Type=\"Practice Test 1\">" + answers + "<OverAll maxMarks=\"" +
           std::string(maxMarks) + "\" myMarks = \"" + std::string(myMarks) +
           "\" TotalQuestions = \"4\" TotalAttempted = \"3\" TotalCorrect = \"1\"/>"
           "<Remarks></Remarks></TestResponse>";
}

// The objectives Routing and routing differ only by case, which the objective sort ignores.
// Question 12's half mark shows as 0 in its score.
const std::string kAnswers =
    answer("11", "Routing", "Expert", "Single Choice", "1", "1", "correct") +
    answer("12", "Switching", "Beginner", "HOT SPOT", "1", "0.5", "wrong") +
    answer("13", "routing", "Intermediate", "Fill In Blanks", "2", "1", "attempted") +
    answer("14", "Security", "Beginner", "Drag Drop", "3", "0", "unattempted");

std::vector<int> orderOf(const ExamReport& report) {
    std::vector<int> numbers;
    for (const ExamRow& row : report.rows()) numbers.push_back(row.questionNo);
    return numbers;
}

TEST(ExamReportTest, RowsShowOutcomeLevelTypeAndScore) {
    ExamReport report;
    ASSERT_TRUE(report.CurrentReport(result(kAnswers, "7", "2")));
    const std::vector<ExamRow> rows = report.rows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        std::string sortAttempt;
        std::string sortLevel;
        AnswerIcon icon;
        std::string type;
        std::string score;
    };
    // Outcome keys run a for correct, b for wrong or attempted, c for unattempted. Level keys run
    // a for Beginner, b for Intermediate, c for Expert.
    const Expected expected[] = {
        {"a", "c", AnswerIcon::Correct, "Multiple Choice", "1/1"},
        {"b", "a", AnswerIcon::Attempted, "HOT SPOT", "0/1"},
        {"b", "b", AnswerIcon::Attempted, "Fill In Blanks", "1/2"},
        {"c", "a", AnswerIcon::Unattempted, "Drag Drop", "0/3"},
    };
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].questionNo, static_cast<int>(k) + 1);
        EXPECT_EQ(rows[k].sortAttempt, expected[k].sortAttempt) << k;
        EXPECT_EQ(rows[k].sortLevel, expected[k].sortLevel) << k;
        EXPECT_EQ(rows[k].answer, expected[k].icon) << k;
        EXPECT_EQ(rows[k].type, expected[k].type) << k;
        EXPECT_EQ(rows[k].score, expected[k].score) << k;
    }
    EXPECT_EQ(rows[0].objective, "Routing");
    EXPECT_EQ(rows[0].level, "Expert");
    // The key is the answer element written out again, so the space before the bracket in the
    // input is not kept.
    EXPECT_TRUE(rows[0].key.starts_with("<Your_Answer QID=\"11\"><QSetting><topic>Routing</topic>"))
        << rows[0].key;
    EXPECT_NE(rows[0].key.find("<isAttempted>correct</isAttempted>"), std::string::npos);
    EXPECT_EQ(report.maxMarks(), 7);
    EXPECT_EQ(report.myMarks(), 2);
}

TEST(ExamReportTest, HeaderClicksSortAndQuestionNumberRestoresOrder) {
    ExamReport report;
    report.CurrentReport(result(kAnswers, "7", "2"));
    // Levels of questions 1 to 4 are c, a, b, a, so ascending gives 2, 4, 3, 1. Ties stay in
    // question order.
    report.clickHeader(5);  // Level: by the level key
    EXPECT_EQ(orderOf(report), (std::vector<int>{2, 4, 3, 1}));
    // Descending gives 1, 3, then 2 and 4, with the tie still in question order rather than simply
    // reversed.
    report.clickHeader(2);  // the same key again: descending
    EXPECT_EQ(orderOf(report), (std::vector<int>{1, 3, 2, 4}));
    // Column 3 sorts by question number, which brings back the document's order.
    report.clickHeader(3);
    EXPECT_EQ(orderOf(report), (std::vector<int>{1, 2, 3, 4}));
    // Outcome keys a, b, b, c are already ascending. The second click gives 4, then the tied 2 and
    // 3 in question order, then 1.
    report.clickHeader(6);  // Answer: correct, then attempted, then not attempted
    EXPECT_EQ(orderOf(report), (std::vector<int>{1, 2, 3, 4}));
    report.clickHeader(6);
    EXPECT_EQ(orderOf(report), (std::vector<int>{4, 2, 3, 1}));
    // Case-insensitive names put Routing and routing (1 and 3) first, then Security, then
    // Switching.
    report.clickHeader(4);  // Objective: letter case ignored
    EXPECT_EQ(orderOf(report), (std::vector<int>{1, 3, 4, 2}));
    // Reloading a document keeps the last sort instead of going back to question order.
    report.CurrentReport(result(kAnswers, "7", "2"));
    EXPECT_EQ(orderOf(report), (std::vector<int>{1, 3, 4, 2}));
}

// Scores sort by their share of the question's marks, the larger maximum after an equal share:
// 2/3 comes before 10/12, which text order would put first.
TEST(ExamReportTest, ScoresSortByTheirValue) {
    const std::string answers =
        kAnswers + answer("15", "Routing", "Expert", "Drag Drop", "12", "10", "attempted") +
        answer("16", "Routing", "Expert", "Drag Drop", "3", "2", "attempted");
    ExamReport report;
    report.CurrentReport(result(answers, "22", "14"));
    // The shares ascending are 0 of 1, 0 of 3, 1 of 2, 2 of 3, 10 of 12, then 1 of 1. The two zero
    // shares are ordered by their maximum, smaller first.
    report.clickHeader(8);
    EXPECT_EQ(orderOf(report), (std::vector<int>{2, 4, 3, 6, 5, 1}));
    report.clickHeader(8);
    // Descending reverses the whole order, including the tie, so 0/3 now comes before 0/1.
    EXPECT_EQ(orderOf(report), (std::vector<int>{1, 5, 6, 3, 4, 2}));
}

// The arrow sits on the column the candidate clicked, also where a hidden key column sorts.
TEST(ExamReportTest, TheSortArrowFollowsTheClickedColumn) {
    ExamReport report;
    report.CurrentReport(result(kAnswers, "7", "2"));
    // A freshly loaded report has no arrow.
    EXPECT_EQ(report.sortArrow(), std::nullopt);
    const struct {
        int click;
        SortArrow arrow;
    } clicks[] = {
        {5, {5, true}}, {5, {5, false}}, {6, {6, true}},
        {8, {8, true}}, {3, {3, true}},  {3, {3, true}},
    };
    // Clicking column 5 twice flips its arrow. Each new column starts ascending, and repeated
    // clicks on column 3 stay ascending.
    for (const auto& click : clicks) {
        report.clickHeader(click.click);
        EXPECT_EQ(report.sortArrow(), click.arrow) << "column " << click.click;
    }
}

TEST(ExamReportTest, UnreadableDocumentListsNothingAndKeepsTheMarks) {
    ExamReport report;
    const std::string good = result(kAnswers, "7", "2");
    report.CurrentReport(good);
    // A document that does not parse returns false and clears the rows and objective totals. The
    // marks and the report text keep the last good document.
    EXPECT_FALSE(report.CurrentReport("<TestResponse><Your_Answer>"));
    EXPECT_TRUE(report.rows().empty());
    EXPECT_TRUE(report.objectiveTotals().empty());
    EXPECT_EQ(report.maxMarks(), 7);
    EXPECT_EQ(report.reportText(), good);
}

TEST(ExamReportTest, CaseStudyListsItsSubAnswers) {
    const std::string caseStudy =
        "<Your_Answer QID=\"20\" ><QSetting><topic>WAN</topic><level>Expert</level>"
        "<Qtype>Case Study</Qtype></QSetting><maxMarks>2</maxMarks><myMarks>1</myMarks>"
        "<isAttempted>attempted</isAttempted><CaseStudyResponse>" +
        answer("21", "WAN", "Beginner", "Single Choice", "1", "1", "correct") +
        answer("22", "VPN", "Expert", "Multiple Choice", "1", "0", "attempted") +
        "</CaseStudyResponse></Your_Answer>";
    ExamReport report;
    report.CurrentReport(result(caseStudy, "2", "1"));
    ASSERT_EQ(report.rows().size(), 1u);
    EXPECT_EQ(report.rows()[0].type, "Case Study");
    // The case study's sub-answers become the rows, numbered from 1. The marks stay those of the
    // loaded report, not the 9 and 9 this document states.
    ASSERT_TRUE(report.CaseStudyReport(result(caseStudy, "9", "9")));
    const std::vector<ExamRow> rows = report.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].questionNo, 2);
    EXPECT_EQ(rows[1].objective, "VPN");
    EXPECT_EQ(report.maxMarks(), 2);
    EXPECT_EQ(report.objectiveTotals().size(), 2u);
}

// One percent is 10000 FixedPercent units, so percent(70) is 700000.
FixedPercent percent(int64_t whole) { return FixedPercent{whole * 10000}; }

TEST(ScoreSummaryTest, PassMarkRoundsUpAndVerdictFollowsIt) {
    struct SummaryCase {
        int16_t maxMarks;
        int16_t myMarks;
        FixedPercent passing;
        int64_t passMark;
        int64_t percent;
        Verdict verdict;
    };
    // The pass mark is the passing share of the maximum rounded up: 70 percent of 33 is 23.1, so
    // 24, and 23 marks fail even though they show 70. A 0 percent pass still needs 1 mark. A
    // maximum of 0 gives pass mark 0 and still Fail. Percents round halves to the even neighbour:
    // 1 of 8 shows 12 and 3 of 8 shows 38. 70.5 percent of 20 is 14.1, so 15.
    const SummaryCase cases[] = {
        {10, 7, percent(70), 7, 70, Verdict::Pass},
        {10, 6, percent(70), 7, 60, Verdict::Fail},
        {33, 23, percent(70), 24, 70, Verdict::Fail},
        {33, 24, percent(70), 24, 73, Verdict::Pass},
        {1, 1, percent(40), 1, 100, Verdict::Pass},
        {1, 0, percent(40), 1, 0, Verdict::Fail},
        {3, 2, percent(40), 2, 67, Verdict::Pass},
        {2, 1, percent(40), 1, 50, Verdict::Pass},
        {8, 1, percent(50), 4, 12, Verdict::Fail},
        {8, 3, percent(50), 4, 38, Verdict::Fail},
        {20, 15, FixedPercent{705000}, 15, 75, Verdict::Pass},
        {10, 0, percent(0), 1, 0, Verdict::Fail},
        {0, 0, percent(70), 0, 0, Verdict::Fail},
    };
    for (const SummaryCase& c : cases) {
        const ScoreSummary summary(c.maxMarks, c.myMarks, c.passing);
        const std::string label = std::to_string(c.myMarks) + " of " + std::to_string(c.maxMarks);
        EXPECT_EQ(summary.passMark(), c.passMark) << label;
        EXPECT_EQ(summary.percent(), c.percent) << label;
        EXPECT_EQ(summary.verdict(), c.verdict) << label;
    }
}

TEST(ScoreSummaryTest, BarsAndLabels) {
    const ScoreSummary summary(10, 8, percent(70));
    // Bars scale a full width: 70 percent of 3000 is 2100, and 8 of 10 is 2400.
    EXPECT_EQ(summary.passingBarWidth(3000), 2100);
    EXPECT_EQ(summary.ownBarWidth(3000), 2400);
    EXPECT_EQ(summary.resultText(), "Result: Pass");
    EXPECT_EQ(colourOf(summary.verdict()), 0x00C000u);
    // A maximum of 0 gives zero widths and a Fail verdict.
    const ScoreSummary empty(0, 0, percent(70));
    EXPECT_EQ(empty.passingBarWidth(3000), 0);
    EXPECT_EQ(empty.ownBarWidth(3000), 0);
    EXPECT_EQ(empty.resultText(), "Result: Fail");
    EXPECT_EQ(colourOf(empty.verdict()), 0xFF0000u);

    ExamReport report;
    report.CurrentReport(result(kAnswers, "10", "8"));
    EXPECT_EQ(
        report.scoreLabels(percent(70)),
        (std::array<std::string, 3>{"Maximum Score: 10", "Passing Score: 7", "Your Score: 8"}));
    EXPECT_FALSE(report.summary(percent(70)).studied());
}

// A studied attempt keeps its score and bars but has no verdict, pass mark reached or not.
TEST(ScoreSummaryTest, AStudiedResultSaysSoInsteadOfItsVerdict) {
    for (const int16_t myMarks : {int16_t{3}, int16_t{10}}) {
        std::string studied = result(kAnswers, "10", std::to_string(myMarks));
        // Puts the Studied attribute inside the TestResponse start tag, before its first closing
        // bracket.
        studied.insert(studied.find('>'), " Studied=\"yes\"");
        ExamReport report;
        ASSERT_TRUE(report.CurrentReport(studied));
        const ScoreSummary summary = report.summary(percent(70));
        EXPECT_EQ(summary.resultText(), "Result: Studied") << myMarks;
        EXPECT_EQ(summary.colour(), kStudiedColour) << myMarks;
        // Own marks of 3 and 10 lie on both sides of the pass mark 7; each bar is still sized as
        // own marks out of 10 of a width of 100.
        EXPECT_EQ(summary.ownBarWidth(100), myMarks * 10) << myMarks;
        EXPECT_EQ(report.scoreLabels(percent(70))[2], "Your Score: " + std::to_string(myMarks));

        // The next result listed is judged again.
        report.CurrentReport(result(kAnswers, "10", std::to_string(myMarks)));
        EXPECT_EQ(report.summary(percent(70)).colour(),
                  colourOf(report.summary(percent(70)).verdict()));
    }
}

}  // namespace
}  // namespace quarnell
