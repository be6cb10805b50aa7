/*
 * Turns the questions of a run into the records an AttemptState keeps, and those records back into
 * live questions. keepQuestions takes each question's identifier, mark, verdict, answer fragment
 * and shown order. restoreQuestions looks each kept identifier up in the bank chosen by the run,
 * lays the item out again in its kept order, builds the question in the kept answer mode and puts
 * the answer and the mark back. remarksOf and readRemarks carry an assessment's outcome tests and
 * feedback through a plain text.
 */
#include "testing/AttemptRestore.h"

#include <sstream>

#include "content/AppState.h"
#include "content/ContentError.h"
#include "testing/ItemOrder.h"
#include "testing/QuestionFactory.h"
#include "util/MarkNumbers.h"

namespace quarnell {

namespace {

// The bank's item of a kept question, laid out in the order it was shown in while that order
// still fits it (a copy in laidOut), otherwise as the bank holds it; nothing when the bank has
// no such item.
pugi::xml_node keptItem(const AppState& app, const AttemptState& state, int16_t id,
                        std::string_view order, pugi::xml_document& laidOut) {
    // A quiz looks its item up by identifier alone; an exam looks it up under its examType too.
    const pugi::xml_node item = state.run == AttemptState::Run::Quiz
                                    ? app.contentStore.findQuizItem(id)
                                    : app.contentStore.findQuestionItem(state.examType, id);
    // The copy goes into the caller's laidOut, so the bank's own item is never rearranged and the
    // copy lives as long as the caller's document.
    if (!item || order.empty()) return item;
    const pugi::xml_node copy = laidOut.append_copy(item);
    return showInOrder(copy, order) ? copy : item;
}

}  // namespace

std::vector<KeptQuestion> keepQuestions(const QuestionList& questions, clsQuestion* shown) {
    std::vector<KeptQuestion> kept;
    kept.reserve(questions.size());
    for (const auto& question : questions) {
        // Only the question on show gives responseSoFar; every other question gives its stored
        // currentXML.
        std::string fragment =
            question.get() == shown ? question->responseSoFar() : question->currentXML;
        kept.push_back({question->qid(), question->isMarked, question->isCorrect,
                        std::move(fragment), question->shownOrder});
    }
    return kept;
}

std::optional<QuestionList> restoreQuestions(const AppState& app, const AttemptState& state) {
    const QuestionMode mode{state.answers};
    QuestionList questions;
    for (const KeptQuestion& kept : state.questions) {
        const std::optional<int16_t> id = exactInt16(kept.qid);
        // A single identifier that exactInt16 refuses drops the whole run rather than resuming it
        // with a question missing.
        if (!id) return std::nullopt;
        std::unique_ptr<clsQuestion> question;
        // A ContentError while building counts like a missing item, so the run is not offered
        // back.
        try {
            pugi::xml_document laidOut;
            const pugi::xml_node item = keptItem(app, state, *id, kept.order, laidOut);
            if (!item) return std::nullopt;
            question = createQuestion(app, item, mode);
        } catch (const ContentError&) {
            return std::nullopt;
        }
        // An empty fragment marks a question not yet answered, which stays as createQuestion made
        // it.
        if (!kept.fragment.empty()) question->restoreKept(kept.fragment, kept.verdict);
        question->isMarked = kept.marked;
        questions.push_back(std::move(question));
    }
    return questions;
}

std::string remarksOf(pugi::xml_node assessment) {
    pugi::xml_document document;
    pugi::xml_node kept = document.append_child("assessment");
    for (const char* part : {"outcomes_processing", "assessfeedback"}) {
        for (const pugi::xml_node node : assessment.children(part)) kept.append_copy(node);
    }
    std::ostringstream out;
    // Written raw and with no declaration, so the text stays compact and readRemarks can load it
    // as it is.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

pugi::xml_node readRemarks(std::string_view remarks, pugi::xml_document& document) {
    // The load result is not checked: a text that does not parse, such as a quiz's empty remarks,
    // leaves no `assessment` child, and a null node comes back.
    document.load_buffer(remarks.data(), remarks.size());
    return document.child("assessment");
}

}  // namespace quarnell
