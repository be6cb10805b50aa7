/*
 * Loads a track of numbered steps from the presentation XML and judges typed lines against it one
 * step at a time. initialize_Terminal fills four parallel vectors indexed by step minus one.
 * ValidateData compares each line with the current step's command through commandMatches. That
 * uses the mode's CommandTree when router matching is on and the expected command parses
 * completely, and plain word comparison otherwise. After an accepted line CommandPrompt holds the
 * step's output and the next prompt for the console to print; Reset rewinds to step 1.
 */
#include "simulation/clsCiscoTerminal.h"

#include <algorithm>
#include <limits>
#include <string>

#include "util/NodeXml.h"
#include "util/TextTrim.h"
#include "simulation/CommandTree.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Track files write a line break as "|" and a tab as "^".
std::string routerOutput(std::string message) {
    // Example: "a|b^c" becomes "a", CRLF, "b", a tab, "c".
    return replaceAll(replaceAll(std::move(message), "|", kLineBreak), "^", "\t");
}

// Splits on single spaces and drops empty pieces, so leading, trailing or repeated spaces yield no
// empty words; the loop runs until start passes the end so a last word with no space after it is
// still taken.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool isEnable(std::string_view command) { return command == "enable" || command == "en"; }

}  // namespace

void clsCiscoTerminal::initialize_Terminal(pugi::xml_node presentation) {
    const pugi::xml_node commands = presentation.select_node(".//SupportedCommands").node();
    // A missing SupportedCommands gives zero steps; its empty node's attribute then reads as
    // empty, so router matching stays off.
    const size_t stepsFound = commands ? commands.select_nodes(".//Step").size() : 0;
    // Counts are 16-bit; a track longer than that keeps its first 32767 steps.
    myStepCount =
        static_cast<int16_t>(std::min<size_t>(stepsFound, std::numeric_limits<int16_t>::max()));
    CorrectAnswer = false;
    routerMatching_ =
        std::string_view(commands.attribute(kMatchingAttribute.data()).value()) == kRouterMatching;
    // The vectors are sized before the loop so a step number missing from the XML leaves its slot
    // empty instead of shifting later steps.
    myPrompts.assign(myStepCount, {});
    myCommands.assign(myStepCount, {});
    myMessages.assign(myStepCount, {});
    myAnswers.assign(myStepCount, {});
    for (int16_t k = 1; k <= myStepCount; ++k) {
        // Steps are looked up by their value attribute, not by document order; when two steps
        // share a number, the first found is used.
        const std::string query = "Track/Step[@value='" + std::to_string(k) + "']";
        const pugi::xml_node step = commands.select_node(query.c_str()).node();
        myPrompts[k - 1] = step.attribute("PromptBegin").value();
        myCommands[k - 1] = nodeText(step.child("command"));
        myMessages[k - 1] = routerOutput(nodeText(step.child("message")));
    }
    // With zero steps promptOf(1) is out of range and yields the empty static string.
    CommandPrompt = promptOf(1);
    mySteps = 1;
    flagStepsOver = false;
}

bool clsCiscoTerminal::isCorrectCommand(std::string_view typed, std::string_view Second) {
    // Two empty texts match; an empty text never matches a non-empty one.
    if (typed.empty() || Second.empty()) return typed.empty() && Second.empty();
    // "enable" and "en" match each other in either role, before the word comparison.
    if (isEnable(typed) && isEnable(Second)) return true;
    return wordsOf(typed) == wordsOf(Second);
}

bool clsCiscoTerminal::ValidateData(std::string& strData) {
    // The trimmed line is written back, so the caller's string also loses its surrounding spaces.
    strData = std::string(trimSpaces(strData));
    if (mySteps < 1) return false;  // a step put back from outside the track
    if (mySteps < myStepCount) {
        // The line is recorded before it is judged, so a wrong line at this step stays recorded
        // until a later attempt overwrites it.
        myAnswers[mySteps - 1] = strData;
        if (!commandMatches(strData, mySteps)) return false;
        ++mySteps;
        // Example: when step 2 of 5 is accepted, mySteps becomes 3 and CommandPrompt is step 2's
        // message, a line break and step 3's prompt, or only step 3's prompt when step 2 has no
        // message.
        CommandPrompt = outputThenPrompt(mySteps - 1, mySteps);
        return true;
    }
    // At the last step nothing advances: a correct line sets both flags, and a wrong one reprints
    // the previous step's output above the last prompt. A step count of 0 passes neither branch
    // and answers false.
    if (mySteps == myStepCount) {
        const bool correct = commandMatches(strData, mySteps);
        CorrectAnswer = correct;
        flagStepsOver = correct;
        if (!correct) {
            CommandPrompt =
                messageOf(myStepCount - 1) + std::string(kLineBreak) + promptOf(myStepCount);
        }
    }
    return false;
}

void clsCiscoTerminal::Reset() {
    // The answers are cleared in place, so the vector keeps one slot per step.
    std::fill(myAnswers.begin(), myAnswers.end(), std::string());
    flagStepsOver = false;
    CommandPrompt = promptOf(1);
    mySteps = 1;
}

const std::string& clsCiscoTerminal::promptOf(int16_t step) const {
    static const std::string kNone;
    // Any out-of-range step, 0 included, returns a reference to a static empty string, so the
    // returned reference stays valid for every input.
    return step >= 1 && step <= myStepCount ? myPrompts[step - 1] : kNone;
}

const std::string& clsCiscoTerminal::messageOf(int16_t step) const {
    static const std::string kNone;
    return step >= 1 && step <= myStepCount ? myMessages[step - 1] : kNone;
}

bool clsCiscoTerminal::commandMatches(std::string_view typed, int16_t step) const {
    // step must lie in 1..myStepCount; ValidateData calls this only with mySteps inside that
    // range.
    const std::string& expected = myCommands[step - 1];
    if (const CommandTree* tree =
            routerMatching_ ? CommandTree::forPrompt(promptOf(step)) : nullptr) {
        // The expected command is parsed with the same tree as the typed line, and Complete gives
        // keywords in full, so a shortened keyword typed against a full one expected compares
        // equal.
        const CommandParse wanted = tree->parse(expected);
        if (wanted.outcome == CommandParse::Outcome::Complete) {
            const CommandParse got = tree->parse(typed);
            return got.outcome == CommandParse::Outcome::Complete && got.words == wanted.words;
        }
    }
    // Falls back to word-for-word comparison when router matching is off, the prompt names no
    // known mode, or the expected command does not parse as Complete.
    return isCorrectCommand(typed, expected);
}

std::string clsCiscoTerminal::outputThenPrompt(int16_t doneStep, int16_t nextStep) const {
    const std::string& output = messageOf(doneStep);
    if (output.empty()) return promptOf(nextStep);
    return output + std::string(kLineBreak) + promptOf(nextStep);
}

}  // namespace quarnell
