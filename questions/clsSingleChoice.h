#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "questions/clsQuestion.h"

namespace quarnell {

// One option of a choice question, prepared as the window shows it.
struct ChoiceOption {
    std::string ident;  // caption of the option button or check box, and the answer written
    std::string text;   // the label beside it
};

// Back colours of the option labels, as 0xRRGGBB.
struct OptionColours {
    static constexpr uint32_t kPlain = 0xE0E0E0;            // RGB(224, 224, 224)
    static constexpr uint32_t kCorrectInReview = 0xCDCD99;  // RGB(205, 205, 153)
};

// How the window stacks the option labels in the content frame and scrolls it, in twips. The
// labels size their own height to their word-wrapped text, so the window measures them.
struct ChoiceLayout {
    int labelWidth;
    int labelGap;         // between one label's bottom and the next label's top
    int extraHeight;      // content frame height below the last label
    int extraWidth;       // content frame width right of the widest label
    int scrollSlack;      // how much taller than the viewport the content may be without a bar
    int scrollMaxOffset;  // taken off the vertical bar's Max as well
    static constexpr int kSmallChange = 80;

    constexpr bool showsVerticalBar(int contentHeight, int viewportHeight) const {
        return contentHeight - viewportHeight > scrollSlack;
    }
    // Zero or negative: the bar runs from 0 down to the overflow.
    constexpr int verticalBarMax(int contentHeight, int viewportHeight) const {
        return viewportHeight - contentHeight - scrollMaxOffset;
    }
    constexpr bool showsHorizontalBar(int contentWidth, int viewportWidth) const {
        return contentWidth > viewportWidth;
    }
    constexpr int horizontalBarMax(int contentWidth, int viewportWidth) const {
        return viewportWidth - contentWidth;
    }
};

// What both choice kinds read from an item's presentation and response processing.
struct ChoiceItem {
    std::string stem;         // the question text, entities decoded, no leading line feed
    std::string explanation;  // "" when the item has none
    std::string picture;      // exhibit picture file name, "" when none
    std::vector<ChoiceOption> options;
    std::vector<std::string> itemAnswers;  // the `varequal` texts, in document order

    static ChoiceItem read(pugi::xml_node item);
};

// A question answered by selecting exactly one option.
class clsSingleChoice : public clsQuestion {
  public:
    static constexpr ChoiceLayout kLayout{4000, 50, 900, 200, 0, 0};

    explicit clsSingleChoice(const AppState& app, QuestionMode mode = {});

    bool initializeQuestion(std::string_view xmlQuestion) override;
    Shown show() override;
    void EraseForm() override;
    std::string getXML() override;
    std::string responseSoFar() override;
    void Reset() override;

    const std::vector<ChoiceOption>& options() const { return item_.options; }
    // In review mode, whether option k is painted as the correct answer; never outside it.
    bool showsAsCorrect(size_t k) const;
    uint32_t optionBackColour(size_t k) const;

    // The option whose button is selected while the question is shown.
    std::optional<size_t> selectedOption() const { return selected_; }
    // The candidate selects option k (button or label); the question counts as attempted.
    void selectOption(size_t k);

    // What the test runner asks of the candidate for this kind.
    std::string answerPrompt() const { return "Choose 1"; }

    // The ident recorded when the question was last left; "" after Reset.
    const std::string& chosenAnswer() const { return chosenAnswer_; }

  private:
    Shown restoreAnswer();
    void calculateResponse();
    bool isCorrectChoice(std::string_view caption) const;

    ChoiceItem item_;
    std::string chosenAnswer_;
    std::optional<size_t> selected_;
};

}  // namespace quarnell
