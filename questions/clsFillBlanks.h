#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "questions/clsQuestion.h"

namespace quarnell {

// A question answered by typing a text into the answer box; any accepted answer counts,
// regardless of letter case and of the spaces around it.
class clsFillBlanks : public clsQuestion {
  public:
    // The review lists the accepted answers without a gap; the content frame reaches this far
    // below the last line and right of the widest one (twips).
    static constexpr int kAnswerListMargin = 200;

    explicit clsFillBlanks(const AppState& app, QuestionMode mode = {});

    bool initializeQuestion(std::string_view xmlQuestion) override;
    Shown show() override;
    void EraseForm() override;
    std::string getXML() override;
    std::string responseSoFar() override;
    void Reset() override;

    // The text the answer box holds while the question is shown; "" once it is left.
    const std::string& answerBoxText() const { return answerBox_; }
    // The candidate edits the answer box; a change counts as an attempt.
    void typeAnswer(std::string_view text);
    // The window calls it on every change of its answer box.
    void txtYourAns_Change() { isAttempted = AnswerState::Attempted; }

    // The answer last read back from the saved fragment; the review keeps the box at it.
    const std::string& myResponse() const { return myResponse_; }

    // The accepted answers as the review lists them under its heading, one line each.
    std::vector<std::string> acceptedAnswerLines() const;

    // What the runners ask of the candidate for this kind.
    std::string answerPrompt() const { return "Write the answer"; }

  private:
    Shown restoreAnswer();
    void setAnswerBox(std::string_view text);
    void calculateResponse();

    std::vector<std::string> itemAnswers_;  // the `varequal` texts, in document order
    std::string answerBox_;
    std::string typedAnswer_;
    std::string myResponse_;
};

}  // namespace quarnell
