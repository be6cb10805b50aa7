#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questions/clsQuestion.h"
#include "questions/clsSingleChoice.h"

namespace quarnell {

// A question answered by checking every correct option and no other.
class clsMultipleChoice : public clsQuestion {
  public:
    static constexpr ChoiceLayout kLayout{4000, 75, 100, 100, 110, 100};

    explicit clsMultipleChoice(const AppState& app, QuestionMode mode = {});

    bool initializeQuestion(std::string_view xmlQuestion) override;
    Shown show() override;
    void EraseForm() override;
    std::string getXML() override;
    std::string responseSoFar() override;
    void Reset() override;

    const std::vector<ChoiceOption>& options() const { return item_.options; }
    // In review mode, whether option k is painted as a correct answer; never outside it.
    bool showsAsCorrect(size_t k) const;
    uint32_t optionBackColour(size_t k) const;

    // How many options are correct, in review mode or not; the runner builds its prompt from it.
    int16_t correctCount() const;
    // "Choose 2" for two correct options.
    std::string answerPrompt() const;
    // " [ 2 Correct Answers ]", appended to the caption of the choices frame.
    std::string choicesCaptionSuffix() const;

    bool isChecked(size_t k) const { return k < checked_.size() && checked_[k]; }
    // The candidate's notice when more boxes are checked than the prompt asks for (a notice, not
    // a block: the answer stands and scores as it is); empty otherwise, and for an item whose
    // correct options are not known.
    std::string overCheckedNotice() const;
    // The candidate clicks check box k or its label; the question counts as attempted.
    void toggleOption(size_t k);

  private:
    Shown restoreAnswer();
    std::string scoreSelections();
    bool isCorrectChoice(std::string_view caption) const;
    std::vector<std::optional<std::string>> correctAnswers() const;

    ChoiceItem item_;
    std::vector<bool> checked_;
};

}  // namespace quarnell
