#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/AppState.h"
#include "questions/clsQuestion.h"
#include "testing/QuestionKind.h"

namespace quarnell::test {

// A question of any kind with a one-letter answer: scoring gives full marks for "B". It counts
// how often the runner left it through EraseForm.
class FakeQuestion : public clsQuestion {
  public:
    FakeQuestion(const AppState& app, std::string ident, std::string type, int16_t marks,
                 std::string topicText = "Routing")
        : clsQuestion(app) {
        qid_ = std::move(ident);
        qqtype = std::move(type);
        topic = std::move(topicText);
        level = "Beginner";
        maxMarks_ = marks;
    }

    bool initializeQuestion(std::string_view) override { return true; }
    Shown show() override { return Shown::Ok; }
    void EraseForm() override {
        ++erased;
        clsQuestion::EraseForm();
    }
    std::string getXML() override {
        const bool right = answer == "B";
        myMarks_ = right ? maxMarks_ : 0;
        isCorrect = right ? AnswerState::Correct : AnswerState::Wrong;
        if (!answer.empty()) isAttempted = right ? AnswerState::Correct : AnswerState::Attempted;
        return responseFragment("<Response>" + answer + "</Response>");
    }
    void Reset() override { answer.clear(); }

    // What a runner does when the candidate picks an option.
    void choose(std::string option) {
        answer = std::move(option);
        isAttempted = AnswerState::Attempted;
    }
    // What a pop-up window's OK does for the interactive kinds.
    void scoreNow() { currentXML = getXML(); }

    std::string answer;
    int erased = 0;
};

// Questions of the given types, idents "1", "2", ... and 1 mark each.
inline QuestionList fakeQuestions(const AppState& app, std::initializer_list<std::string> types) {
    QuestionList questions;
    for (const std::string& type : types) {
        questions.push_back(
            std::make_unique<FakeQuestion>(app, std::to_string(questions.size() + 1), type, 1));
    }
    return questions;
}

inline FakeQuestion& fake(clsQuestion& question) { return dynamic_cast<FakeQuestion&>(question); }

}  // namespace quarnell::test
