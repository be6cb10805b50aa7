/*
 * Builds small question banks from inline item snippets, lints them with the qbank tool and checks
 * its exit code and the lines it prints. Each snippet helper yields one item of one kind, with its
 * key or layout placed where a case needs it. lintBank writes the two item strings, a shape and a
 * fixed set of GIF headers into a fresh temporary folder, then runs `qbank lint` on the bank
 * folder. The table test expects exit code 1 and one given line per fault, while a bank balanced
 * on every count must exit 0. Two more tests cover the practice-exam count the System file
 * announces and the --partial option.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qbank/TinyBank.h"
#include "qbank/ToolRun.h"
#include "support/TempAppFolder.h"

namespace quarnell::test {
namespace {

// A multiple-choice item with four options keyed at the two positions.
std::string multipleSource(int ident, int first, int second) {
    std::string item = R"(<choice ident=")" + std::to_string(ident) +
                       R"(" level="Beginner" exams="P1"><stem>Which two?</stem>)";
    // Options read "Option 1" to "Option 4" but are keyed by zero-based position:
    // multipleSource(11, 1, 3) keys the second and fourth options, which the lint reports as the
    // key set B+D.
    for (int k = 0; k < 4; ++k) {
        // An option gets key="true" at either position, so passing the same position twice keys a
        // single option.
        item += std::string("<option") + (k == first || k == second ? R"( key="true")" : "") +
                ">Option " + std::to_string(k + 1) + "</option>";
    }
    return item + "<explanation>Because.</explanation></choice>\n";
}

// A single-choice item whose key, at position `key`, is also its one longest option.
std::string longestKeySource(int ident, int key) {
    std::string item = R"(<choice ident=")" + std::to_string(ident) +
                       R"(" level="Beginner" exams="P1"><stem>Which?</stem>)";
    // Every other option is "Short k", far shorter than the keyed text, so the key is the single
    // longest option wherever it sits.
    for (int k = 0; k < 4; ++k) {
        item += k == key ? R"(<option key="true">The one option written out at length</option>)"
                         : "<option>Short " + std::to_string(k) + "</option>";
    }
    return item + "<explanation>Because.</explanation></choice>\n";
}

// The rectangle goes in twice, as the hot-spot area and as the correct response, so the key always
// matches the area. Read as left, top, width, height, "140,90,20,20" has its centre at 150,100,
// the middle of the 300 by 200 hs.gif that lintBank writes, while "10,10,20,20" sits in a corner.
std::string hotSpotSource(int ident, const std::string& rect) {
    return R"(<item ident=")" + std::to_string(ident) +
           R"(" type="HOT SPOT" level="Beginner" exams="P1"><presentation>
<response_xy ident="HOTSPOT" rcardinality="Single"><material><mattext>Click it.</mattext></material>
<render_hotspot><material><matimage imagtype="image/gif" uri="hs.gif"/></material>
<response_label ident="AREA">)" +
           rect + R"(</response_label></render_hotspot></response_xy>
<explanation><mattext>Because.</mattext></explanation></presentation>
<resprocessing><respcondition title="Correct"><conditionvar><varequal respident="HOTSPOT">)" +
           rect + R"(</varequal></conditionvar>
<setvar action="Add" varname="SCORE">1</setvar></respcondition></resprocessing></item>
)";
}

// A diagram item with two pieces listed as `first`, `second`; P1 belongs at the top, P2 below.
std::string diagramSource(const char* first, const char* second) {
    // Each piece's ident also names its picture, dd_P1.gif or dd_P2.gif, and lintBank writes both
    // of these pictures.
    const auto label = [](const char* piece) {
        return std::string(R"(<response_label ident=")") + piece +
               R"("><material><matimage uri="dd_)" + piece +
               R"(.gif"/></material></response_label>)";
    };
    // The P1 area spans y 10 to 30 and the P2 area spans y 50 to 70, so listing P1 then P2 repeats
    // the areas' top-to-bottom order and is flagged; the balanced bank lists P2 first. Each area
    // adds 1 to SCORE, giving the MaxMarks of 2.
    return R"(<item ident="23" type="Drag Drop" level="Beginner" exams="P1" MaxMarks="2" EvalComp="NO">
<presentation><material><mattext>Drag them.</mattext></material>
<response_xy ident="DRAG" rcardinality="Multiple"><render_hotspot>
<material><matimage uri="dd.gif"/></material>)" +
           label(first) + label(second) + R"(</render_hotspot></response_xy>
<explanation><mattext>Because.</mattext></explanation></presentation>
<resprocessing>
<respcondition title="P1"><conditionvar><varinside respident="DRAG" areatype="Rectangle">10,10 60,30</varinside></conditionvar><setvar action="Add" varname="SCORE">1</setvar></respcondition>
<respcondition title="P2"><conditionvar><varinside respident="DRAG" areatype="Rectangle">10,50 60,70</varinside></conditionvar><setvar action="Add" varname="SCORE">1</setvar></respcondition>
</resprocessing></item>
)";
}

// A text drag item whose boxes take TCP, then UDP; the selections listed as given.
std::string textDragSource(const char* first, const char* second) {
    // Boxes T_1 and T_2 take TCP and UDP, so selections given as TCP, UDP follow the boxes' order
    // and are flagged, while UDP, TCP passes. The one correct condition adds 2, matching MaxMarks.
    return std::string(
               R"(<item ident="24" type="Text Drag Drop" level="Beginner" exams="P1" MaxMarks="2">
<presentation><material><mattext>Drag them.</mattext></material>
<response_lid ident="TDD" rcardinality="Ordered"><render_left_choice>
<flow_mat><material><mattext ident="L1" Ans="1">HTTPS</mattext></material></flow_mat>
<flow_mat><material><mattext ident="L2" Ans="1">TFTP</mattext></material></flow_mat>
</render_left_choice><render_right_choice>
<flow_mat><material><mattext ident="R1">)") +
           first + R"(</mattext></material></flow_mat>
<flow_mat><material><mattext ident="R2">)" +
           second + R"(</mattext></material></flow_mat>
</render_right_choice></response_lid>
<explanation><mattext>Because.</mattext></explanation></presentation>
<resprocessing><respcondition title="Correct"><conditionvar uri="tdd24a.gif">
<varequal respident="T_1"><Ansval>TCP</Ansval></varequal>
<varequal respident="T_2"><Ansval>UDP</Ansval></varequal>
</conditionvar><setvar action="Add" varname="SCORE">2</setvar></respcondition></resprocessing></item>
)";
}

// A GIF header of the size, enough for the picture checks to read it.
std::string gifOfSize(int width, int height) {
    // After the six-byte signature come only the width and the height, each as two bytes with the
    // low byte first: 300 becomes 0x2C then 0x01. Values above 65535 lose their upper bits.
    std::string gif = "GIF89a";
    for (const int value : {width, height}) {
        gif += static_cast<char>(value & 0xFF);
        gif += static_cast<char>(value >> 8);
    }
    return gif;
}

ToolRun lintBank(const std::string& items11, const std::string& items21,
                 const TinyShape& shape = {}, const std::vector<std::string>& extra = {}) {
    // A fresh folder per call keeps each case from seeing another case's files.
    TempAppFolder folder;
    writeBankFolder(folder, "bank", items11, items21, shape);
    // Every picture the snippets name is written at 300 by 200, along with names that have 1
    // appended, which the lint looks up as answer pictures. The hot-spot centres are judged
    // against that 300 by 200 size.
    for (const char* name : {"hs.gif", "hs1.gif", "dd.gif", "dd1.gif", "dd_P1.gif", "dd_P2.gif",
                             "tdd24.gif", "tdd24a.gif"}) {
        folder.writePlain(std::string("Images/QuestionImage/") + name, gifOfSize(300, 200));
    }
    // Extra options such as --partial come after the bank folder path.
    std::vector<std::string> args = {"lint", folder.path("bank").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return runQbank(args);
}

// One table row: fault labels the trace, the two strings and the shape go to lintBank, and
// expectedLine must begin a line of the output.
struct BankCase {
    const char* fault;
    std::string items11;
    std::string items21;
    // As the expected lines show, the first string holds limits reported against the practice exam
    // (items, weighted, perdomain, simulations). The second holds limits reported against topics,
    // domains or the whole bank.
    TinyShape shape;
    const char* expectedLine;
};

// Each bank shows one way a candidate could score without knowing the answers, or one way the
// bank falls short of its shape.
TEST(QbankBankLint, ReportsWhatLetsACandidateGuessAndWhatTheBankLacks) {
    // Keys A, B and C; with item 21 keyed at D in most rows, each of the four positions is keyed
    // once, so the key-position check stays quiet there.
    const std::string balanced =
        choiceSource(11, "P1", 0) + choiceSource(12, "P1", 1) + choiceSource(13, "P1", 2);
    // Worked number: the first row keys all four single-choice items at position 1, which the lint
    // reports as B in 4 of 4 (100 %), above the 0 to 2 allowed. In the weight row, Basics holds
    // the three balanced items out of four in the exam, giving 75.0 %, outside 60 % +/- 3.
    const BankCase cases[] = {
        {"biased key position",
         choiceSource(11, "P1", 1) + choiceSource(12, "P1", 1) + choiceSource(13, "P1", 1),
         choiceSource(21, "P1", 1),
         {},
         "error: the bank: single choice key position B: key of 4 of 4 single-choice items with "
         "4 options (100 %); 0 to 2 wanted"},
        {"one multiple-choice key set",
         multipleSource(11, 1, 3) + multipleSource(12, 1, 3) + multipleSource(13, 0, 2),
         multipleSource(21, 1, 3),
         {},
         "error: the bank: multiple choice keys B+D: the keys of 3 of 4 multiple-choice items "
         "(75 %); at most 1 wanted"},
        {"longest option is the key",
         longestKeySource(11, 0) + longestKeySource(12, 1) + longestKeySource(13, 2),
         longestKeySource(21, 3),
         {},
         "error: the bank: longest option: is a key in 4 of 4 choice items (100 %); at most 2 "
         "wanted"},
        {"diagram pieces in the order of their areas",
         balanced + diagramSource("P1", "P2"),
         choiceSource(21, "P1", 3),
         {},
         "error: item 23 (PracticeTest 1): presentation/response_xy/render_hotspot/"
         "response_label: the pieces are listed in the order of their areas (top to bottom)"},
        {"text selections in the order of the boxes",
         balanced + textDragSource("TCP", "UDP"),
         choiceSource(21, "P1", 3),
         {},
         "error: item 24 (PracticeTest 1): presentation/response_lid/render_right_choice: the "
         "selections are listed in the order the answer boxes take them"},
        {"hot spots in the middle of their pictures",
         balanced + hotSpotSource(14, "140,90,20,20") + hotSpotSource(15, "120,80,40,30"),
         choiceSource(21, "P1", 3),
         {},
         "error: the bank: hot-spot rectangles: 2 of 2 lie with their centre in the middle "
         "ninth of the picture; at most 1 wanted"},
        {"domain weight off",
         balanced,
         choiceSource(21, "P1", 3),
         {R"(weighted="yes")", ""},
         "error: exam PracticeTest 1: domain Basics: 75.0 % of the items and 75.0 % of the "
         "marks; 60 % +/- 3 wanted"},
        {"exam size",
         balanced,
         choiceSource(21, "P1", 3),
         {R"(items="5")", ""},
         "error: exam PracticeTest 1: item: 4 items, 5 wanted"},
        {"items per domain",
         balanced,
         choiceSource(21, "P1", 3),
         {R"(perdomain="2")", ""},
         "error: exam PracticeTest 1: domain Basics: 3 items, 2 wanted"},
        {"kind missing",
         balanced,
         choiceSource(21, "P1", 3),
         {R"(simulations="1")", ""},
         "error: exam PracticeTest 1: type CCNA Network: 0 items, at least 1 wanted"},
        {"exam topic without items",
         balanced,
         choiceSource(21, "P1", 3),
         {"", R"(topicitems="1")"},
         "error: exam topic 1.2: exam items: 0, at least 1 wanted"},
        {"quiz short of a domain",
         balanced,
         choiceSource(21, "P1", 3),
         {"", R"(quizperdomain="1")"},
         "error: domain Basics: quiz items: 0, at least 1 wanted"},
        {"level missing in a domain",
         balanced,
         choiceSource(21, "P1", 3),
         {"", R"(alllevels="yes")"},
         "error: domain Routing: level: no exam item is Intermediate"},
        {"too few exam items",
         balanced,
         choiceSource(21, "P1", 3),
         {"", R"(examitems="5")"},
         "error: the bank: exam items: 4, at least 5 wanted"},
        {"explanation too short",
         balanced + R"(<choice ident="14" level="Beginner" exams="Q"><stem>S?</stem>
<option key="true">a</option><option>b</option>
<explanation>Short. Exam topic 1.1: Cables.</explanation></choice>)",
         choiceSource(21, "P1", 3),
         {},
         "error: item 14 (Quiz): explanation: 5 words, 60 to 160 wanted"},
        {"explanation naming an option by its place",
         balanced + R"(<choice ident="14" level="Beginner" exams="Q"><stem>S?</stem>
<option key="true">a</option><option>b</option>
<explanation>The second option is wrong. Exam topic 1.1: Cables.</explanation></choice>)",
         choiceSource(21, "P1", 3),
         {},
         "error: item 14 (Quiz): explanation: \"The second option\" names an option by its place, "
         "which shuffling changes"},
        {"explanation naming another exam topic",
         balanced + R"(<choice ident="14" level="Beginner" exams="Q"><stem>S?</stem>
<option key="true">a</option><option>b</option>
<explanation>Short. Exam topic 2.1: Static routes.</explanation></choice>)",
         choiceSource(21, "P1", 3),
         {},
         "error: item 14 (Quiz): explanation: does not end with \"Exam topic 1.1: Cables.\""},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each row lints its own bank with no extra options.
        const ToolRun run = lintBank(c.items11, c.items21, c.shape);
        EXPECT_EQ(run.exitCode, 1);
        // A newline goes before both the output and the expected text, so the match must begin a
        // line, the first line included, rather than land mid-line.
        EXPECT_NE(("\n" + run.out).find(std::string("\n") + c.expectedLine), std::string::npos)
            << run.out;
    }
}

TEST(QbankBankLint, ABalancedBankPasses) {
    // Every guessing check passes here. Single-choice keys are A, B, C, D and A over five items,
    // and the multiple-choice key sets are A+C and B+D. One item has its key as the longest
    // option, the pieces and selections are listed against their order, and one of two hot spots
    // is centred. The first string gives nine exam items and the second two, matching items="11".
    // The hotspots, textdragdrops and dragdrops counts match the kinds the bank holds.
    const ToolRun run =
        lintBank(choiceSource(11, "P1", 0) + choiceSource(12, "P1", 1) + choiceSource(13, "P1", 2) +
                     multipleSource(14, 0, 2) + multipleSource(15, 1, 3) +
                     diagramSource("P2", "P1") + textDragSource("UDP", "TCP") +
                     hotSpotSource(16, "10,10,20,20") + hotSpotSource(17, "140,90,20,20"),
                 choiceSource(21, "P1", 3) + longestKeySource(22, 0),
                 {R"(items="11" hotspots="2" textdragdrops="1" dragdrops="1")",
                  R"(topicitems="0" alllevels="no")"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
}

// The program offers as many practice exams as the System file announces.
TEST(QbankBankLint, TheSystemFileAnnouncesThePracticeExamsTheBankHolds) {
    TempAppFolder folder;
    // One single-choice item in each string, both in exam P1, so the bank holds one practice exam.
    writeBankFolder(folder, "bank", choiceSource(11, "P1", 0), choiceSource(21, "P1", 1));
    const auto lintWithCount = [&folder](const char* count) {
        // Each call rewrites System.xml with the given Count before linting, so the two runs
        // differ in that attribute only.
        folder.writePlain(
            "Database/System.xml",
            std::string(R"(<SYSTEM_INFO><CAPTION><TEST type="PracticeTest" Count=")") + count +
                R"(" Name="Practice Test"/></CAPTION></SYSTEM_INFO>)");
        return runQbank({"lint", folder.path("bank").string()});
    };
    EXPECT_EQ(lintWithCount("1").exitCode, 0);
    // Announcing 3 practice exams when the bank holds 1 is an error and exit 1.
    const ToolRun run = lintWithCount("3");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("error: the System file: CAPTION/TEST[@type='PracticeTest']/@Count: "
                           "\"3\" practice exams announced, the bank holds 1"),
              std::string::npos)
        << run.out;
}

TEST(QbankBankLint, APartialBankOnlyWarnsOfWhatItLacks) {
    const std::string items = choiceSource(11, "P1", 0) + choiceSource(12, "P1", 1);
    // Three exam items against items="60" and examitems="500" leave both shape limits unmet.
    const TinyShape shape{R"(items="60" weighted="yes")", R"(examitems="500")"};
    // Without --partial the shortfalls are errors and the run exits 1.
    const ToolRun complete = lintBank(items, choiceSource(21, "P1", 2), shape);
    EXPECT_EQ(complete.exitCode, 1);
    const ToolRun partial = lintBank(items, choiceSource(21, "P1", 2), shape, {"--partial"});
    // With --partial the same shortfalls print as warnings and the run exits 0.
    EXPECT_EQ(partial.exitCode, 0) << partial.out;
    EXPECT_NE(partial.out.find("warning: exam PracticeTest 1: item: 3 items, 60 wanted"),
              std::string::npos)
        << partial.out;
    EXPECT_NE(partial.out.find("warning: the bank: exam items: 3, at least 500 wanted"),
              std::string::npos)
        << partial.out;

    // What lets a candidate guess stays an error in a partial bank.
    const ToolRun biased = lintBank(choiceSource(11, "P1", 1) + choiceSource(12, "P1", 1),
                                    choiceSource(21, "P1", 1), shape, {"--partial"});
    // All three items keyed at B is a key-position error, so the run still exits 1.
    EXPECT_EQ(biased.exitCode, 1);
}

}  // namespace
}  // namespace quarnell::test
