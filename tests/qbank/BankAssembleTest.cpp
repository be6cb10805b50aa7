/*
 * Runs the qbank tool over bank folders written to temporary directories and checks its output.
 * The assemble command expands compact choice, fill and item sources into QuestionBank.xml and
 * Quiz.xml. The lint command reports faults as error lines with exit code 1. The build command
 * writes the scrambled Database files and the answer bank. The Assembled helper writes the
 * sources, runs assemble and parses both outputs, and its item lookup tries the bank before the
 * quiz. Fault cases compare only the start of the tool's output.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "content/AnswerBank.h"
#include "content/ContentSettings.h"
#include "content/clsCryptAPI.h"
#include "qbank/TinyBank.h"
#include "qbank/TinyContent.h"
#include "qbank/ToolRun.h"
#include "questions/AnswerCode.h"
#include "support/TempAppFolder.h"
#include "util/TextFile.h"

namespace quarnell::test {
namespace {

// Goes in as the second topic file's items. Its MaxMarks of 2 feeds the outcome-mark test, and its
// attribute order is checked after assembly.
constexpr const char* kSimulationSource =
    R"(<item ident="25" type="CCNA Network" level="Expert" exams="P1" title="Enable R1" MaxMarks="2"><presentation/></item>
)";

// A bank folder assembled by the tool into "out".
struct Assembled {
    // Owns the written sources and the tool's "out" folder for the lifetime of the struct.
    TempAppFolder folder;
    ToolRun run;
    pugi::xml_document bank;
    pugi::xml_document quiz;

    // Members are set in order: items11 go to items/1.1.xml and items21 to items/2.1.xml, then the
    // tool runs, then both outputs are parsed. The parse results are not checked.
    Assembled(const std::string& items11, const std::string& items21) {
        writeBankFolder(folder, "bank", items11, items21);
        run = runQbank({"assemble", folder.path("bank").string(), folder.path("out").string()});
        bank.load_string(folder.read("out/QuestionBank.xml").c_str());
        quiz.load_string(folder.read("out/Quiz.xml").c_str());
    }

    // The bank is searched first, so an ident present in both files resolves to the bank's copy.
    // When neither file has it, a null node comes back, which the fault cases test for.
    pugi::xml_node item(int ident) const {
        const std::string path = "//item[@ident='" + std::to_string(ident) + "']";
        const pugi::xml_node inBank = bank.select_node(path.c_str()).node();
        return inBank ? inBank : quiz.select_node(path.c_str()).node();
    }

    // Every assessment with that title is matched, so items of several same-titled exams come back
    // concatenated in document order.
    std::vector<std::string> idents(const char* examTitle) const {
        std::vector<std::string> found;
        const std::string path = "//assessment[@title='" + std::string(examTitle) + "']/item";
        for (const pugi::xpath_node item : bank.select_nodes(path.c_str())) {
            found.emplace_back(item.node().attribute("ident").value());
        }
        return found;
    }
};

// Names are kept in document order, so comparing vectors also checks each attribute's position.
std::vector<std::string> attributeNames(pugi::xml_node node) {
    std::vector<std::string> names;
    for (const pugi::xml_attribute attribute : node.attributes())
        names.emplace_back(attribute.name());
    return names;
}

// Each match's text is collected in document order; the path is relative to the given node.
std::vector<std::string> texts(pugi::xml_node node, const char* path) {
    std::vector<std::string> found;
    for (const pugi::xpath_node hit : node.select_nodes(path)) {
        found.emplace_back(hit.node().text().get());
    }
    return found;
}

TEST(QbankAssemble, ExpandsCompactItemsIntoTheProgramsForm) {
    const std::string multiple = R"(<choice ident="13" level="Expert" exams="P1">
  <stem>Which two
        are right?</stem>
  <exhibit>exhibit13.gif</exhibit>
  <option>One</option><option key="true">Two</option><option>Three</option><option key="true">Four</option>
  <explanation>Because.</explanation>
</choice>
)";
    const Assembled out(choiceSource(11, "P1", 2) + multiple + fillSource(12, "Q"),
                        kSimulationSource);
    ASSERT_EQ(out.run.exitCode, 0) << out.run.out << out.run.err;

    const pugi::xml_node single = out.item(11);
    // The compact exams attribute is gone, and examtopic is added from the topic file.
    EXPECT_EQ(attributeNames(single),
              (std::vector<std::string>{"ident", "type", "topic", "level", "examtopic"}));
    EXPECT_STREQ(single.attribute("type").value(), "Single Choice");
    EXPECT_STREQ(single.attribute("topic").value(), "Basics");
    EXPECT_STREQ(single.attribute("examtopic").value(), "1.1");
    std::vector<std::string> optionIdents;
    for (const pugi::xpath_node label : single.select_nodes(".//response_label")) {
        optionIdents.emplace_back(label.node().attribute("ident").value());
    }
    // Options are labelled with letters in source order.
    EXPECT_EQ(optionIdents, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(texts(single, ".//varequal"), (std::vector<std::string>{"C"}));
    EXPECT_EQ(texts(single, ".//setvar"), (std::vector<std::string>{"1"}));

    const pugi::xml_node choose = out.item(13);
    EXPECT_STREQ(choose.attribute("type").value(), "Multiple Choice");
    // The stem's line break and indentation collapse to single spaces, and because two options are
    // keys, "(Choose two.)" is appended.
    EXPECT_EQ(texts(choose, "presentation/material/mattext"),
              (std::vector<std::string>{"Which two are right? (Choose two.)"}));
    // Keys on the second and fourth options become B and D.
    EXPECT_EQ(texts(choose, ".//varequal"), (std::vector<std::string>{"B", "D"}));
    EXPECT_STREQ(choose.select_node(".//render_exhibit/material/matimage/@uri").attribute().value(),
                 "exhibit13.gif");

    const pugi::xml_node fill = out.item(12);
    // A fill item for exam Q goes under the quiz's Main node, not into the bank.
    EXPECT_EQ(fill.parent(), out.quiz.select_node("QuizQuestionBank/Main").node());
    EXPECT_STREQ(fill.attribute("type").value(), "Fill In Blanks");
    EXPECT_EQ(texts(fill, ".//varequal"),
              (std::vector<std::string>{"show ip route", "sh ip route"}));

    // A simulation reads its marks from the sixth attribute, so the build keeps it there.
    EXPECT_EQ(attributeNames(out.item(25)),
              (std::vector<std::string>{"ident", "type", "topic", "level", "title", "MaxMarks",
                                        "examtopic"}));
}

TEST(QbankAssemble, GroupsItemsByExamAndMixesTheDomains) {
    const Assembled out(choiceSource(11, "P1") + choiceSource(12, "P1") + choiceSource(13, "P1") +
                            choiceSource(14, "P1") + choiceSource(15, "T"),
                        choiceSource(22, "P1") + choiceSource(21, "P1") + choiceSource(23, "F"));
    ASSERT_EQ(out.run.exitCode, 0) << out.run.out;
    EXPECT_EQ(out.idents("Trial Test"), (std::vector<std::string>{"15"}));
    // The 2.1 sources list 22 before 21, yet 21 comes first. The two 2.1 items are placed among
    // the four 1.1 items rather than after them.
    EXPECT_EQ(out.idents("PracticeTest"),
              (std::vector<std::string>{"11", "21", "12", "13", "22", "14"}));
    EXPECT_EQ(out.idents("Final Test"), (std::vector<std::string>{"23"}));
    EXPECT_FALSE(out.bank.select_node("//@exams")) << "the exam code stays in the sources";
}

TEST(QbankAssemble, ComputesTheOutcomeMarksFromTheItems) {
    // Practice: 9 one-mark items and a two-mark simulation make 11 marks; 70 % is 7.7, so
    // a pass starts at 8.
    std::string items;
    // Idents 11 to 19 give nine one-mark practice items.
    for (int ident = 11; ident <= 19; ++ident) items += choiceSource(ident, "P1");
    const Assembled out(items, kSimulationSource + choiceSource(21, "F"));
    ASSERT_EQ(out.run.exitCode, 0) << out.run.out;
    struct Expected {
        const char* exam;
        const char* maxvalue;
        std::vector<std::string> limits;
    };
    // Each pair of limits is one below and at the rounded-up 70 % of the maximum. Final Test has
    // one mark: 0.7 rounds up to 1, so the limits are 0 and 1. Trial Test has no items: 0 gives -1
    // and 0.
    const Expected cases[] = {
        {"PracticeTest", "11", {"7", "8"}},
        {"Final Test", "1", {"0", "1"}},
        {"Trial Test", "0", {"-1", "0"}},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.exam);
        const pugi::xml_node exam =
            out.bank
                .select_node(("//assessment[@title='" + std::string(expected.exam) + "']").c_str())
                .node();
        EXPECT_STREQ(exam.select_node(".//decvar/@maxvalue").attribute().value(),
                     expected.maxvalue);
        EXPECT_EQ(texts(exam, ".//variable_test"), expected.limits);
        // Marks appear only as absolute limits, never as percentages.
        EXPECT_FALSE(exam.select_node(".//@percent"));
    }
}

struct SourceFault {
    const char* name;
    std::string items11;
    const char* expectedLine;
    int leftOut;  // the ident missing from the output, 0 when the item stays
};

// With leftOut 0, no absence is checked. The 16-bit case still checks that ident 40000 did not
// reach the output.
TEST(QbankAssemble, ReportsFaultsOfTheSourcesAndLeavesTheItemOut) {
    const SourceFault cases[] = {
        {"leading zero", R"(<choice ident="011" level="Beginner" exams="P1"/>)",
         "error: items/1.1.xml choice 011: @ident: \"011\" is no decimal number", 0},
        {"ident beyond 16 bits", choiceSource(40000, "P1"),
         "error: items/1.1.xml choice 40000: @ident:", 40000},
        {"ident used twice", choiceSource(21, "P1"),
         "error: items/2.1.xml choice 21: @ident: already used by another item", 0},
        {"unknown exam", choiceSource(11, "P7"),
         "error: items/1.1.xml choice 11: @exams: \"P7\" names no exam (T, P1, F, or Q)", 11},
        {"no key", R"(<choice ident="11" level="Beginner" exams="P1"><stem>S?</stem>
<option>a</option><option>b</option><explanation>E.</explanation></choice>)",
         "error: items/1.1.xml choice 11: option/@key: 0 of 2 options are keys", 11},
        {"key of another spelling",
         R"(<choice ident="11" level="Beginner" exams="P1"><stem>S?</stem>
<option key="yes">a</option><option key="true">b</option><explanation>E.</explanation></choice>)",
         "error: items/1.1.xml choice 11: option 1/@key: \"yes\" is neither true nor false", 0},
        {"choose note of another count", R"(<choice ident="11" level="Beginner" exams="P1">
<stem>Which? (Choose three.)</stem><option key="true">a</option><option key="true">b</option>
<option>c</option><explanation>E.</explanation></choice>)",
         "error: items/1.1.xml choice 11: stem: \"(Choose three.)\" but 2 options are keys", 11},
        {"no explanation", R"(<choice ident="11" level="Beginner" exams="P1"><stem>S?</stem>
<option key="true">a</option><option>b</option></choice>)",
         "error: items/1.1.xml choice 11: explanation: missing or empty", 11},
        {"fill without answers", R"(<fill ident="11" level="Beginner" exams="P1"><stem>S?</stem>
<explanation>E.</explanation></fill>)",
         "error: items/1.1.xml fill 11: accept: missing", 11},
        {"fill with an exhibit", R"(<fill ident="11" level="Beginner" exams="P1"><stem>S?</stem>
<exhibit>x.gif</exhibit><accept>a</accept><explanation>E.</explanation></fill>)",
         "error: items/1.1.xml fill 11: exhibit: a fill-in item shows no exhibit", 11},
        {"unknown element", R"(<question ident="11" level="Beginner" exams="P1"/>)",
         "error: items/1.1.xml question 11: question: is not choice, fill or item", 11},
        {"level of another spelling", choiceSource(11, "P1", 1, "beginner"),
         "error: items/1.1.xml choice 11: @level: \"beginner\" is not Beginner", 0},
    };
    for (const SourceFault& fault : cases) {
        SCOPED_TRACE(fault.name);
        // Each faulty 1.1 file is paired with a valid 2.1 item, which must survive the fault.
        const Assembled out(fault.items11, choiceSource(21, "P1"));
        EXPECT_EQ(out.run.exitCode, 1);
        // rfind(line, 0) == 0 is a starts-with test. The 16-bit case gives only the message
        // prefix, so the rest of that line is not pinned.
        EXPECT_EQ(out.run.out.rfind(fault.expectedLine, 0), 0u) << out.run.out;
        if (fault.leftOut != 0) {
            EXPECT_FALSE(out.item(fault.leftOut));
        }
        EXPECT_TRUE(out.item(21)) << "the other items are assembled all the same";
    }
}

// These faults are about whole topic files and are found by lint alone, without assembling.
TEST(QbankAssemble, ReportsATopicFileThatCannotBeUsed) {
    struct FileFault {
        const char* name;
        const char* path;
        std::string text;
        const char* expectedLine;
    };
    const FileFault cases[] = {
        {"not XML", "bank/items/1.2.xml", "<items examtopic=\"1.2\">",
         "error: items/1.2.xml: file: is not XML:"},
        {"unknown exam topic", "bank/items/1.3.xml", itemsFile("1.3", choiceSource(31, "P1")),
         "error: items/1.3.xml: items/@examtopic: \"1.3\" is no exam topic of exams.xml"},
        {"topic in another topic's file", "bank/items/1.1b.xml",
         itemsFile("1.2", choiceSource(31, "P1")),
         "error: items/1.1b.xml: items/@examtopic: exam topic 1.2 belongs in items/1.2.xml"},
    };
    for (const FileFault& fault : cases) {
        SCOPED_TRACE(fault.name);
        TempAppFolder folder;
        writeBankFolder(folder, "bank", choiceSource(11, "P1"), choiceSource(21, "P1"));
        // The faulty file is added beside valid 1.1 and 2.1 files, so its own error is the first
        // line reported.
        folder.writePlain(fault.path, fault.text);
        const ToolRun run = runQbank({"lint", folder.path("bank").string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out.rfind(fault.expectedLine, 0), 0u) << run.out;
    }
}

TEST(QbankAssemble, LintOfABankFolderChecksTheQuizItemsToo) {
    TempAppFolder folder;
    writeBankFolder(folder, "bank", choiceSource(11, "P1", 0) + fillSource(12, "Q"),
                    choiceSource(21, "F", 1));
    const ToolRun clean = runQbank({"lint", folder.path("bank").string()});
    EXPECT_EQ(clean.exitCode, 0) << clean.out;
    // The count of three takes in the quiz's fill item along with the two bank items.
    EXPECT_EQ(clean.out, "bank: 3 items, 0 errors, 0 warnings\n");

    // Overwriting 2.1 drops item 21 and adds a quiz item whose type has no question class, which
    // lint must reject.
    folder.writePlain(
        "bank/items/2.1.xml",
        itemsFile("2.1", R"(<item ident="22" type="Hot Spot" level="Beginner" exams="Q"/>)"));
    const ToolRun faulty = runQbank({"lint", folder.path("bank").string()});
    EXPECT_EQ(faulty.exitCode, 1);
    EXPECT_EQ(
        faulty.out.rfind("error: item 22 (Quiz): type: \"Hot Spot\" has no question class", 0), 0u)
        << faulty.out;
}

TEST(QbankAssemble, TheBundledExamHeadersAssemble) {
    TempAppFolder folder;
    // Uses the exams.xml shipped in the sample folder instead of the tiny test headers.
    folder.writePlain("bank/exams.xml",
                      readTextFile(std::filesystem::path(QUARNELL_SAMPLE_DIR) / "bank/exams.xml"));
    folder.writePlain("bank/items/1.1.xml", itemsFile("1.1", choiceSource(11001, "P6")));
    const ToolRun run =
        runQbank({"assemble", folder.path("bank").string(), folder.path("out").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    pugi::xml_document bank;
    bank.load_string(folder.read("out/QuestionBank.xml").c_str());
    std::vector<std::string> titles;
    for (const pugi::xpath_node exam : bank.select_nodes("//assessment")) {
        titles.emplace_back(exam.node().attribute("title").value());
    }
    // The sample headers define nine exams. Their titles repeat PracticeTest six times, so exams
    // are told apart by position.
    EXPECT_EQ(titles, (std::vector<std::string>{"Trial Test", "Diagnostic Test", "PracticeTest",
                                                "PracticeTest", "PracticeTest", "PracticeTest",
                                                "PracticeTest", "PracticeTest", "Final Test"}));
    // Position 8 is the sixth PracticeTest, which is where the item marked P6 lands.
    EXPECT_STREQ(bank.select_node("//assessment[8]/item/@ident").attribute().value(), "11001");
    // The topic name comes from the sample exams.xml entry for exam topic 1.1.
    EXPECT_STREQ(bank.select_node("//item/@topic").attribute().value(), "Network Fundamentals");
}

// The fixture writes a full source tree with a clean question bank, then overlays a bank folder.
// build() writes the application into dest.
class QbankBuildFromBank : public ::testing::Test {
  protected:
    void SetUp() override {
        writeSourceTree(source, cleanQuestionBank());
        writeBankFolder(source, "bank", choiceSource(11, "P1", 3) + fillSource(12, "Q"),
                        choiceSource(21, "F"));
    }

    ToolRun build() const {
        return runQbank({"build", source.root().string(), dest.root().string()});
    }

    // The same EncryptByte call applied to a scrambled file yields the plain text, so these tests
    // rely on it undoing itself.
    std::string unscrambled(const std::string& relative) const {
        std::string bytes = dest.read(relative);
        clsCryptAPI().EncryptByte(bytes, kBankPassWord);
        return bytes;
    }

    TempAppFolder source;
    TempAppFolder dest;
};

TEST_F(QbankBuildFromBank, TheAssembledBanksReplaceTheDatabaseSources) {
    const ToolRun run = build();
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    pugi::xml_document bank;
    ASSERT_TRUE(bank.load_string(unscrambled("Database/QuestionBank.qdt").c_str()));
    // The item comes from the bank folder, not from the source tree's Database bank.
    EXPECT_TRUE(bank.select_node("//assessment[@title='PracticeTest']/item[@ident='11']"));
    EXPECT_FALSE(bank.select_node("//item[@ident='14']")) << "the Database bank is not used";
    pugi::xml_document quiz;
    ASSERT_TRUE(quiz.load_string(unscrambled("Database/Quiz.qdt").c_str()));
    EXPECT_TRUE(quiz.select_node("QuizQuestionBank/Main/item[@ident='12']"));

    AnswerBank answers;
    answers.load(dest.folder());
    // The answer for 11 decodes to D. With the third choiceSource argument at 3 here, the assemble
    // test's value of 2 gave C.
    EXPECT_EQ(decodeAnswer(answers.entryFor("11").value_or(""), ContentSettings{}.answerKey), "D");
    // Only built files reach dest; the bank sources are not copied.
    EXPECT_FALSE(dest.exists("bank/exams.xml")) << "the sources stay out of the application";
}

TEST_F(QbankBuildFromBank, StopsBeforeWritingWhenTheSourcesHaveErrors) {
    // Exam code P9 names no exam, so the 2.1 file now fails checking.
    source.writePlain("bank/items/2.1.xml", itemsFile("2.1", choiceSource(21, "P9")));
    const ToolRun run = build();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("error: items/2.1.xml choice 21: @exams:"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.err, "qbank build: the question bank has errors; nothing was written\n");
    // No Database file exists, which shows the build stopped before writing anything.
    EXPECT_FALSE(dest.exists("Database/QuestionBank.qdt"));
}

}  // namespace
}  // namespace quarnell::test
