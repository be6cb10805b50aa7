#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "content/ResultKind.h"
#include "questions/QuestionMode.h"
#include "testing/QuestionKind.h"
#include "testing/QuestionNavigation.h"

namespace quarnell {

struct AppState;

// The answer review without its window: the questions of one result document rebuilt from the
// question bank (the quiz bank for a quiz result), each holding its saved fragment so that it
// shows the candidate's answer again, and which of them is shown. The window shows current()
// after every move that returns true.
class AnswerReview {
  public:
    explicit AnswerReview(AppState& app);

    // Reads the result document: one question per `Your_Answer` (the case-study sub-answers when
    // caseStudyView), found by its QID, in review mode, reading its correct answers where the
    // exam of that result type read them (the items for a quiz or Trial result). False, with
    // nothing read, for a text that is not well-formed. A quiz result reloads the quiz bank first;
    // a quiz bank that does not parse throws its ContentError ("qe2").
    bool setQuestionXML(std::string_view xml, bool caseStudyView);

    // The `Type` of the result, without the blanks around it.
    const std::string& resultType() const { return resultType_; }
    // The exam whose questions the result holds: the type without "Retake of ".
    const std::string& examType() const { return examType_; }
    int questionCount() const { return navigation_.count(); }
    int currentIndex() const { return navigation_.currentIndex(); }
    // The question shown; nullptr when the bank no longer holds the question of that answer.
    clsQuestion* current() const;
    // Question 1..n, nullptr as for current().
    clsQuestion* question(int number) const;
    std::string questionNumberText() const { return navigation_.questionNumberText(); }

    bool prevEnabled() const { return navigation_.prevEnabled(); }
    bool nextEnabled() const { return navigation_.nextEnabled(); }
    // Each returns true when another (or the same) question is to be shown.
    bool startAt(int number);
    bool next();
    bool prev();
    QuestionNavigation::GoOutcome go(std::string_view typed);

    static constexpr std::string_view kQuizType = kQuizExamType;
    static constexpr std::string_view kTrialType = kTrialExamType;
    // Where the questions of this exam read their correct answers: the items for a quiz or the
    // Trial exam, the answer bank for every other.
    static AnswerSource answersOf(std::string_view examType);

  private:
    // The question of one saved answer, holding it; nullptr when the bank has none.
    std::unique_ptr<clsQuestion> rebuild(pugi::xml_node answer) const;
    // The question shown is left as the runner leaves it.
    void leaveShown();
    // The question the navigation points at becomes the one shown.
    void showNavigated();

    AppState& app_;
    std::string resultType_;
    std::string examType_;
    QuestionList questions_;
    QuestionNavigation navigation_{0};
    int shownIndex_ = 0;
};

}  // namespace quarnell
