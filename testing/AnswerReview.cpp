/*
 * Rebuilds the questions of a saved result document for review and tracks which of them is shown.
 * setQuestionXML parses the document, rebuilds one question per saved answer and hands each
 * question its saved XML. The navigation then moves over them; each successful move leaves the
 * shown question before the new one becomes shown.
 */
#include "testing/AnswerReview.h"

#include <cstdint>
#include <optional>

#include "content/AppState.h"
#include "content/ContentError.h"
#include "content/ResultKind.h"
#include "testing/QuestionFactory.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"
#include "util/TextTrim.h"

namespace quarnell {

namespace {

constexpr const char* kAnswersPath = "/TestResponse/Your_Answer";
constexpr const char* kCaseStudyAnswersPath =
    "/TestResponse/Your_Answer/CaseStudyResponse/Your_Answer";

}  // namespace

AnswerReview::AnswerReview(AppState& app) : app_(app) {}

bool AnswerReview::setQuestionXML(std::string_view xml, bool caseStudyView) {
    pugi::xml_document document;
    // A text that does not parse returns before anything is cleared, so the previous review stays
    // intact.
    if (!document.load_buffer(xml.data(), xml.size())) return false;
    // The shown question is left before questions_ is cleared, because leaveShown reaches it
    // through that list.
    leaveShown();
    questions_.clear();
    // Navigation is emptied while rebuilding and set to the real count once every answer has been
    // read.
    navigation_ = QuestionNavigation(0);
    resultType_ = trimBlanks(document.child("TestResponse").attribute("Type").as_string());
    examType_ = examTypeOf(resultType_);
    if (examType_ == kQuizType) {
        app_.contentStore.loadQuiz(app_.objCrypt, app_.folder, app_.product.encryption);
    }
    for (const pugi::xpath_node answer :
         document.select_nodes(caseStudyView ? kCaseStudyAnswersPath : kAnswersPath)) {
        // A null result is pushed too, so question numbers keep matching the order of the answers.
        questions_.push_back(rebuild(answer.node()));
    }
    navigation_ = QuestionNavigation(static_cast<int>(questions_.size()));
    return true;
}

std::unique_ptr<clsQuestion> AnswerReview::rebuild(pugi::xml_node answer) const {
    // An answer whose QID yields no 16-bit value has no question.
    const std::optional<int16_t> id = wholeInt16(answer.attribute("QID").as_string());
    if (!id) return nullptr;
    // The questions read their correct answers where the exam of the result read them.
    const QuestionMode mode{answersOf(examType_), true};
    std::unique_ptr<clsQuestion> question;
    try {
        question = examType_ == kQuizType ? getQuizQuestionObject(app_, examType_, *id, mode)
                                          : getQuestionObject(app_, examType_, *id, mode);
    } catch (const ContentError&) {
        // An item of a type without a question class cannot be shown, like a missing one.
        return nullptr;
    }
    // Only a question that was found receives the saved fragment.
    if (question) question->setCurrentXml(xmlTextOf(answer));
    return question;
}

AnswerSource AnswerReview::answersOf(std::string_view examType) {
    return examType == kQuizType || examType == kTrialType ? AnswerSource::Items
                                                           : AnswerSource::AnswerBank;
}

clsQuestion* AnswerReview::current() const { return question(navigation_.currentIndex()); }

clsQuestion* AnswerReview::question(int number) const {
    // Numbers run from 1, so number 3 reads questions_[2]; 0 or anything past the count gives
    // nullptr.
    if (number < 1 || number > questionCount()) return nullptr;
    return questions_[static_cast<size_t>(number - 1)].get();
}

void AnswerReview::leaveShown() {
    if (clsQuestion* shown = question(shownIndex_)) leaveQuestion(*shown);
    // 0 means nothing is shown, which question(0) turns into nullptr on the next call.
    shownIndex_ = 0;
}

void AnswerReview::showNavigated() {
    leaveShown();
    shownIndex_ = currentIndex();
}

bool AnswerReview::startAt(int number) {
    if (!navigation_.startAt(number)) return false;
    showNavigated();
    return true;
}

bool AnswerReview::next() {
    if (!navigation_.next()) return false;
    showNavigated();
    return true;
}

bool AnswerReview::prev() {
    if (!navigation_.prev()) return false;
    showNavigated();
    return true;
}

QuestionNavigation::GoOutcome AnswerReview::go(std::string_view typed) {
    const QuestionNavigation::GoOutcome outcome = navigation_.go(typed);
    // Only a move shows a question; other outcomes leave the shown question as it is.
    if (outcome == QuestionNavigation::GoOutcome::Moved) showNavigated();
    return outcome;
}

}  // namespace quarnell
