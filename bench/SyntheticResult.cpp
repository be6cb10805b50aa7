/*
 * Builds one synthetic TestResponse document from a seed and an answer count. make derives each
 * answer's ident, takes its kind from SyntheticItem::kindOf, and decides correctness from the
 * seed. It then appends a Your_Answer fragment chosen by kind and sums the totals for the closing
 * OverAll element along the way. Topics, levels, host addresses and text drag words come from the
 * same FillerText seeds and formulas SyntheticItem uses for that ident, so they agree with the
 * generated question bank.
 */
#include "SyntheticResult.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "FillerText.h"
#include "SyntheticItem.h"

namespace quarnell::bench {

namespace {

constexpr std::array<std::string_view, 8> kExamTypes = {
    "Trial Test",      "Diagnostic Test", "Practice Test 1", "Practice Test 2",
    "Practice Test 3", "Practice Test 4", "Final Test",      "Customized Test",
};

// One answered question: correct decides the earned marks and the isAttempted word, and maxMarks
// comes from maxMarksOf.
struct Answer {
    int16_t ident;
    std::string_view kind;
    bool correct;
    int maxMarks;
};

std::string settings(const Answer& answer) {
    std::string xml = "<Your_Answer QID=\"" + std::to_string(answer.ident) + "\" >";
    xml += "<QSetting><topic>";
    // Seeds ident*977+1 and ident*977+2 are the ones itemHead uses, so the topic and level equal
    // the item's.
    xml += FillerText::topic(static_cast<uint32_t>(answer.ident) * 977U + 1);
    xml += "</topic><level>";
    xml += FillerText::level(static_cast<uint32_t>(answer.ident) * 977U + 2);
    xml += "</level><Qtype>";
    xml += answer.kind;
    xml += "</Qtype></QSetting>";
    return xml;
}

std::string marks(const Answer& answer) {
    // All or nothing: a correct answer earns its full maxMarks, and any other earns 0.
    const std::string earned = answer.correct ? std::to_string(answer.maxMarks) : "0";
    return "<maxMarks>" + std::to_string(answer.maxMarks) + "</maxMarks><myMarks>" + earned +
           "</myMarks>";
}

std::string state(const Answer& answer) {
    return std::string("<isAttempted>") + (answer.correct ? "correct" : "wrong") + "</isAttempted>";
}

// The envelope most kinds share: settings, marks, state, then the responses.
std::string envelope(const Answer& answer, const std::string& responses) {
    return settings(answer) + marks(answer) + state(answer) + "<Responses>" + responses +
           "</Responses></Your_Answer>";
}

std::string choiceResponses(const Answer& answer, int count) {
    std::string responses;
    for (int k = 0; k < count; ++k) {
        responses += "<Response>";
        // Letters cycle over A to E from the ident, two steps apart. For example, ident 7 with two
        // responses gives C and E.
        responses += static_cast<char>('A' + (answer.ident + 2 * k) % 5);
        responses += "</Response>";
    }
    return responses;
}

std::string textDragResponses(const Answer& answer) {
    std::string responses;
    for (uint32_t box = 1; box <= 4; ++box) {
        responses += "<Response ident=\"T_" + std::to_string(box) + "\">";
        // The seed ident*977+29+box equals seedOf(ident, 29+box), which for boxes 1 to 4 are the
        // seeds 30..33 of the item's answer boxes. So each response is that box's expected word.
        responses += FillerText::word(static_cast<uint32_t>(answer.ident) * 977U + 29 + box);
        responses += "</Response>";
    }
    return responses;
}

std::string diagramFragment(const Answer& answer) {
    std::string pieces;
    for (int piece = 0; piece < 3; ++piece) {
        // Three pieces sit at X 300, 1650 and 3000, with Y set by the ident; ident 57 gives
        // 600+15*7 = 705.
        pieces += "<Image_Position X=\"" + std::to_string(300 + 1350 * piece) + "\" Y=\"" +
                  std::to_string(600 + 15 * (answer.ident % 50)) + "\">" + std::to_string(piece) +
                  "</Image_Position>";
    }
    // Unlike envelope, this fragment puts the responses before the marks and state.
    return settings(answer) + "<Responses><Images>" + pieces + "</Images></Responses>" +
           marks(answer) + state(answer) + "</Your_Answer>";
}

std::string networkFragment(const Answer& answer) {
    std::string hosts;
    for (int k = 1; k <= 6; ++k) {
        const bool used = k == 1;
        const std::string address =
            "192.168." + std::to_string(answer.ident % 250) + "." + std::to_string(10 + k);
        hosts += "<Response name=\"Host_" + std::to_string(k) + "\"><Terminal><![CDATA[";
        if (used) {
            hosts +=
                "Router>enable\r\nRouter#configure terminal\r\nRouter(config)#interface "
                "fastethernet 0/0\r\nRouter(config-if)#no shutdown\r\n";
        }
        // Only Host_1 gets terminal text, an address and a mask, and its address is the one the
        // item writes for Host_1.
        hosts += "]]></Terminal><IPaddress>" + (used ? address : "") + "</IPaddress>";
        hosts += "<Subnetmask>" + std::string(used ? "255.255.255.0" : "") + "</Subnetmask>";
        hosts += "<Defaultgateway></Defaultgateway></Response>\r\n";
    }
    return settings(answer) + marks(answer) + "<Attempts>1</Attempts>" + state(answer) +
           "<Responses>" + hosts + "</Responses></Your_Answer>";
}

std::string fragment(const Answer& answer) {
    const std::string_view kind = answer.kind;
    if (kind == "Single Choice") return envelope(answer, choiceResponses(answer, 1));
    if (kind == "Multiple Choice") return envelope(answer, choiceResponses(answer, 2));
    if (kind == "Fill In Blanks") {
        return envelope(answer, "<Response><![CDATA[" +
                                    std::string(FillerText::word(answer.ident)) + "]]></Response>");
    }
    if (kind == "HOT SPOT") {
        return envelope(answer, "<Response><Position X= \"" +
                                    std::to_string(900 + 15 * (answer.ident % 200)) + "\" Y= \"" +
                                    std::to_string(700 + 15 * (answer.ident % 150)) +
                                    "\"/></Response>");
    }
    if (kind == "Text Drag Drop") return envelope(answer, textDragResponses(answer));
    if (kind == "Drag Drop") return diagramFragment(answer);
    // Any kind not matched above gets the network fragment; of the kinds kindOf returns, only CCNA
    // Network reaches here.
    return networkFragment(answer);
}

int maxMarksOf(std::string_view kind) {
    // Agrees with the MaxMarks and Marks attributes the item builders write for text drag, diagram
    // drag and network items.
    if (kind == "Multiple Choice" || kind == "Text Drag Drop" || kind == "CCNA Network") return 2;
    if (kind == "Drag Drop") return 3;
    return 1;
}

}  // namespace

std::string SyntheticResult::make(int seed, int answerCount) {
    // Seed 2 picks Practice Test 1, the third of the eight types.
    const std::string_view type = kExamTypes[static_cast<size_t>(seed) % kExamTypes.size()];
    std::string document = "<TestResponse Type=\"" + std::string(type) + "\">";
    int maxTotal = 0;
    int earnedTotal = 0;
    int correctCount = 0;
    for (int k = 0; k < answerCount; ++k) {
        // Idents follow on from seed*answerCount and wrap into 1..32767 for non-negative inputs.
        // Seed 2 with 10 answers at k 3 gives ident 24, which kindOf makes Single Choice because
        // 24 % 14 = 10.
        const auto ident = static_cast<int16_t>((seed * answerCount + k) % 32767 + 1);
        const std::string_view kind = SyntheticItem::kindOf(ident);
        // An answer is wrong when seed+k is a multiple of 3, so about two in three answers are
        // correct. Seed 2 at k 3 gives 5 % 3 = 2, so that answer is correct.
        const Answer answer{ident, kind, (seed + k) % 3 != 0, maxMarksOf(kind)};
        document += fragment(answer);
        maxTotal += answer.maxMarks;
        if (answer.correct) {
            earnedTotal += answer.maxMarks;
            ++correctCount;
        }
    }
    // Every answer counts as attempted, so TotalAttempted always equals TotalQuestions.
    document += "<OverAll maxMarks=\"" + std::to_string(maxTotal) + "\" myMarks = \"" +
                std::to_string(earnedTotal) + "\" TotalQuestions = \"" +
                std::to_string(answerCount) + "\" TotalAttempted = \"" +
                std::to_string(answerCount) + "\" TotalCorrect = \"" +
                std::to_string(correctCount) + "\"/>";
    document += "<Remarks>Well done: you are ready for the real exam.</Remarks></TestResponse>";
    return document;
}

}  // namespace quarnell::bench
