/*
 * Turns content items into question objects: createQuestion finds the item's type attribute in a
 * fixed table, builds that class and feeds it the item's XML text. buildQuestionList,
 * getQuestionObject, getQuizQuestionObject and setQuestions supply the items, from an assessment,
 * the content store or the quiz bank. An unknown type or an unusable quiz identifier throws
 * ContentError, so no partial list comes back. The remaining functions are item-reading helpers:
 * parsing, text gathering, mark totals and correct answers.
 */
#include "questions/QuestionFactory.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "app/AppState.h"
#include "content/ContentError.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsRedHot.h"
#include "questions/clsSingleChoice.h"
#include "questions/clsTextDragAndDrop.h"
#include "simulation/clsSimulation.h"
#include "util/NodeXml.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

using MakeQuestion = std::unique_ptr<clsQuestion> (*)(const AppState&);

// Each table entry points at one instantiation of this, so a kind is chosen by its type string
// alone and built from the shared application state.
template <class Kind>
std::unique_ptr<clsQuestion> make(const AppState& app) {
    return std::make_unique<Kind>(app);
}

// "Entity Relationship", "Match Entities Item" and "Case Study" are item types of the content
// format that no class here answers; they are refused like any unknown type.
constexpr std::pair<std::string_view, MakeQuestion> kKinds[] = {
    {"Single Choice", &make<clsSingleChoice>},     {"Multiple Choice", &make<clsMultipleChoice>},
    {"Fill In Blanks", &make<clsFillBlanks>},      {"HOT SPOT", &make<clsRedHot>},
    {"Text Drag Drop", &make<clsTextDragAndDrop>}, {"Drag Drop", &make<clsDragAndDrop>},
    {"CCNA Network", &make<clsSimulation>},
};

// The whole text as a 16-bit whole number: digits with an optional minus sign, nothing else.
std::optional<int16_t> toInt16(std::string_view text) {
    int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus but no plus sign or blanks, and reports "40000" as out of
    // range. The end must reach the text's end, so "12a" is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::unique_ptr<clsQuestion> createQuestion(const AppState& app, pugi::xml_node item) {
    const std::string_view type = item.attribute("type").value();
    // The first entry whose name equals the type exactly wins; the comparison is case-sensitive,
    // so "single choice" counts as unknown.
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [type](const auto& entry) { return entry.first == type; });
    if (kind == std::end(kKinds)) {
        throw ContentError::coded("qe5", ":  & " + std::string(type));
    }
    // The fresh question gets an empty saved answer first, then reads its item from the item's own
    // XML text.
    std::unique_ptr<clsQuestion> question = kind->second(app);
    question->setCurrentXml("");
    question->initializeQuestion(xmlTextOf(item));
    return question;
}

std::vector<std::unique_ptr<clsQuestion>> buildQuestionList(const AppState& app,
                                                            pugi::xml_node assessment) {
    std::vector<std::unique_ptr<clsQuestion>> questions;
    for (const pugi::xml_node item : assessment.children("item")) {
        // A throw from createQuestion ends the loop, so one item of unknown type fails the whole
        // assessment.
        questions.push_back(createQuestion(app, item));
    }
    return questions;
}

std::unique_ptr<clsQuestion> getQuestionObject(const AppState& app, std::string_view testType,
                                               int16_t id) {
    const pugi::xml_node item = app.contentStore.findQuestionItem(testType, id);
    // A missing item gives a null pointer rather than an exception; only an unknown type throws.
    return item ? createQuestion(app, item) : nullptr;
}

std::unique_ptr<clsQuestion> getQuizQuestionObject(const AppState& app, std::string_view,
                                                   int16_t id) {
    // The type parameter is unused; the item is found by its identifier alone.
    const pugi::xml_node item = app.contentStore.findQuizItem(id);
    return item ? createQuestion(app, item) : nullptr;
}

// Each question is looked up again by its identifier, so an identifier must name its item
// exactly; one that does not would leave a hole in the quiz.
std::vector<std::unique_ptr<clsQuestion>> setQuestions(const AppState& app,
                                                       std::string_view T_Type) {
    std::vector<std::unique_ptr<clsQuestion>> questions;
    for (const pugi::xml_node item : app.contentStore.quizItems(T_Type)) {
        const std::string ident = item.attribute("ident").value();
        // An identifier such as "007" passes here as 7, and the item is then looked up by that
        // number alone.
        const auto id = toInt16(ident);
        if (!id) {
            throw ContentError::fixed("The quiz question identifier \"" + ident +
                                      "\" is not a whole number from -32768 to 32767.");
        }
        auto question = getQuizQuestionObject(app, item.attribute("type").value(), *id);
        if (!question) {
            throw ContentError::fixed("The quiz question with identifier \"" + ident +
                                      "\" cannot be found again in the quiz bank. Identifiers "
                                      "are written without leading zeros.");
        }
        questions.push_back(std::move(question));
    }
    return questions;
}

