/*
 * Runs `qbank stats` on a small bank folder and checks the rows of its tables; a folder holding no
 * bank must end with exit code 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "qbank/TinyBank.h"
#include "qbank/ToolRun.h"
#include "support/TempAppFolder.h"

namespace quarnell::test {
namespace {

TEST(QbankStats, PrintsTheShapeOfEachExamAndOfTheBank) {
    TempAppFolder folder;
    // Practice: three Basics items (keys A, A, B) and one Routing fill-in; Final: one item.
    writeBankFolder(folder, "bank",
                    choiceSource(11, "P1", 0) + choiceSource(12, "P1", 0) +
                        choiceSource(13, "P1", 1, "Expert") + choiceSource(14, "Q", 2),
                    fillSource(21, "P1") + choiceSource(22, "F", 3));
    // TestTime 120 and TrialTime 20 show up as the time column of the PracticeTest 1 and Trial
    // Test rows.
    folder.writePlain(
        "Database/System.xml",
        "<SYSTEM_INFO><TestTime>120</TestTime><TrialTime>20</TrialTime></SYSTEM_INFO>");
    const ToolRun run = runQbank({"stats", folder.path("bank").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // PracticeTest 1 counts four items: the three P1 choice items and the fill-in. Its three
    // single-choice keys A, A, B give 67 % / 33 %. Adding the Final item gives five for All exams,
    // and item 14 is the one quiz item.
    const char* expectedRows[] = {
        "| Trial Test | 0 | 0 | 20 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |",
        "| PracticeTest 1 | 4 | 4 | 120 | 3 | 0 | 1 | 0 | 0 | 0 | 0 |",
        "| All exams | 5 | 5 |  | 4 | 0 | 1 | 0 | 0 | 0 | 0 |",
        "| Quiz | 1 | 1 |  | 1 | 0 | 0 | 0 | 0 | 0 | 0 |",
        "| PracticeTest 1 | 3: 75 % / 75 % | 1: 25 % / 25 % |",
        "| PracticeTest 1 | 2 | 1 | 1 | 67 % / 33 % / 0 % / 0 % / 0 % | - | 0 % |",
        "| Basics | 1 of 2 | 1.1 3/1, 1.2 0/0 |",
        "| Routing | 1 of 1 | 2.1 2/0 |",
    };
    // A trailing newline is required, so a longer row that starts the same way does not match.
    for (const char* row : expectedRows) {
        EXPECT_NE(run.out.find(std::string(row) + "\n"), std::string::npos) << row << "\n"
                                                                            << run.out;
    }
}

TEST(QbankStats, NeedsABankFolder) {
    TempAppFolder folder;
    const ToolRun run = runQbank({"stats", folder.root().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("is no bank folder"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace quarnell::test
