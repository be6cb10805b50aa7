/*
 * Builds a retake from one RetakeSelection against the shared AppState, which it holds by
 * reference and which must outlive it. minutes() works out the time, launch() says how the runner
 * takes the exam, and assessment() fills a fresh document with copies of the chosen items, which
 * findItem looks up in the quiz bank or the question bank.
 */
#include "testing/RetakeExam.h"

#include <utility>

#include "content/AppState.h"
#include "util/MarkNumbers.h"
#include "util/TextTrim.h"

namespace quarnell {

RetakeExam::RetakeExam(const AppState& app, RetakeSelection selection)
    : app_(app), selection_(std::move(selection)) {}

// Minutes the result recorded come first. Only without them is the System file's Trial or exam
// time read, trimmed and parsed as a whole int16. That whole is then cut to the retake's share by
// selection_.minutes.
std::optional<int16_t> RetakeExam::minutes() const {
    std::optional<int16_t> original = selection_.recordedMinutes();
    if (!original) {
        const bool trial = selection_.examType() == AnswerReview::kTrialType;
        original = wholeInt16(trimBlanks(trial ? app_.system.trialTime() : app_.system.testTime()));
    }
    if (!original) return std::nullopt;
    return selection_.minutes(*original);
}

ExamLaunch RetakeExam::launch() const {
    ExamLaunch launch;
    launch.examType = selection_.retakeType();
    launch.caption = launch.examType;
    launch.answers = AnswerReview::answersOf(selection_.examType());
    launch.reloadsAnswerBank = launch.answers == AnswerSource::AnswerBank;
    return launch;
}

pugi::xml_node RetakeExam::assessment(pugi::xml_document& into) const {
    // Nothing of an earlier call stays in the document.
    into.reset();
    pugi::xml_node assessment = into.append_child("assessment");
    assessment.append_attribute("title") = selection_.retakeType().c_str();
    for (const std::string& ident : selection_.questionIds()) {
        const std::optional<int16_t> id = wholeInt16(ident);
        // Idents that are not whole int16 numbers are skipped, as are items the bank no longer
        // holds.
        if (!id) continue;
        if (const pugi::xml_node item = findItem(*id)) assessment.append_copy(item);
    }
    // With no item copied the caller gets a null node, which tests false, although `into` still
    // holds the empty assessment.
    return assessment.child("item") ? assessment : pugi::xml_node();
}

pugi::xml_node RetakeExam::findItem(int16_t id) const {
    if (fromQuiz()) return app_.contentStore.findQuizItem(id);
    return app_.contentStore.findQuestionItem(selection_.examType(), id);
}

}  // namespace quarnell
