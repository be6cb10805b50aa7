#include "questions/clsTextDragAndDrop.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "util/MarkNumbers.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

constexpr int kFirstTop = 240;  // the first statement, box and selection
constexpr int kStackGap = 100;
constexpr int kLineGap = 50;  // between a row's lowest control and its line
constexpr int kColumnSlack = 100;

// An accepted value "TEMP", in any case, lets the box stay empty.
constexpr std::string_view kEmptyBoxValue = "TEMP";

std::string upperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// A height the window did not measure counts as none.
int heightAt(const std::vector<int>& heights, size_t k) {
    return k < heights.size() ? heights[k] : 0;
}

std::vector<std::vector<std::string>> readAcceptedValues(pugi::xml_node item) {
    std::vector<std::vector<std::string>> accepted;
    for (const pugi::xpath_node varequal :
         item.select_nodes("resprocessing/respcondition/conditionvar/varequal")) {
        std::vector<std::string>& values = accepted.emplace_back();
        for (const pugi::xml_node value : varequal.node().children("Ansval")) {
            values.push_back(nodeText(value));
        }
    }
    return accepted;
}

}  // namespace

clsTextDragAndDrop::clsTextDragAndDrop(const AppState& app, QuestionMode mode)
    : clsQuestion(app, mode) {}

// A `MaxMarks` or `Ans` that is not a 16-bit number leaves the item unreadable: only its
// identity is kept, so its fragment still names the question.
bool clsTextDragAndDrop::initializeQuestion(std::string_view xmlQuestion) {
    pugi::xml_document doc;
    const pugi::xml_node item = loadItem(doc, xmlQuestion);
    if (!item) return false;
    readItemAttributes(item);
    const auto marks = wholeInt16(item.attribute("MaxMarks").value());
    if (!marks || !readRows(item)) return false;
    maxMarks_ = *marks;
    const pugi::xml_node presentation = item.child("presentation");
    myQuestion_ = withoutLeadingLineFeed(
        unescapeXml(nodeText(presentation.select_node("material/mattext").node())));
    if (const pugi::xml_node instruction = presentation.child("Instruction")) {
        myInstruction = nodeText(instruction);
    }
    answerImage_ = item.select_node("resprocessing/respcondition/conditionvar")
                       .node()
                       .attribute("uri")
                       .value();
    showPicture = answerImage_;
    acceptedValues_ = readAcceptedValues(item);
    return true;
}

// A negative box count gives the statement no boxes. Boxes are numbered with 16-bit counters,
// so an item asking for more than 32767 in all is unreadable rather than a memory sink.
bool clsTextDragAndDrop::readRows(pugi::xml_node item) {
    constexpr size_t kMostBoxes = std::numeric_limits<int16_t>::max();
    const pugi::xml_node choices = item.child("presentation").child("response_lid");
    std::vector<StatementRow> statements;
    std::vector<std::string> groups;
    for (const pugi::xml_node flow : choices.child("render_left_choice").children("flow_mat")) {
        const pugi::xml_node mattext = flow.child("material").child("mattext");
        const auto count = wholeInt16(mattext.attribute("Ans").value());
        if (!count || groups.size() + std::max<int16_t>(*count, 0) > kMostBoxes) return false;
        StatementRow& row = statements.emplace_back(
            StatementRow{mattext.attribute("ident").value(), nodeText(mattext), *count});
        groups.insert(groups.end(), std::max<int16_t>(row.boxCount, 0), row.text);
    }
    std::vector<Selection> selections;
    for (const pugi::xml_node flow : choices.child("render_right_choice").children("flow_mat")) {
        const pugi::xml_node mattext = flow.child("material").child("mattext");
        selections.push_back({mattext.attribute("ident").value(), nodeText(mattext)});
    }
    statements_ = std::move(statements);
    selections_ = std::move(selections);
    boxGroups_ = std::move(groups);
    boxes_.assign(boxGroups_.size(), std::string());
    return true;
}

clsQuestion::Shown clsTextDragAndDrop::show() { return Shown::Ok; }

void clsTextDragAndDrop::setParam() {
    boxes_.assign(boxGroups_.size(), std::string());
    if (!currentXML.empty()) restoreAnswer();
}

// Responses go back by position; their idents are not consulted.
void clsTextDragAndDrop::restoreAnswer() {
    pugi::xml_document saved;
    if (!saved.load_buffer(currentXML.data(), currentXML.size())) return;
    size_t box = 0;
    for (const pugi::xpath_node response : saved.select_nodes("/Your_Answer/Responses/Response")) {
        if (box >= boxes_.size()) return;
        boxes_[box++] = nodeText(response.node());
    }
}

