/*
 * Runs the qbank command-line tool against temporary folders and checks what each command prints,
 * the exit code it returns and the files it writes. The commands covered are lint on one
 * question-bank file (with its pictures, a scrambled copy or an answer bank), answers, pack and
 * unpack, build, and argument handling. Lint cases start from one clean bank, apply text edits
 * that must each find their target, and look for a line beginning with the reported problem. The
 * expected exit code is 0 when only warnings come, 1 with errors, and 2 for bad arguments or
 * unreadable input. Answer entries are encoded with the tool's exponent and decoded with the
 * default answer key, so both directions meet. The build tests share a fixture whose destination
 * already holds the candidate's files and stale plain copies, to check what build replaces,
 * withdraws and leaves alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/AnswerBank.h"
#include "content/ContentSettings.h"
#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "qbank/TinyContent.h"
#include "qbank/ToolRun.h"
#include "content/AnswerCode.h"
#include "support/TempAppFolder.h"
#include "tools/qbank/AnswerBankWriter.h"
#include "util/TextFile.h"

namespace quarnell::test {
namespace {

namespace fs = std::filesystem;

using Edit = std::pair<std::string, std::string>;

// The text with the first occurrence of each `from` replaced; each must occur.
std::string edited(std::string text, const std::vector<Edit>& edits) {
    // Edits run in order, each on the text as the earlier ones left it, and replace only the first
    // occurrence. A missing `from` fails the test, yet the later edits still apply.
    for (const auto& [from, to] : edits) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << "not in the bank: " << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

// The scrambler is its own inverse: this scrambles and unscrambles.
std::string scrambledWith(std::string bytes, const std::string& passWord) {
    // The string is taken by value and scrambled in place, so the caller's text stays as it was.
    clsCryptAPI().EncryptByte(bytes, passWord);
    return bytes;
}

std::string encoded(const std::string& plain) {
    // Uses the tool's encoding exponent with the modulus of the default settings' answer key, so
    // decodeAnswer with that key returns the plain text; the exponent test checks this for every
    // byte value.
    return encodeAnswer(plain, qbank::kAnswerEncodingExponent, ContentSettings{}.answerKey.modulus);
}

// Counts newline characters, so a last line without a newline is not counted.
size_t lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// A bank and its pictures in a temporary folder, ready for `qbank lint`.
struct LintFolder {
    TempAppFolder folder;
    // The bank is written as QuestionBank.xml and its pictures into the pictures folder; both live
    // as long as the LintFolder does.
    explicit LintFolder(const std::string& bank) {
        folder.writePlain("QuestionBank.xml", bank);
        writeCleanPictures(folder, "pictures");
    }
    // Always passes --images with the pictures folder; extra options such as --answers come after
    // it.
    ToolRun lint(std::vector<std::string> extra = {}) const {
        std::vector<std::string> args = {"lint", folder.path("QuestionBank.xml").string(),
                                         "--images", folder.path("pictures").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return runQbank(args);
    }
};

// The whole output is compared, so any problem line, even a warning, fails this test.
TEST(QbankLint, CleanBankHasNoProblems) {
    const ToolRun run = LintFolder(cleanQuestionBank()).lint();
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "QuestionBank.xml: 10 items, 0 errors, 0 warnings\n");
    EXPECT_EQ(run.err, "");
}

// One lint case: check labels the trace, edits change the clean bank, and exitCode is 0 where the
// problem is only a warning.
struct LintCase {
    const char* check;
    std::vector<Edit> edits;
    const char* expectedLine;  // the start of the problem's line
    int exitCode;
};

// Every case edits the clean bank in one or two places and expects the line that begins with the
// edited item's ident, its exam, the path of the element at fault and the problem. Rows with exit
// code 0 only warn: an ident shared with the Trial exam, a router prompt of an unknown mode, a
// level outside the three, and a single-choice item with two answers. Worked number: making item
// 13 add 30000 and raising a MaxMarks to 30000 brings the exam's maximum marks to 60008.
const LintCase kLintCases[] = {
    {"type without class",
     {{R"(ident="14" type="HOT SPOT")", R"(ident="14" type="Hot Spot")"}},
     "error: item 14 (PracticeTest 1): type: \"Hot Spot\" has no question class",
     1},
    {"ident with leading zeros",
     {{R"(ident="13")", R"(ident="013")"}},
     "error: item 013 (PracticeTest 1): ident: \"013\" is not a whole number",
     1},
    {"ident beyond 16 bits",
     {{R"(ident="13")", R"(ident="40000")"}},
     "error: item 40000 (PracticeTest 1): ident:",
     1},
    {"ident of a different question",
     {{R"(ident="18")", R"(ident="12")"}},
     "error: item 12 (Final Test): ident: also names a different question, item 12 "
     "(PracticeTest 1)",
     1},
    {"ident shadowed by the Trial exam",
     {{R"(ident="1")", R"(ident="18")"}},
     "warning: item 18 (Final Test): ident: also names a different question of the Trial exam",
     0},
    {"single choice without question text",
     {{"<mattext>Final question?</mattext>", ""}},
     "error: item 18 (Final Test): presentation/material/mattext: missing",
     1},
    {"option without ident",
     {{R"(<response_label ident="A"><material><mattext>One)",
       "<response_label><material><mattext>One"}},
     "error: item 18 (Final Test): presentation/response_lid/render_choice/response_label 1: has "
     "no ident",
     1},
    {"correct answer names no option",
     {{"<varequal>A</varequal><varequal>C</varequal>",
       "<varequal>A</varequal><varequal>D</varequal>"}},
     "error: item 12 (PracticeTest 1): resprocessing/respcondition/conditionvar/varequal: \"D\" "
     "names no option",
     1},
    {"fill in the blanks without answer",
     {{"<varequal>show ip route</varequal>", ""}},
     "error: item 13 (PracticeTest 1): resprocessing/respcondition/conditionvar/varequal: missing",
     1},
    {"hot spot without picture",
     {{R"(<matimage uri="hotspot.gif"/>)", "<matimage/>"}},
     "error: item 14 (PracticeTest 1): "
     "presentation/response_xy/render_hotspot/material/matimage/@uri: missing",
     1},
    {"hot spot rectangle of three numbers",
     {{"10,20,30,40", "10,20,30"}},
     "error: item 14 (PracticeTest 1): presentation/response_xy/render_hotspot/response_label: "
     "\"10,20,30\" is not",
     1},
    {"text drag box without answer",
     {{"<varequal><Ansval>UDP</Ansval></varequal>", ""}},
     "error: item 15 (PracticeTest 1): resprocessing/respcondition/conditionvar/varequal: 1 "
     "answers for 2 answer boxes",
     1},
    {"text drag box count not a number",
     {{R"(Ans="1">TFTP)", R"(Ans="one">TFTP)"}},
     "error: item 15 (PracticeTest 1): "
     "presentation/response_lid/render_left_choice/flow_mat 2/material/mattext/@Ans:",
     1},
    {"drag area not two corners",
     {{"20,20 30,30", "20,20,30,30"}},
     "error: item 16 (PracticeTest 1): resprocessing/respcondition 2/conditionvar/varinside:",
     1},
    {"drag piece without area",
     {{R"(title="P2")", R"(title="P3")"}},
     "error: item 16 (PracticeTest 1): presentation/response_xy/render_hotspot/response_label 2: "
     "no area",
     1},
    {"drag piece whose ident holds a quote",
     {{R"(ident="P2")", R"(ident="P'2")"}},
     "error: item 16 (PracticeTest 1): presentation/response_xy/render_hotspot/response_label 2: "
     "no area (resprocessing/respcondition) is titled \"P'2\"",
     1},
    {"drag marks that cannot be reached",
     {{R"(MaxMarks="2" EvalComp)", R"(MaxMarks="3" EvalComp)"}},
     "error: item 16 (PracticeTest 1): @MaxMarks: 3, but the pieces' areas give 2",
     1},
    {"simulation host missing",
     {{R"(<Component name="Host_4")", R"(<Component name="Host_9")"}},
     "error: item 17 (PracticeTest 1): presentation//Component[@name='Host_4']: missing",
     1},
    {"simulation steps with a gap",
     {{R"(<Step value="2")", R"(<Step value="3")"}},
     "error: item 17 (PracticeTest 1): SupportedCommands/Track/Step[@value='2']: missing",
     1},
    {"simulation matching of an unknown kind",
     {{"<SupportedCommands>", R"(<SupportedCommands matching="fuzzy">)"}},
     "error: item 17 (PracticeTest 1): SupportedCommands/@matching: \"fuzzy\" is not \"router\"",
     1},
    {"router matching of a command the router does not read",
     {{"<SupportedCommands>", R"(<SupportedCommands matching="router">)"},
      {"<command>show clock</command>", "<command>show clok</command>"}},
     "error: item 17 (PracticeTest 1): SupportedCommands/Track/Step[@value='2']/command: "
     "\"show clok\" is not a command the router reads after \"R1#\"",
     1},
    {"router matching after a prompt of an unknown mode",
     {{"<SupportedCommands>", R"(<SupportedCommands matching="router">)"},
      {R"(PromptBegin="R1#")", R"(PromptBegin="R1(config-map)#")"}},
     "warning: item 17 (PracticeTest 1): SupportedCommands/Track/Step[@value='2']/@PromptBegin: "
     "\"R1(config-map)#\" shows a mode the router keywords do not cover",
     0},
    {"simulation without answer picture",
     {{R"(image="answer17.gif")", R"(image="")"}},
     "error: item 17 (PracticeTest 1): presentation/Explanation/@image: empty",
     1},
    {"simulation marks not a number",
     {{R"(title="Enable R1" MaxMarks="2")", R"(title="Enable R1" MaxMarks="lots")"}},
     "error: item 17 (PracticeTest 1): @MaxMarks (the sixth attribute): \"lots\" is not",
     1},
    {"missing piece picture",
     {{R"(uri="piece2.gif")", R"(uri="piece9.gif")"}},
     "error: item 16 (PracticeTest 1): presentation/response_xy/render_hotspot/response_label "
     "2/material/matimage/@uri: picture \"piece9.gif\" not found",
     1},
    {"missing answer picture",
     {{R"(uri="hotspot.gif")", R"(uri="spot.gif")"}},
     "error: item 14 (PracticeTest 1): "
     "presentation/response_xy/render_hotspot/material/matimage/@uri (answer picture): picture "
     "\"spot1.gif\" not found",
     1},
    {"practice exam with one feedback",
     {{R"(<assessfeedback ident="Pass"><flow_mat><material><mattext>Well done.</mattext></material></flow_mat></assessfeedback>)",
       ""}},
     "error: exam PracticeTest 1: assessfeedback: 1 found, the customized exam copies the first "
     "two",
     1},
    {"practice exam without objectives",
     {{"<objectives><material><mattext>All objectives.</mattext></material></objectives>", ""}},
     "error: exam PracticeTest 1: objectives: missing",
     1},
    {"remark naming no feedback",
     {{R"(linkrefid="Pass")", R"(linkrefid="Passed")"}},
     "error: exam PracticeTest 1: outcomes_processing/outcomes_feedback_test "
     "2/displayfeedback/@linkrefid: \"Passed\" names no assessfeedback",
     1},
    {"remark limit not a number",
     {{R"(testoperator="GTE">6<)", R"(testoperator="GTE">six<)"}},
     "error: exam PracticeTest 1: outcomes_processing/outcomes_feedback_test "
     "2/test_variable/variable_test: \"six\" is not a whole number",
     1},
    {"mark beyond 16 bits",
     {{R"(<setvar action="Add">3</setvar>)", R"(<setvar action="Add">40000</setvar>)"}},
     "error: item 13 (PracticeTest 1): resprocessing/respcondition 1/setvar: \"40000\" is not",
     1},
    {"multiple choice marks only set",
     {{R"(<setvar action="Add">2</setvar>)", R"(<setvar action="Set">2</setvar>)"}},
     "error: item 12 (PracticeTest 1): resprocessing/respcondition/setvar: missing",
     1},
    {"exam marks beyond 16 bits",
     {{R"(<setvar action="Add">3</setvar>)", R"(<setvar action="Add">30000</setvar>)"},
      {R"(MaxMarks="2"><presentation>)", R"(MaxMarks="30000"><presentation>)"}},
     "error: exam PracticeTest 1: item: the items' maximum marks add up to 60008",
     1},
    {"level outside the three",
     {{R"(topic="Routing" level="Expert")", R"(topic="Routing" level="Guru")"}},
     "warning: item 14 (PracticeTest 1): level: \"Guru\" is not Beginner, Intermediate or Expert",
     0},
    {"single choice with several answers",
     {{"Two</mattext></material></response_label>\n</render_choice></response_lid></presentation>\n"
       "<resprocessing><respcondition><conditionvar><varequal>A</varequal>",
       "Two</mattext></material></response_label>\n</render_choice></response_lid></presentation>\n"
       "<resprocessing><respcondition><conditionvar><varequal>A</varequal><varequal>B</varequal>"}},
     "warning: item 18 (Final Test): resprocessing/respcondition/conditionvar/varequal: the "
     "full exams accept only the first of 2 answers",
     0},
    {"no exams",
     {{"<questestinterop>", "<exams>"}, {"</questestinterop>", "</exams>"}},
     "error: question bank: MainQuestionBank/questestinterop/assessment: missing",
     1},
};

// Lints the clean bank with each case's edits and looks for the case's line.
void expectEachFault(std::span<const LintCase> cases) {
    // Each case lints a fresh copy of the clean bank with only its own edits, so edits never pile
    // up from one case to the next.
    for (const LintCase& c : cases) {
        SCOPED_TRACE(c.check);
        const ToolRun run = LintFolder(edited(cleanQuestionBank(), c.edits)).lint();
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        // The newline put before the output and the expected line makes the match start a line;
        // the expected text need only be the start of that line.
        EXPECT_NE(("\n" + run.out).find(std::string("\n") + c.expectedLine), std::string::npos)
            << run.out;
        // Problems go to standard output, so standard error stays empty for every bank fault in
        // these tables.
        EXPECT_EQ(run.err, "");
    }
}

TEST(QbankLint, ReportsEachFaultWithItsItemAndElement) { expectEachFault(kLintCases); }

// Banks that read cleanly but cannot be answered as they should: the lint answers every item
// through the question classes.
TEST(QbankLint, AnswersEveryItemWithItsKeyAndWrongly) {
    // Each edit leaves the bank well formed, but answering the item with its key scores short, or
    // answering it wrongly still scores. The row with the type fault in item 14 shows that item 15
    // is still answered when another item cannot be. A text drag box that accepts both TCP and UDP
    // lets a swapped answer still score 2 of 2.
    const LintCase cases[] = {
        {"text drag answer no selection gives",
         {{"<Ansval>UDP</Ansval>", "<Ansval>QUIC</Ansval>"}},
         "error: item 15 (PracticeTest 1): key: answered with its key the item scores 0 of 2",
         1},
        {"a fault in another item",
         {{R"(ident="14" type="HOT SPOT")", R"(ident="14" type="Hot Spot")"},
          {"<Ansval>UDP</Ansval>", "<Ansval>QUIC</Ansval>"}},
         "error: item 15 (PracticeTest 1): key: answered with its key the item scores 0 of 2",
         1},
        {"text drag box that takes any selection",
         {{"<varequal><Ansval>TCP</Ansval></varequal>",
           "<varequal><Ansval>TCP</Ansval><Ansval>UDP</Ansval></varequal>"}},
         "error: item 15 (PracticeTest 1): key: answered wrongly the item still scores 2 of 2",
         1},
        {"diagram area written corner to corner backwards",
         {{"20,20 30,30", "30,30 20,20"}},
         "error: item 16 (PracticeTest 1): key: answered with its key the item scores",
         1},
        {"hot spot rectangle of negative width",
         {{"10,20,30,40", "10,20,-30,40"}},
         "error: item 14 (PracticeTest 1): key: answered with its key the item scores 0 of 1",
         1},
        {"simulation track that ends by leaving privileged mode",
         {{"<command>show clock</command>", "<command>disable</command>"}},
         "error: item 17 (PracticeTest 1): key: answered with its key the item scores 0 of 2",
         1},
        {"fill-in answer written on its own line",
         {{"<varequal>show ip route</varequal>",
           "<varequal>show ip route</varequal><varequal>\nsh ip route</varequal>"}},
         "error: item 13 (PracticeTest 1): resprocessing/respcondition/conditionvar/varequal: the "
         "accepted answer \"sh ip route\" scores 0 of 3",
         1},
    };
    expectEachFault(cases);
}

// Two edits give one error and one warning, so the output holds exactly the two problem lines and
// the summary, which uses the singular "error" and "warning".
TEST(QbankLint, PrintsOneLinePerProblemThenTheSummary) {
    const ToolRun run =
        LintFolder(edited(cleanQuestionBank(), {{R"(ident="13")", R"(ident="013")"},
                                                {R"(level="Expert")", R"(level="")"}}))
            .lint();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(lineCount(run.out), 3u) << run.out;
    EXPECT_NE(run.out.find("QuestionBank.xml: 10 items, 1 error, 1 warning\n"), std::string::npos)
        << run.out;
}

TEST(QbankLint, ReadsAScrambledBankWithItsPassWord) {
    LintFolder folder(cleanQuestionBank());
    // The scrambled copy sits beside the plain bank, so the .qdt path alone decides which file is
    // read.
    folder.folder.writeScrambled("QuestionBank.qdt", cleanQuestionBank(), kBankPassWord);
    const std::string scrambled = folder.folder.path("QuestionBank.qdt").string();
    const ToolRun run = runQbank({"lint", scrambled, "--word", kBankPassWord});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;

    // Without --word the scrambled bank cannot be read: exit 2 and a message naming the option.
    const ToolRun withoutWord = runQbank({"lint", scrambled});
    EXPECT_EQ(withoutWord.exitCode, 2);
    EXPECT_NE(withoutWord.err.find("needs --word"), std::string::npos) << withoutWord.err;
}

// The correct entries of the clean bank's full exams.
std::map<std::string, std::string> cleanEntries() {
    // Several accepted answers are encoded one by one and joined with "~"; only idents 11, 12, 13
    // and 18 have entries.
    return {{"11", encoded("B")},
            {"12", encoded("A") + "~" + encoded("C")},
            {"13", encoded("show ip route") + "~" + encoded("sh ip route")},
            {"18", encoded("A")}};
}

std::string answerBankText(const std::map<std::string, std::string>& entries) {
    // One ANS element per entry, in the map's ident order, inside a single ANSWERS element.
    std::string xml = "<ANSWERS>";
    for (const auto& [ident, entry] : entries) {
        xml += "<ANS ident=\"" + ident + "\">" + entry + "</ANS>";
    }
    return xml + "</ANSWERS>";
}

struct AnswerCase {
    const char* fault;
    const char* ident;
    std::optional<std::string> entry;  // nothing: the entry is left out
    const char* expectedLine;
};

// The clean run comes first, so each case's error can only come from the one entry it changes or
// drops.
TEST(QbankLint, ChecksTheAnswerBankAgainstTheItems) {
    const AnswerCase cases[] = {
        {"entry missing", "13", std::nullopt,
         "error: item 13 (PracticeTest 1): answer bank ANS: missing"},
        {"single choice answer that is no option", "11", encoded("Z"),
         "error: item 11 (PracticeTest 1): answer bank ANS: decodes to \"Z\", which is no option"},
        {"multiple choice with one answer too few", "12", encoded("A"),
         "error: item 12 (PracticeTest 1): answer bank ANS: holds 1 answers, the item 2"},
        {"entry that does not decode", "13", "12x+",
         "error: item 13 (PracticeTest 1): answer bank ANS: \"12x+\" does not decode"},
        {"fill answer the item does not accept", "13", encoded("show ip routes"),
         "error: item 13 (PracticeTest 1): answer bank ANS: decodes to \"show ip routes\", which "
         "is no answer"},
        {"fill answer bank without its second answer", "13", encoded("show ip route"),
         "error: item 13 (PracticeTest 1): answer bank ANS: holds 1 answers, the item 2"},
    };
    // Item 13 accepts two answers, and its entry holds both.
    const std::string bank =
        edited(cleanQuestionBank(), {{"<varequal>show ip route</varequal>",
                                      "<varequal>show ip route</varequal><varequal>sh ip "
                                      "route</varequal>"}});
    const LintFolder clean(bank);
    // The answer bank is written stretched under the name quar and handed to lint with --answers.
    clean.folder.writeStretched("quar", answerBankText(cleanEntries()));
    const ToolRun cleanRun = clean.lint({"--answers", clean.folder.path("quar").string()});
    EXPECT_EQ(cleanRun.exitCode, 0) << cleanRun.out << cleanRun.err;

    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.fault);
        // Starts from the clean entries, then replaces the case's entry or, when the case holds
        // none, erases it.
        std::map<std::string, std::string> entries = cleanEntries();
        if (c.entry) {
            entries[c.ident] = *c.entry;
        } else {
            entries.erase(c.ident);
        }
        // A fresh folder per case keeps each case's answer bank separate.
        const LintFolder folder(bank);
        folder.folder.writeStretched("quar", answerBankText(entries));
        const ToolRun run = folder.lint({"--answers", folder.folder.path("quar").string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.out.find(c.expectedLine), std::string::npos) << run.out;
    }
}

TEST(QbankLint, SampleQuestionBankPasses) {
    // The sample folder is whatever the macro names; the test is skipped, not failed, until that
    // folder holds a question bank.
    const fs::path sample = QUARNELL_SAMPLE_DIR;
    if (!fs::exists(sample / "Database/QuestionBank.xml")) GTEST_SKIP() << "no sample content yet";
    const ToolRun run = runQbank({"lint", (sample / "Database/QuestionBank.xml").string(),
                                  "--images", (sample / "Images/QuestionImage").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

TEST(QbankAnswers, WritesTheStretchedAnswersOfTheFullExams) {
    const TempAppFolder folder;
    // Every accepted answer of a fill-in item goes in, so each one scores in the full exams.
    folder.writePlain("QuestionBank.xml",
                      edited(cleanQuestionBank(), {{"<varequal>show ip route</varequal>",
                                                    "<varequal> show ip route </varequal>"
                                                    "<varequal>sh ip ro</varequal>"}}));
    // The answer bank goes to Database/quar, so the Database folder must exist before the run.
    fs::create_directories(folder.path("Database"));
    const ToolRun run = runQbank({"answers", folder.path("QuestionBank.xml").string(),
                                  folder.path("Database/quar").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Read back the way the program reads it.
    AnswerBank bank;
    // Loads from the folder root, finding the answer bank under Database the way the program does.
    bank.load(folder.folder());
    const AnswerKey key = ContentSettings{}.answerKey;
    EXPECT_EQ(decodeAnswer(bank.entryFor("11").value_or(""), key), "B");
    EXPECT_EQ(decodeAnswers(bank.entryFor("12").value_or(""), key),
              (std::vector<std::string>{"A", "C"}));
    // The padded " show ip route " comes back trimmed and "sh ip ro" is kept, so every accepted
    // answer of the fill-in item is written.
    EXPECT_EQ(decodeAnswers(bank.entryFor("13").value_or(""), key),
              (std::vector<std::string>{"show ip route", "sh ip ro"}));
    EXPECT_EQ(decodeAnswer(bank.entryFor("18").value_or(""), key), "A");
    EXPECT_FALSE(bank.entryFor("1")) << "the Trial exam scores from its items";
    EXPECT_FALSE(bank.entryFor("14")) << "a hot spot scores from its item";
}

TEST(QbankAnswers, EncodingExponentInvertsTheDefaultKey) {
    const AnswerKey key = ContentSettings{}.answerKey;
    // All 256 byte values, one at a time, must decode back to themselves.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string plain(1, static_cast<char>(byte));
        EXPECT_EQ(decodeAnswer(encoded(plain), key), plain) << byte;
    }
}

TEST(QbankPack, PackAndUnpackRoundTrip) {
    const TempAppFolder folder;
    // The text holds non-ASCII bytes and ends with a zero byte, so the round trip must keep every
    // byte rather than stop at the zero.
    std::string plain = "<SYSTEM_INFO>caf\xc3\xa9</SYSTEM_INFO>";
    plain.push_back('\0');
    folder.writePlain("plain.xml", plain);
    struct Mode {
        std::vector<std::string> options;
        std::string expectedPacked;
    };
    // Each mode's expected bytes are computed here, without the tool: with the default content
    // word, with an explicit word, or with stretchText.
    const Mode modes[] = {
        {{}, scrambledWith(plain, ContentSettings{}.contentWord)},
        {{"--word", "otherword"}, scrambledWith(plain, "otherword")},
        {{"--stretch"}, stretchText(plain)},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.options.empty() ? "content word" : mode.options.front());
        std::vector<std::string> pack = {"pack", folder.path("plain.xml").string(),
                                         folder.path("packed").string()};
        std::vector<std::string> unpack = {"unpack", folder.path("packed").string(),
                                           folder.path("back.xml").string()};
        // pack and unpack get the same options, so each mode unpacks with the word or stretch it
        // packed with.
        pack.insert(pack.end(), mode.options.begin(), mode.options.end());
        unpack.insert(unpack.end(), mode.options.begin(), mode.options.end());
        ASSERT_EQ(runQbank(pack).exitCode, 0);
        // The packed file must match byte for byte before unpack is asked to give back the
        // original.
        EXPECT_EQ(folder.read("packed"), mode.expectedPacked);
        ASSERT_EQ(runQbank(unpack).exitCode, 0);
        EXPECT_EQ(folder.read("back.xml"), plain);
    }
}

// Modification time in nanoseconds: an untouched file keeps it.
long long modifiedAt(const fs::path& path) {
    // Returns -1 when stat fails, so a missing file never equals a real time; st_mtim holds the
    // POSIX modification time down to nanoseconds.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return -1;
    return info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
}

class QbankBuild : public ::testing::Test {
  protected:
    // The destination starts with the candidate's reports and log, which build must leave alone,
    // and with stale plain Tips.html and quiz.XML, which build must remove. The source has its own
    // MainReport.qdt, so any copy over the candidate's file would show.
    void SetUp() override {
        writeSourceTree(source, cleanQuestionBank());
        source.writePlain("Database/Report/MainReport.qdt", "from the source tree");
        dest.writePlain("Database/Report/MainReport.qdt", "the candidate's reports");
        dest.writePlain("log.txt", "start-up log");
        dest.writePlain("Database/Tips.html", "stale plain notes");
        dest.writePlain("Database/quiz.XML", "stale plain quiz");
    }

    // Runs `qbank build SRC DEST` on the fixture folders; a test may call it more than once.
    ToolRun build() const {
        return runQbank({"build", source.root().string(), dest.root().string()});
    }

    TempAppFolder source;
    TempAppFolder dest;
};

TEST_F(QbankBuild, ScramblesTheContentFilesWithTheirPassWords) {
    ASSERT_EQ(build().exitCode, 0);
    const std::string contentWord = ContentSettings{}.contentWord;
    // System and Product use the content word, while QuestionBank, Quiz and Tips use the bank pass
    // word; Tips comes from an .html source, the rest from .xml.
    const std::pair<const char*, std::string> scrambledFiles[] = {
        {"System", contentWord}, {"Product", contentWord}, {"QuestionBank", kBankPassWord},
        {"Quiz", kBankPassWord}, {"Tips", kBankPassWord},
    };
    for (const auto& [name, passWord] : scrambledFiles) {
        SCOPED_TRACE(name);
        const std::string plainName =
            std::string(name) + (std::string(name) == "Tips" ? ".html" : ".xml");
        // Scrambling the .qdt again with its pass word must give back the source file exactly.
        EXPECT_EQ(scrambledWith(dest.read(std::string("Database/") + name + ".qdt"), passWord),
                  source.read("Database/" + plainName));
        EXPECT_FALSE(dest.exists("Database/" + plainName)) << "no plain copy stays";
    }
    // The stale quiz.XML goes even though its name differs only in letter case from Quiz.xml.
    EXPECT_FALSE(dest.exists("Database/quiz.XML")) << "stale plain copies in any case go";
}

// After Quiz.xml leaves the source, a rebuild removes Quiz.qdt but keeps Tips.qdt, whose source
// remains.
TEST_F(QbankBuild, WithdrawsAnOptionalFileTheSourcesNoLongerHold) {
    ASSERT_EQ(build().exitCode, 0);
    ASSERT_TRUE(dest.exists("Database/Quiz.qdt"));
    fs::remove(source.path("Database/Quiz.xml"));
    ASSERT_EQ(build().exitCode, 0);
    EXPECT_FALSE(dest.exists("Database/Quiz.qdt"));
    EXPECT_TRUE(dest.exists("Database/Tips.qdt"));
}

TEST_F(QbankBuild, WritesTheAnswerBankAndTheSettings) {
    ASSERT_EQ(build().exitCode, 0);
    AnswerBank bank;
    bank.load(dest.folder());
    const AnswerKey key = ContentSettings{}.answerKey;
    EXPECT_EQ(decodeAnswers(bank.entryFor("12").value_or(""), key),
              (std::vector<std::string>{"A", "C"}));
    // Item 13 has a single accepted answer in the clean bank, so decodeAnswer reads it whole.
    EXPECT_EQ(decodeAnswer(bank.entryFor("13").value_or(""), key), "show ip route");
    // The settings file must equal the default settings' ini text exactly.
    EXPECT_EQ(dest.read("quarnell.ini"), ContentSettings{}.toIniText());
}

TEST_F(QbankBuild, CopiesOtherFilesAndLeavesTheCandidatesFilesAlone) {
    // The time is taken before build, so an equal time afterwards shows the candidate's report was
    // not rewritten at all, not merely rewritten with the same text.
    const long long reportTime = modifiedAt(dest.path("Database/Report/MainReport.qdt"));
    ASSERT_EQ(build().exitCode, 0);
    EXPECT_EQ(dest.read("Database/Instructions.htm"), source.read("Database/Instructions.htm"));
    // The source spells the picture folder "Images" and "images"; the program finds files
    // without regard to letter case only when one folder holds them all.
    EXPECT_EQ(readTextFile(dest.folder().resolve("images/productimages/icon.ico")), "ICON");
    EXPECT_TRUE(fileExists(dest.folder().resolve("Images/QuestionImage/Answer17.GIF")));
    // Exactly one picture folder exists at the root, whichever spelling it takes.
    EXPECT_EQ(std::count_if(fs::directory_iterator(dest.root()), fs::directory_iterator(),
                            [](const fs::directory_entry& entry) {
                                return entry.path().filename() == "Images" ||
                                       entry.path().filename() == "images";
                            }),
              1);
    // README.md from the source is not copied.
    EXPECT_FALSE(dest.exists("README.md"));
    EXPECT_EQ(dest.read("Database/Report/MainReport.qdt"), "the candidate's reports");
    EXPECT_EQ(modifiedAt(dest.path("Database/Report/MainReport.qdt")), reportTime);
    EXPECT_EQ(dest.read("log.txt"), "start-up log");
}

TEST_F(QbankBuild, RebuildRewritesOnlyChangedFiles) {
    ASSERT_EQ(build().exitCode, 0);
    // The bank's time after the first build; a rebuild with an unchanged bank must keep it.
    const long long bankTime = modifiedAt(dest.path("Database/QuestionBank.qdt"));
    source.writePlain("Database/Instructions.htm", "<html><body>Changed</body></html>");
    const ToolRun rebuild = build();
    ASSERT_EQ(rebuild.exitCode, 0);
    // Only the changed Instructions.htm is written on the rebuild.
    EXPECT_NE(rebuild.out.find(": 1 files written,"), std::string::npos) << rebuild.out;
    EXPECT_EQ(modifiedAt(dest.path("Database/QuestionBank.qdt")), bankTime);
    EXPECT_EQ(dest.read("Database/Instructions.htm"), "<html><body>Changed</body></html>");
}

// An unknown type in item 14 stops the build. The problem goes to standard output and one line to
// standard error, System.qdt is not written, and the stale Tips.html is still in place, so nothing
// was written or removed.
TEST_F(QbankBuild, StopsBeforeWritingWhenTheBankHasErrors) {
    source.writePlain("Database/QuestionBank.xml",
                      edited(cleanQuestionBank(), {{R"(type="HOT SPOT")", R"(type="Hotspot")"}}));
    const ToolRun run = build();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("error: item 14 (PracticeTest 1): type:"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "qbank build: the question bank has errors; nothing was written\n");
    EXPECT_FALSE(dest.exists("Database/System.qdt"));
    EXPECT_TRUE(dest.exists("Database/Tips.html"));
}

TEST(QbankArguments, BadArgumentsOrInputEndInOneLine) {
    const TempAppFolder folder;
    folder.writePlain("plain.txt", "text");
    folder.writePlain("broken.xml", "<MainQuestionBank>");
    folder.writePlain("bank.xml", cleanQuestionBank());
    folder.writePlain("src/Database/System.xml", "<SYSTEM_INFO/>");
    const std::string plain = folder.path("plain.txt").string();
    const std::string out = folder.path("out").string();
    const std::string src = folder.path("src").string();
    // Each case is one wrong command, argument count, option or unreadable path; a DEST inside SRC
    // is refused as well.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"frobnicate"}, "qbank: unknown command \"frobnicate\""},
        {{"build", src}, "qbank build: expects 2 file arguments, got 1"},
        {{"build", "/nonexistent/src", out}, "qbank build: no source folder"},
        {{"build", src, folder.path("src/out").string()}, "qbank build: DEST"},
        {{"build", src, out}, "qbank build: cannot read"},
        {{"pack", plain, out, "--word"}, "qbank pack: option --word needs a value"},
        {{"pack", plain, out, "--word", ""}, "qbank pack: option --word needs a word"},
        {{"pack", plain, out, "--word", "w", "--stretch"}, "qbank pack: give either"},
        {{"pack", "/nonexistent/plain", out}, "qbank pack: cannot read /nonexistent/plain"},
        {{"unpack", plain, "/nonexistent/folder/out"}, "qbank unpack: cannot write"},
        {{"answers", folder.path("broken.xml").string(), out}, "qbank answers: "},
        {{"lint", "/nonexistent/bank.xml"}, "qbank lint: cannot read"},
        {{"lint", folder.path("broken.xml").string()}, "qbank lint: "},
        {{"lint", plain, "--images", "/nonexistent/pictures"}, "qbank lint: no picture folder"},
        {{"lint", plain, "--bogus"}, "qbank lint: unknown option --bogus"},
        {{"lint", folder.path("bank.xml").string(), "--answers", "/nonexistent/quar"},
         "qbank lint: cannot read /nonexistent/quar"},
    };
    for (const auto& [args, expected] : cases) {
        // Labels the trace with the command and its first argument.
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        const ToolRun run = runQbank(args);
        EXPECT_EQ(run.exitCode, 2);
        // rfind from position 0 checks that standard error starts with the expected text.
        EXPECT_EQ(run.err.rfind(expected, 0), 0u) << run.err;
        // Exactly one line on standard error and nothing on standard output, whichever way the run
        // failed.
        EXPECT_EQ(lineCount(run.err), 1u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(QbankArguments, HelpAndNoArgumentsPrintUsage) {
    // --help prints the usage to standard output and exits 0, while no arguments prints it to
    // standard error and exits 2.
    const ToolRun help = runQbank({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("qbank build SRC DEST"), std::string::npos);
    const ToolRun none = runQbank({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("qbank lint QUESTIONBANK.xml"), std::string::npos);
    // A command's own --help prints just that command's usage line and exits 0.
    const ToolRun commandHelp = runQbank({"pack", "--help"});
    EXPECT_EQ(commandHelp.exitCode, 0);
    EXPECT_EQ(commandHelp.out, "usage: qbank pack PLAIN SCRAMBLED [--word WORD | --stretch]\n");
}

}  // namespace
}  // namespace quarnell::test