pugi::xml_node loadItem(pugi::xml_document& doc, std::string_view xmlQuestion) {
    if (!doc.load_buffer(xmlQuestion.data(), xmlQuestion.size())) return {};
    return doc.child("item");
}

// The walk goes down and back up through parent links instead of recursing, so content nested
// many thousands deep cannot exhaust the stack.
std::string nodeText(pugi::xml_node node) {
    const auto isCharacterData = [](pugi::xml_node n) {
        return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
    };
    if (isCharacterData(node)) return node.value();
    std::string text;
    // For <a>x<b>y</b>z</a> the walk takes x, descends into b and takes y, climbs back to b and
    // moves on to z, giving "xyz". Element, comment and other node kinds add no text of their own.
    for (pugi::xml_node current = node.first_child(); current;) {
        if (isCharacterData(current)) text += current.value();
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        // Climbing stops at node itself, so the walk never leaves its subtree, and reaching node
        // ends the loop.
        current = current == node ? pugi::xml_node() : current.next_sibling();
    }
    return text;
}

std::string_view withoutLeadingLineFeed(std::string_view text) {
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    return text;
}

std::string labelText(std::string_view text) {
    return replaceAll(std::string(withoutLeadingLineFeed(text)), "\t", "     ");
}

int16_t sumItemMarks(pugi::xml_node item, MarkedActions counted) {
    int16_t sum = 0;
    for (const pugi::xpath_node condition : item.select_nodes("resprocessing/respcondition")) {
        const pugi::xml_node setvar = condition.node().child("setvar");
        if (!setvar) continue;
        // Blanks are trimmed first, and a mark such as "+5" or "5.0" fails toInt16 and stops the
        // summing.
        const auto marks = toInt16(trimSpaces(nodeText(setvar)));
        if (!marks) break;
        const std::string_view action = setvar.attribute("action").value();
        // Add always counts; Set counts only under AddAndSet; any other action is skipped without
        // stopping the loop.
        if (action != "Add" && (action != "Set" || counted != MarkedActions::AddAndSet)) continue;
        // Summing in int catches overflow: 32760 plus 10 is 32770, above 32767, so the loop stops
        // and 32760 is returned.
        const int widened = sum + *marks;
        if (widened > std::numeric_limits<int16_t>::max() ||
            widened < std::numeric_limits<int16_t>::min()) {
            break;
        }
        sum = static_cast<int16_t>(widened);
    }
    return sum;
}

std::vector<std::string> varequalTexts(pugi::xml_node item) {
    std::vector<std::string> texts;
    // Only the first resprocessing child is searched; conditions under a later one add nothing.
    for (const pugi::xpath_node varequal :
         item.child("resprocessing").select_nodes("respcondition/conditionvar/varequal")) {
        texts.push_back(nodeText(varequal.node()));
    }
    return texts;
}

std::optional<std::string> bankAnswer(const AppState& app, std::string_view ident) {
    const auto entry = app.answerBank.entryFor(ident);
    if (!entry) return std::nullopt;
    // The whole entry is decoded as one answer, tildes included.
    return decodeAnswer(*entry, app.settings.answerKey);
}

std::vector<std::optional<std::string>> bankAnswers(const AppState& app, std::string_view ident) {
    std::vector<std::optional<std::string>> answers;
    const auto entry = app.answerBank.entryFor(ident);
    if (!entry) return answers;
    std::string_view rest = *entry;
    while (true) {
        const size_t tilde = rest.find('~');
        // The entry "a ~ b" splits at the tilde into the trimmed "a" and "b", each decoded alone;
        // an entry without a tilde gives one piece.
        answers.push_back(decodeAnswer(trimSpaces(rest.substr(0, tilde)), app.settings.answerKey));
        if (tilde == std::string_view::npos) return answers;
        rest.remove_prefix(tilde + 1);
    }
}

std::optional<bool> matchesCorrectAnswer(const AppState& app, std::string_view ident,
                                         const std::vector<std::string>& itemAnswers,
                                         const std::function<bool(std::string_view)>& matches) {
    // With no varequal texts nothing is returned in either mode, whatever the bank holds.
    if (itemAnswers.empty()) return std::nullopt;
    // Bank mode here decodes the whole entry as one answer, so an entry holding several
    // "~"-separated answers is matched only as a single string.
    if (!app.bAnswersInItems) {
        const auto answer = bankAnswer(app, ident);
        return answer && matches(*answer);
    }
    return std::any_of(itemAnswers.begin(), itemAnswers.end(), matches);
}

}  // namespace quarnell
