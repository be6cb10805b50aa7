/*
 * Builds a simulation question from its item XML and records the candidate's work on it.
 * initializeQuestion loads the item, and readScenario fills the texts, the marks, six hosts, three
 * routers and the terminal track. When any part is missing, everything is cleared again. show
 * restores saved host responses from currentXML. getXML scores by the terminal's CorrectAnswer and
 * writes the response fragment with the host Responses and an Attempts count; getAns reparses the
 * presentation XML kept at load time to list the track's steps.
 */
#include "simulation/clsSimulation.h"

#include <charconv>
#include <limits>
#include <optional>
#include <sstream>

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

// The scenario always has hosts Host_1 to Host_6 and routers Router_1 to Router_3; a missing host
// component refuses the whole item.
constexpr int kHostCount = 6;
constexpr int kRouterCount = 3;

// The maximum marks stand in the item's sixth attribute, whatever it is called: a 16-bit whole
// number, spaces around it allowed.
std::optional<int16_t> marksAttribute(pugi::xml_node item) {
    pugi::xml_attribute attribute = item.first_attribute();
    // After five skips this is the sixth attribute; with fewer than six, attribute ends up empty
    // and its empty value is refused below.
    for (int skipped = 0; skipped < 5 && attribute; ++skipped) {
        attribute = attribute.next_attribute();
    }
    const std::string_view text = trimSpaces(attribute.value());
    int16_t value = 0;
    // from_chars rejects a leading plus sign and values outside int16_t, and the end check refuses
    // trailing text such as "5x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string mattextOf(pugi::xml_node presentation, const char* section) {
    return nodeText(presentation.child(section).child("mattext"));
}

