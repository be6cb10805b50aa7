#include "questions/clsDragAndDrop.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numeric>

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "questions/QuestionPicture.h"
#include "util/MarkNumbers.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

bool saysYes(std::string_view text) {
    return std::ranges::equal(trimSpaces(text), std::string_view("YES"),
                              [](unsigned char c, char upper) { return std::toupper(c) == upper; });
}

// The text before the first `separator`, taken off the front of `rest` with the separator.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const size_t at = rest.find(separator);
    const std::string_view piece = rest.substr(0, at);
    rest.remove_prefix(at == std::string_view::npos ? rest.size() : at + 1);
    return piece;
}

// "x1,y1 x2,y2": the area's top-left and bottom-right corners in picture pixels.
std::optional<AreaRect> readAreaRect(std::string_view text) {
    const auto x1 = wholeInt16(takeUntil(text, ','));
    const auto y1 = wholeInt16(takeUntil(text, ' '));
    const auto x2 = wholeInt16(takeUntil(text, ','));
    const auto y2 = wholeInt16(text);
    if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
    return AreaRect{*x1, *y1, *x2, *y2};
}

std::vector<DropArea> readAreas(pugi::xml_node item) {
    std::vector<DropArea> areas;
    for (const pugi::xpath_node condition : item.select_nodes("resprocessing/respcondition")) {
        const pugi::xml_node node = condition.node();
        areas.push_back({node.attribute("title").value(),
                         readAreaRect(nodeText(node.select_node("conditionvar/varinside").node())),
                         wholeInt16(nodeText(node.child("setvar"))).value_or(0)});
    }
    return areas;
}

