/*
 * Turns assessment items into question objects. A fixed table maps an item's type text to a
 * constructor, and createQuestion builds the object, fills it from the item's XML and copies its
 * shown order. The list builders call createQuestion once per item. Exam review and quiz lookups
 * first find the item in the content store and give nullptr when it is missing, while setQuestions
 * turns a bad or unfound quiz identifier into a ContentError. Any throw while building a list
 * propagates, and the partial list is discarded.
 */
#include "testing/QuestionFactory.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "content/AppState.h"
#include "content/ContentError.h"
#include "questions/ItemReading.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsRedHot.h"
#include "questions/clsSingleChoice.h"
#include "questions/clsTextDragAndDrop.h"
#include "simulation/clsSimulation.h"
#include "testing/ItemOrder.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"

namespace quarnell {

namespace {

using MakeQuestion = std::unique_ptr<clsQuestion> (*)(const AppState&, QuestionMode);

// One instantiation per kind lets the table hold plain function pointers.
template <class Kind>
std::unique_ptr<clsQuestion> make(const AppState& app, QuestionMode mode) {
    return std::make_unique<Kind>(app, mode);
}

// "Entity Relationship", "Match Entities Item" and "Case Study" are item types of the content
// format that no class here answers; they are refused like any unknown type.
constexpr std::pair<std::string_view, MakeQuestion> kKinds[] = {
    {"Single Choice", &make<clsSingleChoice>},     {"Multiple Choice", &make<clsMultipleChoice>},
    {"Fill In Blanks", &make<clsFillBlanks>},      {"HOT SPOT", &make<clsRedHot>},
    {"Text Drag Drop", &make<clsTextDragAndDrop>}, {"Drag Drop", &make<clsDragAndDrop>},
    {"CCNA Network", &make<clsSimulation>},
};

}  // namespace

std::unique_ptr<clsQuestion> createQuestion(const AppState& app, pugi::xml_node item,
                                            QuestionMode mode) {
    const std::string_view type = item.attribute("type").value();
    // The match is exact, so "single choice" matches nothing and throws.
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [type](const auto& entry) { return entry.first == type; });
    if (kind == std::end(kKinds)) {
        // The message ends with the unknown type text after the suffix, for example ":  & Case
        // Study".
        throw ContentError::coded("qe5", ":  & " + std::string(type));
    }
    std::unique_ptr<clsQuestion> question = kind->second(app, mode);
    question->setCurrentXml("");
    // A simulation that cannot be read could never be answered: the exam says so rather than
    // counting a question nobody can work.
    if (!question->initializeQuestion(xmlTextOf(item)) &&
        dynamic_cast<clsSimulation*>(question.get())) {
        // Only a simulation that fails to read throws; other kinds that fail to read are returned
        // as they are.
        throw ContentError::fixed(std::string(clsSimulation::kCorruptedItemMessage));
    }
    // A missing attribute gives "", the same text shownOrderOf gives for an item without
    // reorderable groups.
    question->shownOrder = item.attribute(kShownOrder).value();
    return question;
}

std::vector<std::unique_ptr<clsQuestion>> buildQuestionList(const AppState& app,
                                                            pugi::xml_node assessment,
                                                            QuestionMode mode) {
    std::vector<std::unique_ptr<clsQuestion>> questions;
    // Only direct item children count, and one unknown type throws away the whole list.
    for (const pugi::xml_node item : assessment.children("item")) {
        questions.push_back(createQuestion(app, item, mode));
    }
    return questions;
}

std::unique_ptr<clsQuestion> getQuestionObject(const AppState& app, std::string_view testType,
                                               int16_t id, QuestionMode mode) {
    const pugi::xml_node item = app.contentStore.findQuestionItem(testType, id);
    // An empty node means the exam holds no such item, so no question is built.
    return item ? createQuestion(app, item, mode) : nullptr;
}

std::unique_ptr<clsQuestion> getQuizQuestionObject(const AppState& app, std::string_view,
                                                   int16_t id, QuestionMode mode) {
    const pugi::xml_node item = app.contentStore.findQuizItem(id);
    return item ? createQuestion(app, item, mode) : nullptr;
}

// Each question is looked up again by its identifier, so an identifier must name its item
// exactly; one that does not would leave a hole in the quiz.
std::vector<std::unique_ptr<clsQuestion>> setQuestions(const AppState& app, std::string_view T_Type,
                                                       QuestionMode mode) {
    std::vector<std::unique_ptr<clsQuestion>> questions;
    for (const pugi::xml_node item : app.contentStore.quizItems(T_Type)) {
        const std::string ident = item.attribute("ident").value();
        // Ident "12" gives 12, which findQuizItem must map back to this same item.
        const auto id = exactInt16(ident);
        if (!id) {
            throw ContentError::fixed("The quiz question identifier \"" + ident +
                                      "\" is not a whole number from -32768 to 32767.");
        }
        // The item is looked up again through the store rather than used directly, so the question
        // is built from whatever findQuizItem matches.
        auto question = getQuizQuestionObject(app, item.attribute("type").value(), *id, mode);
        if (!question) {
            throw ContentError::fixed("The quiz question with identifier \"" + ident +
                                      "\" cannot be found again in the quiz bank. Identifiers "
                                      "are written without leading zeros.");
        }
        questions.push_back(std::move(question));
    }
    return questions;
}

}  // namespace quarnell
