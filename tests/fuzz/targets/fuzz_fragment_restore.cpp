// The bytes as the saved response fragment (currentXML) of a valid item of each kind, restored
// when the question is shown again, then answered, scored and saved over.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

using namespace quarnell;

namespace {

// The candidate leaves the restored answer as it is, or withdraws it with the runner's Reset.
void leaveOrReset(const AppState& app, std::string_view kind, std::string_view saved) {
    const auto question = fuzz::sampleQuestion(app, kind);
    question->setCurrentXml(saved);
    fuzz::showAsWindows(*question);
    question->getFinalResponse();
    question->getXML();
    question->Reset();
    question->getXML();
}

// The candidate changes the restored answer; the fragment saved then must read back.
void answerAgain(const AppState& app, std::string_view kind, std::string_view saved) {
    const auto question = fuzz::sampleQuestion(app, kind);
    question->setCurrentXml(saved);
    fuzz::showAsWindows(*question);
    fuzz::answerAsCandidate(*question);
    question->EraseForm();
    if (fuzz::showAsWindows(*question) == clsQuestion::Shown::SavedAnswerUnreadable) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view saved = fuzz::textOf(data, size);
    // Restoring does not depend on where the correct answers come from.
    const AppState& app = fuzz::appState();
    for (const std::string_view kind : fuzz::kItemTypes) {
        leaveOrReset(app, kind, saved);
        answerAgain(app, kind, saved);
    }
    return 0;
}
