/*
 * Checks collectObjectiveTotals, which sums maxMarks and myMarks of each Your_Answer in a parsed
 * TestResponse by its QSetting topic. Topics whose letters differ only in case are merged.
 * answer() builds one answer element, with optional inner XML for case-study sub-answers, and
 * totalsOf() wraps answers in a TestResponse and parses it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ObjectiveTotals.h"

namespace quarnell {

// Lets gtest print an ObjectiveTotal in failure messages as its three fields instead of raw bytes.
void PrintTo(const ObjectiveTotal& total, std::ostream* out) {
    *out << "{" << total.name << ", " << total.totalMarks << ", " << total.myMarks << "}";
}

namespace {

std::string answer(std::string_view topic, std::string_view maxMarks, std::string_view myMarks,
                   std::string_view inside = "") {
    return "<Your_Answer QID=\"1\" ><QSetting><topic>" + std::string(topic) +
           "</topic></QSetting><maxMarks>" + std::string(maxMarks) + "</maxMarks><myMarks>" +
           std::string(myMarks) + "</myMarks>" + std::string(inside) + "</Your_Answer>";
}

std::vector<ObjectiveTotal> totalsOf(const std::string& answers) {
    pugi::xml_document doc;
    const std::string text = "<TestResponse Type=\"Final Test\">" + answers + "</TestResponse>";
    EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    return collectObjectiveTotals(doc);
}

TEST(ObjectiveTotalsTest, ObjectivesMergeIgnoringLetterCaseNamedAsFirstSeen) {
    // "ROUTING" and " routing " join "Routing": 2+3+1 = 6 marks available and 1+3+0 = 4 earned.
    // The outer topic is trimmed before matching.
    EXPECT_EQ(totalsOf(answer("Routing", "2", "1") + answer("Switching", "1", "1") +
                       answer("ROUTING", "3", "3") + answer(" routing ", "1", "0")),
              (std::vector<ObjectiveTotal>{{"Routing", 6, 4}, {"Switching", 1, 1}}));
}

TEST(ObjectiveTotalsTest, CaseStudyAnswersComeFirstAndMatchWithoutTrimming) {
    const std::string caseStudy = "<CaseStudyResponse>" + answer("WAN", "1", "1") +
                                  answer(" wan", "2", "0") + "</CaseStudyResponse>";
    // The outer "WAN " (4/2) merges with the case-study "WAN" (1/1) into 5/3, under the name seen
    // first. " wan" keeps its space and stays apart. Both case-study topics come before "Routing".
    EXPECT_EQ(totalsOf(answer("Routing", "1", "0") + answer("WAN ", "4", "2", caseStudy)),
              (std::vector<ObjectiveTotal>{{"WAN", 5, 3}, {" wan", 2, 0}, {"Routing", 1, 0}}));
}

TEST(ObjectiveTotalsTest, MarksAreRoundedHalvesToEvenAndUnreadableMarksCountNothing) {
    // Available marks 2.5, 1.5 and an empty field give 2 + 2 + 0 = 4; earned 0.5, "x" and 1 give 0
    // + 0 + 1 = 1.
    EXPECT_EQ(totalsOf(answer("A", "2.5", "0.5") + answer("A", "1.5", "x") + answer("A", "", "1")),
              (std::vector<ObjectiveTotal>{{"A", 4, 1}}));
}

TEST(ObjectiveTotalsTest, SumsStopAtTheSixteenBitLimit) {
    // 30000 + 30000 in each sum is held at 32767, the largest int16_t.
    EXPECT_EQ(totalsOf(answer("A", "30000", "30000") + answer("a", "30000", "30000")),
              (std::vector<ObjectiveTotal>{{"A", 32767, 32767}}));
}

TEST(ObjectiveTotalsTest, ResultWithoutAnswersHasNoObjectives) {
    EXPECT_TRUE(totalsOf("").empty());
}

}  // namespace
}  // namespace quarnell
