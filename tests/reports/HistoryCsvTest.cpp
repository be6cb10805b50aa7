/*
 * Checks historyCsv, which writes a fixed header and then one CRLF-ended line for each HistoryRow.
 * A field is quoted only when it holds a comma, a double quote or a line break. Remarks comes from
 * the verdict, from the studied flag, or is left empty.
 */
#include <gtest/gtest.h>

#include "reports/HistoryCsv.h"

namespace quarnell {
namespace {

TEST(HistoryCsvTest, OneLinePerResultWithFieldsQuotedWhereTheyMustBe) {
    struct CsvCase {
        std::string examType;
        std::string written;
    };
    // Leading spaces, "+" and "%" go out bare. A comma or a newline wraps the field in quotes, and
    // each inner quote is doubled, so The "big" one becomes "The ""big"" one".
    const CsvCase cases[] = {
        {"Practice Exam 1", "Practice Exam 1"},
        {" Quiz ", " Quiz "},
        {"Practice Exam 1 (time +25 %)", "Practice Exam 1 (time +25 %)"},
        {"Routing, OSPF", "\"Routing, OSPF\""},
        {"The \"big\" one", "\"The \"\"big\"\" one\""},
        {"two\nlines", "\"two\nlines\""},
    };
    for (const CsvCase& c : cases) {
        // The key "0;<x/>" never reaches the output; each line starts with the report number.
        const HistoryRow row{"0;<x/>", 1, c.examType, "12", "10", "7", "9/14", Verdict::Fail};
        EXPECT_EQ(historyCsv({row}),
                  "Report No.,Exam type,Total Questions,Attempted,Correct,Marks,Remarks\r\n1," +
                      c.written + ",12,10,7,9/14,Fail\r\n")
            << c.examType;
    }
}

TEST(HistoryCsvTest, AnEmptyHistoryIsTheHeaderAndAResultWithoutMarksHasNoVerdict) {
    EXPECT_EQ(historyCsv({}),
              "Report No.,Exam type,Total Questions,Attempted,Correct,Marks,Remarks\r\n");
    const HistoryRow row{"1;<x/>", 2, "Final Exam", "60", "60", "60", "60/60", std::nullopt};
    // The header with its CRLF is 70 characters, so substr(70) is the row line alone. A missing
    // verdict leaves Remarks empty before the CRLF.
    EXPECT_EQ(historyCsv({row}).substr(70), "2,Final Exam,60,60,60,60/60,\r\n");
}

// A studied attempt has no verdict: its line says it was studied, as the history's list does.
TEST(HistoryCsvTest, AStudiedResultIsRemarkedAsStudied) {
    HistoryRow row{"1;<x/>", 3, "Practice Exam 1 (studied)", "12", "12", "9", "9/12"};
    row.studied = true;
    EXPECT_EQ(historyCsv({row}).substr(70), "3,Practice Exam 1 (studied),12,12,9,9/12,Studied\r\n");
}

}  // namespace
}  // namespace quarnell
