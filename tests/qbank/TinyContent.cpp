/*
 * Assembles one question-bank document from fixed item fragments of many item types, and writes a
 * source tree around it for tests. cleanQuestionBank chains a complete trial assessment, a
 * practice assessment whose head is left open, the practice items and a generated network
 * simulation. It then closes the practice assessment and adds a final assessment that reuses item
 * 11. writeSourceTree writes the database files with a bank text the caller gives, then the
 * picture files that the items name.
 */
#include "qbank/TinyContent.h"

namespace quarnell::test {

namespace {

// A complete assessment of its own, holding one two-option item whose condition matches A and adds
// 1.
constexpr const char* kTrialExam = R"(<assessment title="Trial Test">
<item ident="1" type="Single Choice" topic="Basics" level="Beginner"><presentation>
<material><mattext>Trial question?</mattext></material>
<response_lid><render_choice>
<response_label ident="A"><material><mattext>Yes</mattext></material></response_label>
<response_label ident="B"><material><mattext>No</mattext></material></response_label>
</render_choice></response_lid></presentation>
<resprocessing><respcondition><conditionvar><varequal>A</varequal></conditionvar>
<setvar action="Add">1</setvar></respcondition></resprocessing></item>
</assessment>)";

// Has no closing tag, so the items that follow it in cleanQuestionBank land inside it until the
// literal "</assessment>" after simulation(). Its bands test raw values, 5 or less for Fail and 6
// or more for Pass, not percentages.
constexpr const char* kPracticeHead = R"(<assessment title="PracticeTest">
<objectives><material><mattext>All objectives.</mattext></material></objectives>
<outcomes_processing>
<outcomes_feedback_test><test_variable><variable_test testoperator="LTE">5</variable_test></test_variable><displayfeedback linkrefid="Fail"/></outcomes_feedback_test>
<outcomes_feedback_test><test_variable><variable_test testoperator="GTE">6</variable_test></test_variable><displayfeedback linkrefid="Pass"/></outcomes_feedback_test>
</outcomes_processing>
<assessfeedback ident="Fail"><flow_mat><material><mattext>Study more.</mattext></material></flow_mat></assessfeedback>
<assessfeedback ident="Pass"><flow_mat><material><mattext>Well done.</mattext></material></flow_mat></assessfeedback>
)";

// Names exhibit.gif, which writeCleanPictures creates. cleanQuestionBank places this fragment in
// both the practice and the final assessment, so ident 11 appears twice in the bank.
constexpr const char* kSingleChoice =
    R"(<item ident="11" type="Single Choice" topic="Basics" level="Beginner"><presentation>
<material><mattext>Which layer routes?</mattext></material>
<render_exhibit><material><matimage uri="exhibit.gif"/></material></render_exhibit>
<response_lid><render_choice>
<response_label ident="A"><material><mattext>Layer 2</mattext></material></response_label>
<response_label ident="B"><material><mattext>Layer 3</mattext></material></response_label>
</render_choice></response_lid></presentation>
<resprocessing><respcondition><conditionvar><varequal>B</varequal></conditionvar>
<setvar action="Add">1</setvar></respcondition></resprocessing></item>
)";

// Both correct labels, A and C, sit in one conditionvar, and a match adds 2; B is the only option
// outside the key.
constexpr const char* kMultipleChoice =
    R"(<item ident="12" type="Multiple Choice" topic="Basics" level="Intermediate"><presentation>
<material><mattext>Which two are private?</mattext></material>
<response_lid><render_choice>
<response_label ident="A"><material><mattext>10.0.0.1</mattext></material></response_label>
<response_label ident="B"><material><mattext>8.8.8.8</mattext></material></response_label>
<response_label ident="C"><material><mattext>192.168.1.1</mattext></material></response_label>
</render_choice></response_lid></presentation>
<resprocessing><respcondition><conditionvar><varequal>A</varequal><varequal>C</varequal></conditionvar>
<setvar action="Add">2</setvar></respcondition></resprocessing></item>
)";

