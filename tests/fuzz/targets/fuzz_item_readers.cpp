// The bytes as the `item` of each question kind: the factory reads it, the windows show it, a
// candidate answers, and the answer is scored, saved, shown again and withdrawn.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>

#include "FuzzSupport.h"
#include "content/ContentError.h"
#include "testing/QuestionFactory.h"

namespace {

using namespace quarnell;

void takeThroughTheExam(clsQuestion& question) {
    fuzz::showAsWindows(question);
    fuzz::answerAsCandidate(question);
    question.getXML();
    question.EraseForm();
    // The fragment a question wrote itself must read back when it is shown again.
    if (fuzz::showAsWindows(question) == clsQuestion::Shown::SavedAnswerUnreadable) std::abort();
    question.getFinalResponse();
    question.Reset();
    question.getFinalResponse();
    question.EraseForm();
}

void createAndTake(const AppState& app, pugi::xml_node item, QuestionMode mode) {
    try {
        takeThroughTheExam(*createQuestion(app, item, mode));
    } catch (const ContentError&) {
        // A type that has no class is refused with a message, as the runner shows it.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    pugi::xml_node item = doc.child("item");
    if (!item) return 0;
    const AppState& app = fuzz::appState();
    for (const AnswerSource answers : {AnswerSource::Items, AnswerSource::AnswerBank}) {
        const QuestionMode mode = fuzz::inReview(answers);
        createAndTake(app, item, mode);
        pugi::xml_attribute type = item.attribute("type");
        if (!type) type = item.append_attribute("type");
        const std::string original = type.value();
        for (const std::string_view kind : fuzz::kItemTypes) {
            type.set_value(std::string(kind).c_str());
            createAndTake(app, item, mode);
        }
        type.set_value(original.c_str());
    }
    return 0;
}