// Every row's first box stands level with its statement, further boxes below each other; the
// line under the row clears both. Positions are summed in 64 bits and held at the largest int:
// an item may ask for more boxes than any column can hold.
TextDragLayout clsTextDragAndDrop::layOut(const std::vector<int>& labelHeights,
                                          const std::vector<int>& selectionHeights,
                                          int boxHeight) const {
    TextDragLayout layout;
    int64_t rowTop = kFirstTop;
    int64_t lastLineY = 0;
    for (size_t k = 0; k < statements_.size(); ++k) {
        layout.labelTops.push_back(saturatedInt(rowTop));
        int64_t rowBottom = rowTop + heightAt(labelHeights, k);
        int64_t boxTop = rowTop;
        for (int16_t box = 0; box < statements_[k].boxCount; ++box) {
            layout.boxTops.push_back(saturatedInt(boxTop));
            rowBottom = std::max<int64_t>(rowBottom, boxTop + boxHeight);
            boxTop += boxHeight + kStackGap;
        }
        lastLineY = rowBottom + kLineGap;
        layout.lineYs.push_back(saturatedInt(lastLineY));
        rowTop = lastLineY + kStackGap;
    }
    layout.statementsHeight = layout.lineYs.empty() ? 0 : saturatedInt(lastLineY + kColumnSlack);
    int64_t selectionTop = kFirstTop;
    for (size_t t = 0; t < selections_.size(); ++t) {
        layout.selectionTops.push_back(saturatedInt(selectionTop));
        selectionTop += heightAt(selectionHeights, t) + kStackGap;
    }
    layout.selectionsHeight =
        selections_.empty() ? 0 : saturatedInt(selectionTop - kStackGap + kColumnSlack);
    return layout;
}

void clsTextDragAndDrop::img_MouseDown() {
    if (!responseDisabled_) isAttempted = AnswerState::Attempted;
}

void clsTextDragAndDrop::dropSelection(size_t selection, size_t box) {
    if (responseDisabled_ || selection >= selections_.size() || box >= boxes_.size()) return;
    isAttempted = AnswerState::Attempted;
    boxes_[box] = selections_[selection].text;
}

void clsTextDragAndDrop::typeInBox(size_t box, std::string text) {
    if (responseDisabled_ || box >= boxes_.size()) return;
    boxes_[box] = withoutXmlForbiddenCharacters(text);
}

void clsTextDragAndDrop::clearBoxes() {
    if (responseDisabled_) return;
    std::fill(boxes_.begin(), boxes_.end(), std::string());
}

// Compared in upper case and untrimmed; a box the item has no answers for is not checked.
bool clsTextDragAndDrop::isBoxRight(size_t box, const std::vector<std::string>& accepted) const {
    const std::string text = box < boxes_.size() ? upperCase(boxes_[box]) : std::string();
    return std::any_of(accepted.begin(), accepted.end(), [&text](const std::string& value) {
        const std::string upper = upperCase(value);
        return text == (upper == kEmptyBoxValue ? std::string() : upper);
    });
}

// One statement's boxes must not hold the same selection twice.
bool clsTextDragAndDrop::repeatsEarlierBox(size_t box) const {
    if (box >= boxes_.size()) return false;
    for (size_t earlier = 0; earlier < box; ++earlier) {
        if (boxGroups_[earlier] == boxGroups_[box] && !boxes_[earlier].empty() &&
            boxes_[earlier] == boxes_[box]) {
            return true;
        }
    }
    return false;
}

// An item without any accepted values has no answer to earn marks with.
void clsTextDragAndDrop::scoreBoxes() {
    bool allRight = !acceptedValues_.empty();
    for (size_t box = 0; box < acceptedValues_.size() && allRight; ++box) {
        allRight = isBoxRight(box, acceptedValues_[box]) && !repeatsEarlierBox(box);
    }
    myMarks_ = allRight ? maxMarks_ : int16_t{0};
}

// The verdict follows the marks of every scoring once the candidate has touched the answer.
std::string clsTextDragAndDrop::getXML() {
    scoreBoxes();
    if (isAttempted != AnswerState::Unattempted) {
        isAttempted = myMarks_ != 0 ? AnswerState::Correct : AnswerState::Wrong;
        isCorrect = isAttempted;
    }
    std::string responses;
    for (size_t box = 0; box < boxes_.size(); ++box) {
        responses.append("<Response ident=\"T_").append(std::to_string(box + 1)).append("\">");
        responses.append(escapeXml(boxes_[box])).append("</Response>");
    }
    return responseFragment(responses);
}

}  // namespace quarnell