// Has no response element. The single accepted text sits in the varequal, and a match adds 3.
constexpr const char* kFillInBlanks =
    R"(<item ident="13" type="Fill In Blanks" topic="Routing" level="Beginner"><presentation>
<material><mattext>Which command shows the routes?</mattext></material></presentation>
<resprocessing><respcondition><conditionvar><varequal>show ip route</varequal></conditionvar>
<setvar action="Add">3</setvar></respcondition></resprocessing></item>
)";

// The hotspot region is one response_label of four comma-separated numbers inside render_hotspot.
// Its respcondition has no conditionvar, only the setvar that adds 1.
constexpr const char* kHotSpot =
    R"(<item ident="14" type="HOT SPOT" topic="Routing" level="Expert"><presentation>
<response_xy><material><mattext>Click the router.</mattext></material>
<render_hotspot><material><matimage uri="hotspot.gif"/></material>
<response_label>10,20,30,40</response_label></render_hotspot></response_xy></presentation>
<resprocessing><respcondition><setvar action="Add">1</setvar></respcondition></resprocessing></item>
)";

// Left texts L1 and L2 each carry Ans="1". The condition lists the expected right texts in left
// order, TCP then UDP, and adds 2, the same as MaxMarks. The conditionvar itself names
// match1a.gif.
constexpr const char* kTextDragDrop =
    R"(<item ident="15" type="Text Drag Drop" topic="Basics" level="Beginner" MaxMarks="2"><presentation>
<material><mattext>Match the protocols.</mattext></material>
<response_lid><render_left_choice>
<flow_mat><material><mattext ident="L1" Ans="1">HTTPS</mattext></material></flow_mat>
<flow_mat><material><mattext ident="L2" Ans="1">TFTP</mattext></material></flow_mat>
</render_left_choice><render_right_choice>
<flow_mat><material><mattext ident="R1">TCP</mattext></material></flow_mat>
<flow_mat><material><mattext ident="R2">UDP</mattext></material></flow_mat>
</render_right_choice></response_lid></presentation>
<resprocessing><respcondition><conditionvar uri="match1a.gif">
<varequal><Ansval>TCP</Ansval></varequal><varequal><Ansval>UDP</Ansval></varequal>
</conditionvar><setvar action="Add">2</setvar></respcondition></resprocessing></item>
)";

// Each piece has its own respcondition, titled with the piece's ident and adding 1, so placing
// both gives 2, equal to MaxMarks.
constexpr const char* kDragDrop =
    R"(<item ident="16" type="Drag Drop" topic="Basics" level="Intermediate" MaxMarks="2" EvalComp="YES"><presentation>
<material><mattext>Place the layers.</mattext></material>
<response_xy><render_hotspot><material><matimage uri="diagram.gif"/></material>
<response_label ident="P1"><material><matimage uri="piece1.gif"/></material></response_label>
<response_label ident="P2"><material><matimage uri="piece2.gif"/></material></response_label>
</render_hotspot></response_xy></presentation>
<resprocessing>
<respcondition title="P1"><conditionvar><varinside>1,1 10,10</varinside></conditionvar><setvar action="Add">1</setvar></respcondition>
<respcondition title="P2"><conditionvar><varinside>20,20 30,30</varinside></conditionvar><setvar action="Add">1</setvar></respcondition>
</resprocessing></item>
)";

std::string host(int k) {
    const std::string n = std::to_string(k);
    return "<Component name=\"Host_" + n +
           "\"><Terminal valid=\"true\" enable=\"true\">R1 con0. Press RETURN to get "
           "started.</Terminal><Properties>"
           "<Property type=\"IP address\" value=\"10.0.0." +
           n +
           "\"/>"
           "<Property type=\"Subnet mask\" value=\"255.255.255.0\"/>"
           "<Property type=\"Default gateway\" value=\"10.0.0.254\"/></Properties></Component>\n";
}

