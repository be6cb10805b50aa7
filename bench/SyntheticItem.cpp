/*
 * Builds one question-bank item as XML text from nothing but its 16-bit ident. kindOf picks a kind
 * from a fixed 14-entry cycle, and make dispatches to that kind's builder. Every builder starts
 * from itemHead and appends kind-specific presentation and response-processing markup through the
 * chaining Xml helper. It draws its prose, words and commands from FillerText, with seeds made by
 * seedOf, so the same ident always yields the same text. Each builder also returns the answers the
 * answer bank should hold for the item; these are empty for hot spot, drag-and-drop and network
 * items.
 */
#include "SyntheticItem.h"

#include <array>

#include "FillerText.h"

namespace quarnell::bench {

namespace {

constexpr std::string_view kSingle = "Single Choice";
constexpr std::string_view kMultiple = "Multiple Choice";
constexpr std::string_view kFill = "Fill In Blanks";
constexpr std::string_view kHotSpot = "HOT SPOT";
constexpr std::string_view kTextDrag = "Text Drag Drop";
constexpr std::string_view kDiagramDrag = "Drag Drop";
constexpr std::string_view kNetwork = "CCNA Network";

// Fourteen slots: Single Choice five times, Multiple Choice three times, Fill In Blanks twice, and
// each other kind once. So ident 13 is a network item, and ident 14 starts the cycle again.
constexpr std::array<std::string_view, 14> kKindCycle = {
    kSingle, kMultiple, kSingle,   kFill,   kSingle, kMultiple,    kHotSpot,
    kSingle, kMultiple, kTextDrag, kSingle, kFill,   kDiagramDrag, kNetwork,
};

constexpr std::array<std::string_view, 5> kOptionIdents = {"A", "B", "C", "D", "E"};

// Appends pieces to one growing string, and every method returns the builder so that calls chain.
// It escapes nothing, so any content passed in must already be valid XML text.
struct Xml {
    std::string text;

