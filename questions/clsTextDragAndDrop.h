#pragma once

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "questions/clsQuestion.h"

namespace quarnell {

// A statement of the left column; its answer boxes follow it.
struct StatementRow {
    std::string ident;
    std::string text;
    int16_t boxCount = 0;
};

// A selection of the right column, dragged onto the boxes; it never moves or runs out.
struct Selection {
    std::string ident;
    std::string text;
};

// Where the pop-up puts its controls, in twips within each column. Labels wrap their text, so
// the window measures their heights and the layout stacks them.
struct TextDragLayout {
    static constexpr int kLabelLeft = 240;
    static constexpr int kBoxLeft = 3360;
    static constexpr int kBoxWidth = 1695;
    static constexpr int kBoxHeight = 285;
    static constexpr int kSelectionLeft = 100;
    static constexpr int kSmallChange = 80;

    std::vector<int> labelTops;      // per statement
    std::vector<int> boxTops;        // per answer box
    std::vector<int> lineYs;         // the red line under each statement's row
    int statementsHeight = 0;        // the left column
    std::vector<int> selectionTops;  // per selection
    int selectionsHeight = 0;        // the right column
};

// A matching exercise: selections of the right column are dropped onto the answer boxes that
// follow each statement of the left column. The runner shows only the question text (show); the
// pop-up fills itself through setParam and forwards the drops, and its Done saves (EraseForm).
// All or nothing over every box.
class clsTextDragAndDrop : public clsQuestion {
  public:
    explicit clsTextDragAndDrop(const AppState& app, QuestionMode mode = {});

    bool initializeQuestion(std::string_view xmlQuestion) override;
    // The runner shows the question text only.
    Shown show() override;
    std::string getXML() override;
    // The runner's Reset has nothing to clear here; the pop-up has its own (clearBoxes).
    void Reset() override {}
    void DisableResponse() override { responseDisabled_ = true; }
    std::string getImage() const override { return answerImage_; }

    // The pop-up is filled: fresh empty boxes, then the saved answer put back box by box. An
    // unreadable saved answer restores nothing.
    void setParam();

    // The stacking of the pop-up's controls, given the heights the window measured for each
    // statement label and each selection label, and for the answer boxes at the text size the
    // candidate chose.
    TextDragLayout layOut(const std::vector<int>& labelHeights,
                          const std::vector<int>& selectionHeights,
                          int boxHeight = TextDragLayout::kBoxHeight) const;

    std::string myInstruction;
    const std::vector<StatementRow>& statements() const { return statements_; }
    const std::vector<Selection>& selections() const { return selections_; }
    size_t boxCount() const { return boxes_.size(); }
    // The statement text a box belongs to; boxes of one group must not repeat a selection.
    const std::string& boxGroup(size_t box) const { return boxGroups_.at(box); }
    const std::string& boxText(size_t box) const { return boxes_.at(box); }
    // False in review mode: drops, typing and clearing are ignored.
    bool acceptsResponse() const { return !responseDisabled_; }

    // The candidate presses a selection to drag it.
    void img_MouseDown();
    // Selection s dropped on box b: the box holds its text.
    void dropSelection(size_t selection, size_t box);
    // The candidate typed into a box; typing alone does not count as attempting.
    void typeInBox(size_t box, std::string text);
    // The pop-up's Reset empties every box; the answer state stays.
    void clearBoxes();

  private:
    bool readRows(pugi::xml_node item);
    void restoreAnswer();
    void scoreBoxes();
    bool isBoxRight(size_t box, const std::vector<std::string>& accepted) const;
    bool repeatsEarlierBox(size_t box) const;

    std::string answerImage_;
    std::vector<StatementRow> statements_;
    std::vector<Selection> selections_;
    std::vector<std::string> boxGroups_;
    std::vector<std::string> boxes_;
    // Per box in order, the values that box accepts (from the item's `varequal` elements).
    std::vector<std::vector<std::string>> acceptedValues_;
    bool responseDisabled_ = false;
};

}  // namespace quarnell
