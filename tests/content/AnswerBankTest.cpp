/*
 * Tests AnswerBank, which reads stretched answer entries from Database/quar and looks them up by
 * ident.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/AnswerBank.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

class AnswerBankTest : public ::testing::Test {
  protected:
    void load(const std::string& xml) {
        folder.writeStretched("Database/quar", xml);
        bank.load(folder.folder());
    }

    test::TempAppFolder folder;
    AnswerBank bank;
};

TEST_F(AnswerBankTest, FindsTheFirstEntryOfAnIdentAtAnyDepth) {
    load("<ANSWERS><ANS ident=\"7\"> 65+ </ANS><Group><ANS ident=\"8\">66+</ANS></Group>"
         "<ANS ident=\"7\">67+</ANS></ANSWERS>");
    // The first of the two entries with ident 7 wins, and the spaces around its text are trimmed.
    EXPECT_EQ(bank.entryFor("7"), "65+");
    EXPECT_EQ(bank.entryFor("8"), "66+");
    EXPECT_FALSE(bank.entryFor("9"));
    EXPECT_FALSE(bank.entryFor("07"));  // idents are compared as written
}

TEST_F(AnswerBankTest, ReloadingAnswersFromTheNewFileOnly) {
    load("<ANSWERS><ANS ident=\"1\">65+</ANS><ANS ident=\"2\">66+</ANS></ANSWERS>");
    // A second load replaces every entry, and a load that fails throws and leaves the bank with
    // none.
    load("<ANSWERS><ANS ident=\"2\">68+</ANS></ANSWERS>");
    EXPECT_FALSE(bank.entryFor("1"));
    EXPECT_EQ(bank.entryFor("2"), "68+");

    folder.writeStretched("Database/quar", "<ANSWERS><ANS");
    EXPECT_ANY_THROW(bank.load(folder.folder()));
    EXPECT_FALSE(bank.entryFor("2"));
}

}  // namespace
}  // namespace quarnell