    Xml& raw(std::string_view piece) {
        text += piece;
        return *this;
    }
    Xml& number(long value) { return raw(std::to_string(value)); }
    // <name>text</name>
    Xml& element(std::string_view name, std::string_view content) {
        return raw("<").raw(name).raw(">").raw(content).raw("</").raw(name).raw(">");
    }
    Xml& mattext(std::string_view content) {
        return raw("<material><mattext>").raw(content).raw("</mattext></material>");
    }
};

// The same ident and salt always give the same seed, and each salt is used for one part of the
// item. For example, ident 3 with salt 1 gives 3*977+1 = 2932.
uint32_t seedOf(int16_t ident, uint32_t salt) { return static_cast<uint32_t>(ident) * 977U + salt; }

// Leaves the start tag open after the level attribute, so each builder adds its own attributes, if
// any, and then the closing '>'.
Xml itemHead(int16_t ident, std::string_view kind) {
    Xml xml;
    xml.raw("<item ident=\"").number(ident).raw("\" type=\"").raw(kind);
    xml.raw("\" topic=\"").raw(FillerText::topic(seedOf(ident, 1)));
    xml.raw("\" level=\"").raw(FillerText::level(seedOf(ident, 2))).raw("\"");
    return xml;
}

// Stems are authored starting on a new line; the program drops that line feed.
std::string stem(int16_t ident, size_t length) {
    std::string text = "\n";
    text += FillerText::sentences(seedOf(ident, 3), length);
    text += "Which statement is true?";
    return text;
}

void explanation(Xml& xml, int16_t ident) {
    xml.raw("<explanation><mattext>")
        .raw(FillerText::sentences(seedOf(ident, 4), 120))
        .raw("</mattext></explanation>");
}

// Labels run A, B and onward, up to the option count, which must not exceed the five
// kOptionIdents. Each label's text gets salt 10+k.
void choiceList(Xml& xml, int16_t ident, size_t options) {
    xml.raw("<response_lid ident=\"RESPONSE\" rcardinality=\"Single\"><render_choice>");
    for (size_t k = 0; k < options; ++k) {
        xml.raw("<response_label ident=\"").raw(kOptionIdents[k]).raw("\">");
        xml.mattext(FillerText::sentences(seedOf(ident, 10 + static_cast<uint32_t>(k)), 70));
        xml.raw("</response_label>");
    }
    xml.raw("</render_choice></response_lid>");
}

// Writes one scoring rule: when RESPONSE equals answer, the action (Set or Add) is applied with
// the given marks.
void condition(Xml& xml, std::string_view answer, std::string_view action, int marks) {
    xml.raw("<respcondition><conditionvar><varequal respident=\"RESPONSE\">").raw(answer);
    xml.raw("</varequal></conditionvar><setvar action=\"").raw(action).raw("\">").number(marks);
    xml.raw("</setvar></respcondition>");
}

SyntheticItem singleChoice(int16_t ident) {
    // Four options for an even ident, five for an odd one. The correct label is seedOf(ident, 5)
    // modulo that count: ident 10 gets 4 options, and 9775 % 4 = 3 gives label D.
    const size_t options = 4 + ident % 2;
    const std::string_view correct = kOptionIdents[seedOf(ident, 5) % options];
    Xml xml = itemHead(ident, kSingle);
    xml.raw("><presentation>").mattext(stem(ident, 60));
    // Every third ident carries an exhibit image, and every fourth scores with Set rather than
    // Add, so both variants appear in a bank.
    if (ident % 3 == 0) {
        xml.raw("<render_exhibit><material><matimage uri=\"ex_hostcfg.gif\"/></material>");
        xml.raw("</render_exhibit>");
    }
    choiceList(xml, ident, options);
    explanation(xml, ident);
    xml.raw("</presentation><resprocessing>");
    condition(xml, correct, ident % 4 == 0 ? "Set" : "Add", 1);
    xml.raw("</resprocessing></item>");
    return {std::move(xml.text), {std::string(correct)}};
}

SyntheticItem multipleChoice(int16_t ident) {
    const size_t options = 4 + ident % 2;
    // Even idents get 4 options and 2 correct answers, odd idents 5 and 3. Stepping by 2 keeps the
    // answers distinct: ident 1 gives seed 983 and the labels D, A and C.
    const size_t correctCount = 2 + ident % 2;
    Xml xml = itemHead(ident, kMultiple);
    xml.raw("><presentation>").mattext(stem(ident, 40));
    choiceList(xml, ident, options);
    explanation(xml, ident);
    xml.raw("</presentation><resprocessing>");
    std::vector<std::string> answers;
    for (size_t k = 0; k < correctCount; ++k) {
        const std::string_view answer = kOptionIdents[(seedOf(ident, 6) + 2 * k) % options];
        condition(xml, answer, "Add", 1);
        answers.emplace_back(answer);
    }
    xml.raw("</resprocessing></item>");
    return {std::move(xml.text), std::move(answers)};
}

SyntheticItem fillInBlanks(int16_t ident) {
    // The same seeded word is both the accepted answer in the condition and the bank answer.
    const std::string accepted(FillerText::word(seedOf(ident, 7)));
    Xml xml = itemHead(ident, kFill);
    xml.raw("><presentation>").mattext(stem(ident, 350) + " Type the missing protocol: ______");
    explanation(xml, ident);
    xml.raw("<response_str ident=\"RESPONSE\"><render_fib rows=\"1\" columns=\"20\"/>");
    xml.raw("</response_str></presentation><resprocessing>");
    condition(xml, accepted, "Add", 1);
    xml.raw("</resprocessing></item>");
    return {std::move(xml.text), {accepted}};
}

SyntheticItem hotSpot(int16_t ident) {
    // The response label's first two values move with the ident: x falls in 40..239 and y in
    // 30..179 for non-negative idents. They are followed by the fixed values 60 and 40.
    const int x = 40 + ident % 200;
    const int y = 30 + ident % 150;
    Xml xml = itemHead(ident, kHotSpot);
    xml.raw("><presentation><response_xy ident=\"RESPONSE\">").mattext(stem(ident, 900));
    xml.raw("<render_hotspot><material><matimage uri=\"hs_stp.gif\"/></material>");
    xml.raw("<response_label>").number(x).raw(",").number(y).raw(",60,40</response_label>");
    xml.raw("</render_hotspot></response_xy></presentation><resprocessing>");
    // A single Add of 1 with no conditionvar, and bankAnswers is left empty.
    xml.raw("<respcondition><setvar action=\"Add\">1</setvar></respcondition>");
    xml.raw("</resprocessing></item>");
    return {std::move(xml.text), {}};
}

SyntheticItem textDragDrop(int16_t ident) {
    // The Ans counts for the three statements are 1, 2 and 1, four in all, which matches the four
    // varequal groups written below.
    constexpr std::array<int, 3> kBoxesPerStatement = {1, 2, 1};
    Xml xml = itemHead(ident, kTextDrag);
    xml.raw(" MaxMarks=\"2\"><presentation>").mattext(stem(ident, 100));
    xml.raw("<Instruction>Drag each protocol onto the statement it answers.</Instruction>");
    xml.raw("<response_lid ident=\"RESPONSE\"><render_left_choice>");
    for (size_t k = 0; k < kBoxesPerStatement.size(); ++k) {
        xml.raw("<flow_mat><material><mattext ident=\"L").number(static_cast<long>(k + 1));
        xml.raw("\" Ans=\"").number(kBoxesPerStatement[k]).raw("\">");
        xml.raw(FillerText::sentences(seedOf(ident, 20 + static_cast<uint32_t>(k)), 60));
        xml.raw("</mattext></material></flow_mat>");
    }
    xml.raw("</render_left_choice><render_right_choice>");
    // Five tiles use seeds 30..34. The conditions below reuse seeds 30..33, so the first four
    // tiles are the expected answers and the fifth is left over.
    for (uint32_t t = 0; t < 5; ++t) {
        xml.raw("<flow_mat><material><mattext ident=\"R").number(t + 1).raw("\">");
        xml.raw(FillerText::word(seedOf(ident, 30 + t))).raw("</mattext></material></flow_mat>");
    }
    xml.raw("</render_right_choice></response_lid></presentation><resprocessing>");
    xml.raw("<respcondition><conditionvar uri=\"tdd1005a.gif\">");
    for (uint32_t box = 0; box < 4; ++box) {
        xml.raw("<varequal><Ansval>").raw(FillerText::word(seedOf(ident, 30 + box)));
        xml.raw("</Ansval>");
        // The third box also accepts a second value.
        if (box == 2) xml.raw("<Ansval>TEMP</Ansval>");
        xml.raw("</varequal>");
    }
    xml.raw("</conditionvar><setvar action=\"Add\">2</setvar></respcondition>");
    xml.raw("</resprocessing></item>");
    return {std::move(xml.text), {}};
}

SyntheticItem diagramDragDrop(int16_t ident) {
    Xml xml = itemHead(ident, kDiagramDrag);
    xml.raw(" MaxMarks=\"3\" EvalComp=\"YES\"><presentation>");
    xml.raw("<Instruction>Drag each cable type onto the link that needs it.</Instruction>");
    xml.mattext(stem(ident, 250));
    xml.raw("<response_xy ident=\"RESPONSE\"><render_hotspot>");
    xml.raw("<material><matimage uri=\"dd_cables.gif\"/></material>");
    for (int piece = 1; piece <= 3; ++piece) {
        xml.raw("<response_label ident=\"P").number(piece).raw("\"><material>");
        xml.raw("<matimage uri=\"dd_cables_p").number(piece).raw(".gif\"/></material>");
        xml.raw("</response_label>");
    }
    xml.raw("</render_hotspot></response_xy></presentation><resprocessing>");
    // Areas 1 to 3 are titled P1 to P3 and are worth 1 mark each, matching MaxMarks 3. Area 4 is
    // titled wrong and is worth 0. For ident 60, area 2 spans 110,50 to 190,80.
    for (int area = 1; area <= 4; ++area) {
        const int left = 20 + 90 * (area - 1);
        const int top = 40 + ident % 50;
        xml.raw("<respcondition title=\"");
        if (area <= 3) {
            xml.raw("P").number(area);
        } else {
            xml.raw("wrong");
        }
        xml.raw("\"><conditionvar><varinside>").number(left).raw(",").number(top).raw(" ");
        xml.number(left + 80).raw(",").number(top + 30).raw("</varinside></conditionvar>");
        xml.raw("<setvar action=\"Add\">").number(area <= 3 ? 1 : 0);
        xml.raw("</setvar></respcondition>");
    }
    xml.raw("</resprocessing></item>");
    return {std::move(xml.text), {}};
}

void host(Xml& xml, int16_t ident, int k) {
    // Only Host_1 gets a valid, enabled terminal with its opening text. The other five stay empty,
    // in line with the Directions, which name Host_1's console.
    const bool console = k == 1;
    xml.raw("<Component name=\"Host_").number(k).raw("\"><Terminal valid=\"");
    xml.raw(console ? "true" : "false").raw("\" enable=\"").raw(console ? "true" : "false");
    xml.raw("\">").raw(console ? "User Access Verification|Password:" : "").raw("</Terminal>");
    xml.raw("<Properties><Property type=\"IP address\" value=\"192.168.").number(ident % 250);
    xml.raw(".").number(10 + k).raw("\"/><Property type=\"Subnet mask\" value=\"255.255.255.0\"/>");
    xml.raw("<Property type=\"Default gateway\" value=\"192.168.").number(ident % 250);
    xml.raw(".1\"/></Properties></Component>");
}

SyntheticItem network(int16_t ident) {
    Xml xml = itemHead(ident, kNetwork);
    // The sixth attribute carries the maximum marks, whatever its name.
    xml.raw(" title=\"Router configuration\" Marks=\"2\"><presentation>");
    xml.raw("<Situation><mattext>A branch office is being connected.</mattext></Situation>");
    xml.raw("<Tasks><mattext>").raw(FillerText::sentences(seedOf(ident, 40), 40));
    xml.raw("</mattext></Tasks><Directions><mattext>Use the console of Host_1.</mattext>");
    xml.raw("</Directions><Instructions><mattext>Press OK when done.</mattext></Instructions>");
    xml.raw("<Explanation image=\"sim2008.gif\"><mattext>");
    xml.raw(FillerText::sentences(seedOf(ident, 41), 40)).raw("</mattext></Explanation>");
    xml.raw("<Topology>");
    for (int k = 1; k <= 6; ++k) host(xml, ident, k);
    // Three routers are written as bare components with no terminal or properties.
    for (int k = 1; k <= 3; ++k) xml.raw("<Component name=\"Router_").number(k).raw("\"/>");
    xml.raw("</Topology><SupportedCommands><Track>");
    // The first prompt is entity-escaped because prompts go into the XML unchanged.
    constexpr std::array<std::string_view, 4> kPrompts = {"Router&gt;", "Router#",
                                                          "Router(config)#", "Router(config-if)#"};
    // Four steps with command seeds 51 to 54. Only the last step carries a message, which ends in
    // a pipe.
    for (uint32_t step = 1; step <= 4; ++step) {
        xml.raw("<Step value=\"").number(step).raw("\" PromptBegin=\"").raw(kPrompts[step - 1]);
        xml.raw("\"><command>").raw(FillerText::command(seedOf(ident, 50 + step)));
        xml.raw("</command><message>").raw(step == 4 ? "%LINK-3-UPDOWN: changed state to up|" : "");
        xml.raw("</message></Step>");
    }
    xml.raw("</Track></SupportedCommands></presentation></item>");
    return {std::move(xml.text), {}};
}

}  // namespace

std::string_view SyntheticItem::kindOf(int16_t ident) {
    // The cast to size_t comes before the modulo, so a negative ident still yields an index within
    // the array.
    return kKindCycle[static_cast<size_t>(ident) % kKindCycle.size()];
}

SyntheticItem SyntheticItem::make(int16_t ident) {
    using Maker = SyntheticItem (*)(int16_t);
    static const std::array<std::pair<std::string_view, Maker>, 7> kMakers = {{
        {kSingle, singleChoice},
        {kMultiple, multipleChoice},
        {kFill, fillInBlanks},
        {kHotSpot, hotSpot},
        {kTextDrag, textDragDrop},
        {kDiagramDrag, diagramDragDrop},
        {kNetwork, network},
    }};
    const std::string_view kind = kindOf(ident);
    // A linear search over seven entries. Every kind in kKindCycle has an entry here, so the
    // fallback below is not reached with these tables.
    for (const auto& [name, maker] : kMakers) {
        if (name == kind) return maker(ident);
    }
    return singleChoice(ident);
}

}  // namespace quarnell::bench