// A saved piece position: a whole number of twips, blanks around it allowed.
std::optional<int> savedTwips(std::string_view text) {
    text = trimSpaces(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

clsDragAndDrop::clsDragAndDrop(const AppState& app, QuestionMode mode) : clsQuestion(app, mode) {}

// A `MaxMarks` that is not a 16-bit number leaves the item unreadable: only its identity is
// kept, so its fragment still names the question.
bool clsDragAndDrop::initializeQuestion(std::string_view xmlQuestion) {
    pugi::xml_document doc;
    const pugi::xml_node item = loadItem(doc, xmlQuestion);
    if (!item) return false;
    readItemAttributes(item);
    const auto marks = wholeInt16(item.attribute("MaxMarks").value());
    if (!marks) return false;
    itemMaxMarks_ = *marks;
    evalComp_ = saysYes(item.attribute("EvalComp").value());
    maxMarks_ = evalComp_ ? itemMaxMarks_ : int16_t{1};
    const pugi::xml_node presentation = item.child("presentation");
    if (const pugi::xml_node instruction = presentation.child("Instruction")) {
        myInstruction = nodeText(instruction);
    }
    myQuestion_ = withoutLeadingLineFeed(
        unescapeXml(nodeText(presentation.select_node("material/mattext").node())));
    const pugi::xml_node hotspot = presentation.select_node("response_xy/render_hotspot").node();
    imageName_ = hotspot.select_node("material/matimage").node().attribute("uri").value();
    showPicture = imageName_;
    readPieces(hotspot);
    areas_ = readAreas(item);
    return true;
}

void clsDragAndDrop::readPieces(pugi::xml_node hotspot) {
    pieces_.clear();
    std::vector<std::optional<int16_t>> places;
    for (const pugi::xml_node label : hotspot.children("response_label")) {
        DragPiece& piece = pieces_.emplace_back();
        piece.ident = label.attribute("ident").value();
        piece.picture = label.select_node("material/matimage").node().attribute("uri").value();
        places.push_back(wholeInt16(label.attribute(kPalettePlace).value()));
    }
    pieceSizes_.assign(pieces_.size(), PixelSize{});
    readStackOrder(places);
    rebuildPaletteOrder();
}

// The pieces by their palette places when each place 0 .. n-1 is taken once, else in the
// item's order.
void clsDragAndDrop::readStackOrder(const std::vector<std::optional<int16_t>>& places) {
    const size_t count = places.size();
    stackOrder_.assign(count, count);  // `count` marks a place not yet taken
    for (size_t k = 0; k < count; ++k) {
        const std::optional<int16_t> place = places[k];
        if (!place || *place < 0 || static_cast<size_t>(*place) >= count ||
            stackOrder_[static_cast<size_t>(*place)] != count) {
            std::iota(stackOrder_.begin(), stackOrder_.end(), size_t{0});
            return;
        }
        stackOrder_[static_cast<size_t>(*place)] = k;
    }
}

clsQuestion::Shown clsDragAndDrop::show() { return Shown::Ok; }

std::filesystem::path clsDragAndDrop::picturePath(std::string_view pictureName) const {
    return questionPicturePath(app_.folder, pictureName);
}

bool clsDragAndDrop::setParam(PixelSize diagram, const std::vector<PixelSize>& pieceSizes,
                              int twipsPerPixel) {
    if (pieceSizes.size() != pieces_.size() || twipsPerPixel <= 0) return false;
    twipsPerPixel_ = twipsPerPixel;
    diagramWidth_ = diagram.width * twipsPerPixel + kDiagramExtraWidth;
    diagramHeight_ = diagram.height * twipsPerPixel + kDiagramExtraHeight;
    dragged_.reset();
    stackPalette(pieceSizes);
    if (!currentXML.empty()) restoreAnswer();
    return true;
}

void clsDragAndDrop::resetImageSetup() {
    if (responseDisabled_) return;
    dragged_.reset();
    stackPalette(pieceSizes_);
}

// The palette is a column right of the diagram, every piece at its picture's size, stacked in
// the palette's order.
void clsDragAndDrop::stackPalette(std::vector<PixelSize> sizes) {
    pieceSizes_ = std::move(sizes);
    maxPieceWidth_ = 0;
    for (size_t k = 0; k < pieces_.size(); ++k) {
        pieces_[k].width = pieceSizes_[k].width * twipsPerPixel_;
        pieces_[k].height = pieceSizes_[k].height * twipsPerPixel_;
        maxPieceWidth_ = std::max(maxPieceWidth_, pieces_[k].width);
    }
    stackBottom_ = kPaletteTop;
    if (!stackOrder_.empty()) {
        DragPiece& first = pieces_[stackOrder_.front()];
        first.left = diagramWidth_;
        first.top = kPaletteTop;
        stackBelowFirstPiece();
        const DragPiece& last = pieces_[stackOrder_.back()];
        stackBottom_ = last.top + last.height;
    }
    placedPieces_.clear();
    rebuildPaletteOrder();
}

// Every piece after the palette's first goes below the one before, at its left edge. A first
// piece that a saved answer put far down holds the column at the largest int.
void clsDragAndDrop::stackBelowFirstPiece() {
    for (size_t k = 1; k < stackOrder_.size(); ++k) {
        const DragPiece& above = pieces_[stackOrder_[k - 1]];
        DragPiece& piece = pieces_[stackOrder_[k]];
        piece.left = above.left;
        piece.top = saturatedInt(int64_t{above.top} + above.height + kPieceGap);
    }
}

void clsDragAndDrop::rebuildPaletteOrder() {
    paletteOrder_.clear();
    for (const size_t k : stackOrder_) {
        if (std::find(placedPieces_.begin(), placedPieces_.end(), k) == placedPieces_.end()) {
            paletteOrder_.push_back(k);
        }
    }
}

// The palette is the column right of the diagram, once the pop-up has laid it out. A piece there
// on the corner of an area was put there by a snap, so it is not in the palette.
bool clsDragAndDrop::liesInPalette(int left, int top) const {
    if (diagramWidth_ <= 0 || left < diagramWidth_) return false;
    const int16_t x = toPixels(left);
    const int16_t y = toPixels(top);
    return std::ranges::none_of(areas_, [x, y](const DropArea& area) {
        return area.isTarget() && area.rect->hasCornerAt(x, y);
    });
}

// A piece saved in the palette stays at its place in this stack, whatever order the stack had
// when it was saved. Any other piece lies where the candidate left it and counts as placed, so
// scrolling the palette cannot carry it away.
void clsDragAndDrop::restoreAnswer() {
    pugi::xml_document saved;
    if (!saved.load_buffer(currentXML.data(), currentXML.size())) return;
    for (const pugi::xpath_node position :
         saved.select_nodes("/Your_Answer/Responses/Images/Image_Position")) {
        const pugi::xml_node node = position.node();
        const auto index = wholeInt16(nodeText(node));
        const auto left = savedTwips(node.attribute("X").value());
        const auto top = savedTwips(node.attribute("Y").value());
        if (!index || *index < 0 || static_cast<size_t>(*index) >= pieces_.size() || !left ||
            !top) {
            continue;
        }
        if (liesInPalette(*left, *top)) continue;
        DragPiece& piece = pieces_[static_cast<size_t>(*index)];
        piece.left = *left;
        piece.top = *top;
        if (std::find(placedPieces_.begin(), placedPieces_.end(), *index) == placedPieces_.end()) {
            placedPieces_.push_back(static_cast<size_t>(*index));
        }
    }
    rebuildPaletteOrder();
}

void clsDragAndDrop::picChild_MouseDown(size_t piece, int x, int y) {
    if (responseDisabled_ || piece >= pieces_.size()) return;
    dragged_ = Grab{piece, x, y};
    isAttempted = AnswerState::Attempted;
}

bool clsDragAndDrop::picImage_DragDrop(int x, int y) {
    if (!dragged_) return false;
    const Grab grab = *dragged_;
    dragged_.reset();
    const auto area = snapArea(grab.piece, x - grab.x, y - grab.y, grab.x, grab.y);
    if (!area) return false;
    DragPiece& piece = pieces_[grab.piece];
    piece.left = areas_[*area].rect->x1 * twipsPerPixel_;
    piece.top = areas_[*area].rect->y1 * twipsPerPixel_;
    if (std::find(placedPieces_.begin(), placedPieces_.end(), grab.piece) == placedPieces_.end()) {
        placedPieces_.push_back(grab.piece);
    }
    rebuildPaletteOrder();
    return true;
}

std::optional<size_t> clsDragAndDrop::snapArea(size_t piece, int left, int top, int grabX,
                                               int grabY) const {
    if (piece >= pieces_.size()) return std::nullopt;
    const int16_t x = toPixels(left);
    const int16_t y = toPixels(top);
    const int16_t right = toPixels(int64_t{left} + pieces_[piece].width);
    const int16_t bottom = toPixels(int64_t{top} + pieces_[piece].height);
    const int16_t gx = toPixels(int64_t{left} + grabX);
    const int16_t gy = toPixels(int64_t{top} + grabY);
    for (size_t k = 0; k < areas_.size(); ++k) {
        if (areas_[k].isTarget() && areas_[k].rect->contains(gx, gy)) return k;
    }
    for (size_t k = 0; k < areas_.size(); ++k) {
        if (!areas_[k].isTarget()) continue;
        const AreaRect& rect = *areas_[k].rect;
        if (rect.contains(x, y) || rect.contains(x, bottom) || rect.contains(gx, gy) ||
            rect.contains(right, y) || rect.contains(right, bottom)) {
            return k;
        }
    }
    return std::nullopt;
}

void clsDragAndDrop::VScroll1_Change(int value) {
    int top = kPaletteTop + value;
    for (const size_t k : paletteOrder_) {
        pieces_[k].top = top;
        top += pieces_[k].height + kPieceGap;
    }
}

// Rounded to whole pixels, held within 16 bits.
int16_t clsDragAndDrop::toPixels(int64_t twips) const {
    return saturatedInt16(std::lround(static_cast<double>(twips) / twipsPerPixel_));
}

// The marks of the pieces lying on the top-left corner of an area of theirs. A piece earns
// what the first area titled with its ident is worth, whichever of them it lies on.
int64_t clsDragAndDrop::scorePieces() const {
    int64_t sum = 0;
    for (const DragPiece& piece : pieces_) {
        const int16_t x = toPixels(piece.left);
        const int16_t y = toPixels(piece.top);
        const DropArea* first = nullptr;
        bool onOwnArea = false;
        for (const DropArea& area : areas_) {
            if (area.title != piece.ident) continue;
            if (!first) first = &area;
            onOwnArea = onOwnArea || (area.rect && area.rect->hasCornerAt(x, y));
        }
        if (onOwnArea) sum += first->marks;
    }
    return sum;
}

void clsDragAndDrop::Reset() {
    stackBelowFirstPiece();
    myMarks_ = 0;
    isAttempted = AnswerState::Attempted;
    isCorrect = AnswerState::None;
}

// The marks count only when the pieces earn exactly the item's maximum; an item not evaluated
// by its components is worth 1 or 0. A second scoring without a new press keeps the verdict.
std::string clsDragAndDrop::getXML() {
    myMarks_ = scorePieces() == itemMaxMarks_ ? itemMaxMarks_ : int16_t{0};
    if (!evalComp_) myMarks_ = myMarks_ == itemMaxMarks_ ? int16_t{1} : int16_t{0};
    if (isAttempted == AnswerState::Attempted) {
        isAttempted = myMarks_ != 0 ? AnswerState::Correct : AnswerState::Wrong;
        isCorrect = isAttempted;
    }
    // A piece in the palette is saved where the item's order stacks it, so the saved answer
    // does not tell the order the palette showed.
    std::string images = "<Images>";
    int64_t itemOrderTop = kPaletteTop;
    for (size_t k = 0; k < pieces_.size(); ++k) {
        const DragPiece& piece = pieces_[k];
        const bool inPalette = liesInPalette(piece.left, piece.top);
        const int left = inPalette ? diagramWidth_ : piece.left;
        const int top = inPalette ? saturatedInt(itemOrderTop) : piece.top;
        itemOrderTop += int64_t{piece.height} + kPieceGap;
        images.append("<Image_Position X=\"").append(std::to_string(left));
        images.append("\" Y=\"").append(std::to_string(top)).append("\">");
        images.append(std::to_string(k)).append("</Image_Position>");
    }
    images.append("</Images>");
    // This kind keeps its responses right after the settings, where the envelope of an empty
    // answer has them; the marks and state after them carry no content text.
    std::string fragment = emptyResponseFragment();
    constexpr std::string_view kEmptyResponses = "<Responses></Responses>";
    fragment.insert(fragment.rfind(kEmptyResponses) + kEmptyResponses.find("</"), images);
    return fragment;
}

std::string clsDragAndDrop::getImage() const { return answerPictureName(imageName_); }

}  // namespace quarnell