std::string simulation() {
    std::string hosts;
    for (int k = 1; k <= 6; ++k) hosts += host(k);
    return R"(<item ident="17" type="CCNA Network" topic="Routing" level="Expert" title="Enable R1" MaxMarks="2"><presentation>
<Tasks><mattext>Enter privileged mode.</mattext></Tasks>
<Explanation image="answer17.gif"><mattext>enable, then show clock.</mattext></Explanation>
<Components>)" +
           hosts + R"(</Components>
<SupportedCommands><Track>
<Step value="1" PromptBegin="R1&gt;"><command>enable</command><message></message></Step>
<Step value="2" PromptBegin="R1#"><command>show clock</command><message></message></Step>
</Track></SupportedCommands></presentation></item>
)";
}

// Appears only in the Final Test, after the reused item 11.
constexpr const char* kFinalExtra =
    R"(<item ident="18" type="Single Choice" topic="Basics" level="Beginner"><presentation>
<material><mattext>Final question?</mattext></material>
<response_lid><render_choice>
<response_label ident="A"><material><mattext>One</mattext></material></response_label>
<response_label ident="B"><material><mattext>Two</mattext></material></response_label>
</render_choice></response_lid></presentation>
<resprocessing><respcondition><conditionvar><varequal>A</varequal></conditionvar>
<setvar action="Add">1</setvar></respcondition></resprocessing></item>
)";

}  // namespace

// The practice assessment has no closing tag of its own, so the "</assessment>" after simulation()
// is what ends it, and the final assessment opens only after that.
std::string cleanQuestionBank() {
    return std::string(
               "<?xml version=\"1.0\" "
               "encoding=\"UTF-8\"?>\n<MainQuestionBank><questestinterop>\n") +
           kTrialExam + kPracticeHead + kSingleChoice + kMultipleChoice + kFillInBlanks + kHotSpot +
           kTextDragDrop + kDragDrop + simulation() + "</assessment>\n" +
           "<assessment title=\"Final Test\">\n" + kSingleChoice + kFinalExtra + "</assessment>\n" +
           "</questestinterop></MainQuestionBank>\n";
}

// Each file holds "GIF89a " followed by its own name, so every picture has distinct content;
// pictureFolder "P" gives "P/piece1.gif" holding "GIF89a piece1.gif".
void writeCleanPictures(const TempAppFolder& folder, std::string_view pictureFolder) {
    const std::string base = std::string(pictureFolder) + "/";
    for (const char* name :
         {"exhibit.gif", "hotspot.gif", "hotspot1.gif", "match1a.gif", "diagram.gif",
          "diagram1.gif", "piece1.gif", "piece2.gif", "Answer17.GIF"}) {
        folder.writePlain(base + name, std::string("GIF89a ") + name);
    }
}

// All paths are relative to `source`. The caller's bank text becomes Database/QuestionBank.xml as
// given, and kBankPassWord goes between the ENCRYPTION tags of Product.xml. The pictures are
// written last, into Images/QuestionImage.
void writeSourceTree(const TempAppFolder& source, const std::string& questionBank) {
    source.writePlain("Database/System.xml", "<SYSTEM_INFO><TestTime>90</TestTime></SYSTEM_INFO>");
    source.writePlain("Database/Product.xml",
                      std::string("<PRODUCT><NAME>Tiny</NAME><ENCRYPTION>") + kBankPassWord +
                          "</ENCRYPTION><PASSING>70</PASSING></PRODUCT>");
    source.writePlain("Database/QuestionBank.xml", questionBank);
    source.writePlain("Database/Quiz.xml", "<QuizQuestionBank><Main/></QuizQuestionBank>");
    source.writePlain("Database/Tips.html", "<html><body>Tips</body></html>");
    source.writePlain("Database/Instructions.htm", "<html><body>Read me first</body></html>");
    source.writePlain("images/productimages/icon.ico", "ICON");
    source.writePlain("README.md", "# How to publish\n");
    writeCleanPictures(source, "Images/QuestionImage");
}

}  // namespace quarnell::test