// The first character, all bytes of it.
std::string_view firstCharacter(std::string_view text) {
    // Starts with one byte and adds the UTF-8 continuation bytes after it, so a multi-byte marker
    // is not cut; an empty text gives an empty view.
    size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return text.substr(0, length);
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

clsSimulation::clsSimulation(const AppState& app, QuestionMode mode) : clsQuestion(app, mode) {}

bool clsSimulation::initializeQuestion(std::string_view xmlQuestion) {
    // Cleared first because readHosts and readScenario append to hosts_ and routers_, so a
    // question read before would otherwise leave its hosts behind.
    clearScenario();
    pugi::xml_document doc;
    const pugi::xml_node item = loadItem(doc, xmlQuestion);
    if (!item || !readScenario(item)) {
        // Cleared again on failure because readHosts may already have appended some hosts before
        // one was refused.
        clearScenario();
        return false;
    }
    return true;
}

bool clsSimulation::readScenario(pugi::xml_node item) {
    const std::optional<int16_t> marks = marksAttribute(item);
    const pugi::xml_node presentation = item.child("presentation");
    const pugi::xml_node explanation = presentation.child("Explanation");
    const pugi::xml_attribute image = explanation.attribute("image");
    // The marks, the explanation image and all six hosts are checked before any question field is
    // set.
    if (!marks || !image || !readHosts(presentation)) return false;

    qid_ = item.attribute("ident").value();
    topic = item.attribute("topic").value();
    level = item.attribute("level").value();
    qqtype = item.attribute("type").value();
    myTask = mattextOf(presentation, "Tasks");
    myDirections = mattextOf(presentation, "Directions");
    myExplanation = mattextOf(presentation, "Explanation");
    myInstructions = mattextOf(presentation, "Instructions");
    answerImage_ = image.value();
    for (int k = 1; k <= kRouterCount; ++k) routers_.push_back({numbered("Router_", k)});
    myTerminal.initialize_Terminal(presentation);

    std::ostringstream xml;
    // The presentation is kept as raw text because the document it lives in is local to
    // initializeQuestion; getAns parses this copy again.
    presentation.print(xml, "", pugi::format_raw);
    presentationXml_ = xml.str();
    maxMarks_ = *marks;
    return true;
}

bool clsSimulation::readHosts(pugi::xml_node presentation) {
    for (int k = 1; k <= kHostCount; ++k) {
        clsCCNAHost host(numbered("Host_", k));
        // The component may stand anywhere under the presentation; with two of the same name, the
        // first is used.
        const std::string query = ".//Component[@name='" + host.HostName + "']";
        if (!host.readComponent(presentation.select_node(query.c_str()).node())) return false;
        hosts_.push_back(std::move(host));
    }
    return true;
}

void clsSimulation::clearScenario() {
    mySituation.clear();
    myTask.clear();
    myDirections.clear();
    myInstructions.clear();
    myExplanation.clear();
    answerImage_.clear();
    presentationXml_.clear();
    hosts_.clear();
    routers_.clear();
    // Assigning a fresh terminal drops the old track, step count and flags at once.
    myTerminal = clsCiscoTerminal();
}

clsQuestion::Shown clsSimulation::show() {
    // The three texts are joined with nothing between them.
    myQuestion_ = mySituation + myTask + myDirections;
    // Having no saved answer counts as shown; a saved answer that does not parse is reported to
    // the caller.
    if (currentXML.empty() || CreateResponse()) return Shown::Ok;
    return Shown::SavedAnswerUnreadable;
}

bool clsSimulation::CreateResponse() {
    pugi::xml_document doc;
    if (!doc.load_buffer(currentXML.data(), currentXML.size())) return false;
    auto host = hosts_.begin();
    // Responses are matched to hosts by their order, not by their name attribute: the first
    // Response fills Host_1, the second Host_2, and so on.
    for (const pugi::xpath_node& response : doc.select_nodes("Your_Answer/Responses/Response")) {
        if (host == hosts_.end()) break;  // a saved answer with more hosts than the scenario
        host->restoreResponse(response.node());
        ++host;
    }
    return true;
}

std::string clsSimulation::getXML() {
    // Only the terminal's last-step result scores, all marks or none; the IP values play no part.
    const bool correct = myTerminal.CorrectAnswer;
    myMarks_ = correct ? maxMarks_ : int16_t{0};
    // isAttempted becomes Correct or Wrong on every call, even when nothing was typed.
    isAttempted = correct ? AnswerState::Correct : AnswerState::Wrong;
    isCorrect = isAttempted;

    std::string responses;
    for (const clsCCNAHost& host : hosts_) responses += host.responseXml();
    std::string fragment = responseFragment(responses);
    // The attempts stand between the marks and the answer state; everything after that point
    // is known here, so the place is counted back from the end.
    const size_t stateAndResponses = std::string_view("<isAttempted></isAttempted>").size() +
                                     answerStateText(isAttempted).size() +
                                     std::string_view("<Responses></Responses>").size() +
                                     responses.size() + std::string_view("</Your_Answer>").size();
    fragment.insert(fragment.size() - stateAndResponses,
                    "<Attempts>" + std::to_string(myAttempts) + "</Attempts>");
    return fragment;
}

void clsSimulation::Reset() {
    for (clsCCNAHost& host : hosts_) host.clearCandidateValues();
    myTerminal.Reset();
    // Dropping currentXML means a later show restores nothing.
    currentXML.clear();
}

clsCCNAHost* clsSimulation::getActiveHost(std::string_view strHostName) {
    for (clsCCNAHost& host : hosts_) {
        // Names compare exactly; a name that matches no host gives nullptr.
        if (host.HostName == strHostName) return &host;
    }
    return nullptr;
}

std::vector<AnswerStep> clsSimulation::getAns() const {
    pugi::xml_document doc;
    // An empty copy, as after clearScenario, parses to nothing and so yields no steps.
    doc.load_buffer(presentationXml_.data(), presentationXml_.size());
    std::vector<AnswerStep> steps;
    // Steps come in document order here, not ordered by their value attribute as the terminal
    // reads them.
    for (const pugi::xpath_node& found :
         doc.select_nodes("presentation/SupportedCommands/Track/Step")) {
        const pugi::xml_node step = found.node();
        // The second attribute of each Step, whatever its name, supplies the first field; a Step
        // with only one attribute gives an empty value.
        const pugi::xml_attribute second = step.first_attribute().next_attribute();
        steps.push_back(
            {second.value(), nodeText(step.child("command")), nodeText(step.child("message"))});
    }
    return steps;
}

std::string clsSimulation::shownInstructions() const {
    // The first character of the instructions serves as a marker, and every occurrence of it is
    // removed; for example, instructions "*Do this*" show as "Do this".
    const std::string_view marker = firstCharacter(myInstructions);
    if (marker.empty()) return myInstructions;
    return std::string(trimSpaces(replaceAll(myInstructions, marker, "")));
}

std::string clsSimulation::shownTask() const {
    const std::string_view marker = firstCharacter(myInstructions);
    // The task loses the same marker but is not trimmed.
    return marker.empty() ? myTask : replaceAll(myTask, marker, "");
}

void clsSimulation::countAttempt() {
    // Stops at the int16_t maximum rather than wrapping.
    if (myAttempts < std::numeric_limits<int16_t>::max()) ++myAttempts;
}

}  // namespace quarnell
