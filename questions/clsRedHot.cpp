/*
 * Loads a hot-spot item (picture name, answer rectangle, question text and marks) and decides the
 * answer from where the candidate presses and clicks on the picture. A press (picImage_MouseDown,
 * then pressAt) sets the YES/NO hit result against the rectangle. The click that follows
 * (picImage_Click) turns that pressed point into the marker's top-left corner by taking off the
 * marker offsets. setParam rebuilds the marker and hit result from currentXML. getXML scores from
 * the hit result before writing the marker position as the response.
 */
#include "questions/clsRedHot.h"

#include <array>
#include <pugixml.hpp>

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "questions/QuestionPicture.h"
#include "util/MarkNumbers.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

constexpr std::string_view kYes = "YES";
constexpr std::string_view kNo = "NO";

// "X,Y,width,height"; nothing unless the first four pieces are 16-bit numbers.
std::optional<HotRect> readHotRect(std::string_view text) {
    std::array<int16_t, 4> values{};
    for (size_t k = 0; k < values.size(); ++k) {
        const size_t comma = text.find(',');
        // A missing comma fails only before the last piece: "10,20,30" fails at the third piece,
        // while in "1,2,3,4,5" the fourth piece reads as "4" and the rest is ignored.
        if (comma == std::string_view::npos && k + 1 < values.size()) return std::nullopt;
        const auto value = wholeInt16(text.substr(0, comma));
        if (!value) return std::nullopt;
        values[k] = *value;
        // On the last piece comma is npos, so the whole remainder is dropped.
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return HotRect{values[0], values[1], values[2], values[3]};
}

}  // namespace

clsRedHot::clsRedHot(const AppState& app, QuestionMode mode) : clsQuestion(app, mode) {}

bool clsRedHot::initializeQuestion(std::string_view xmlQuestion) {
    pugi::xml_document doc;
    const pugi::xml_node item = loadItem(doc, xmlQuestion);
    if (!item) return false;
    readItemAttributes(item);
    const pugi::xml_node responseXy = item.child("presentation").child("response_xy");
    const pugi::xml_node hotspot = responseXy.child("render_hotspot");
    imageName_ = hotspot.select_node("material/matimage").node().attribute("uri").value();
    hotRect_ = readHotRect(nodeText(hotspot.child("response_label")));
    myQuestion_ = withoutLeadingLineFeed(
        unescapeXml(nodeText(responseXy.select_node("material/mattext").node())));
    maxMarks_ = sumItemMarks(item, MarkedActions::AddOnly);
    return true;
}

clsQuestion::Shown clsRedHot::show() { return Shown::Ok; }

clsQuestion::Shown clsRedHot::setParam(int twipsPerPixel) {
    // (0, 0) stands for no marker, so the marker shows only when an earlier click moved it.
    markerShown_ = markerX_ != 0 || markerY_ != 0;
    return currentXML.empty() ? Shown::Ok : restoreAnswer(twipsPerPixel);
}

// A saved answer without a readable position leaves the marker where the last click put it. A
// readable one is pressed again at the point its marker stands on, so a click the candidate
// cancelled no longer decides the score; a saved "no marker" is no hit.
clsQuestion::Shown clsRedHot::restoreAnswer(int twipsPerPixel) {
    pugi::xml_document saved;
    if (!saved.load_buffer(currentXML.data(), currentXML.size())) {
        return Shown::SavedAnswerUnreadable;
    }
    const pugi::xml_node position =
        saved.select_node("Your_Answer/Responses/Response/Position").node();
    const auto x = wholeInt16(position.attribute("X").value());
    const auto y = wholeInt16(position.attribute("Y").value());
    if (!x || !y) return Shown::Ok;
    markerX_ = *x;
    markerY_ = *y;
    markerShown_ = markerX_ != 0 || markerY_ != 0;
    if (markerShown_) {
        // Adding the offsets undoes picImage_Click's subtraction. For example, marker (870, 420)
        // is pressed at (1000, 500), which is (66.67, 33.33) pixels at 15 twips per pixel.
        pressAt(markerX_ + kMarkerOffsetX, markerY_ + kMarkerOffsetY, twipsPerPixel);
    } else {
        hitResult_ = kNo;
    }
    return Shown::Ok;
}

std::filesystem::path clsRedHot::picturePath() const {
    return questionPicturePath(app_.folder, imageName_);
}

// The rectangle is in picture pixels; the press comes in twips, compared without rounding.
void clsRedHot::picImage_MouseDown(int x, int y, int twipsPerPixel) {
    if (!responseDisabled_) pressAt(x, y, twipsPerPixel);
}

void clsRedHot::pressAt(int x, int y, int twipsPerPixel) {
    // A zero or negative scale is ignored, so there is no division by zero; the previous press and
    // hit result stay.
    if (twipsPerPixel <= 0) return;
    pressX_ = saturatedInt16(x);
    pressY_ = saturatedInt16(y);
    const double px = static_cast<double>(pressX_) / twipsPerPixel;
    const double py = static_cast<double>(pressY_) / twipsPerPixel;
    // Without a readable rectangle every press is a miss. With rectangle 60,30,10,10, the press at
    // (66.67, 33.33) pixels lies inside it, since 60 ≤ 66.67 ≤ 70 and 30 ≤ 33.33 ≤ 40.
    hitResult_ = hotRect_ && hotRect_->contains(px, py) ? kYes : kNo;
}

void clsRedHot::picImage_Click() {
    if (responseDisabled_) return;
    // A press closer to the corner than the offsets gives a negative marker; for example, a press
    // at (100, 50) puts the marker at (-30, -30).
    markerX_ = saturatedInt16(pressX_ - kMarkerOffsetX);
    markerY_ = saturatedInt16(pressY_ - kMarkerOffsetY);
    markerShown_ = true;
    // Only the click counts as attempting; a press alone changes just the hit result.
    isAttempted = AnswerState::Attempted;
}

void clsRedHot::resetImageSetup() {
    isAttempted = AnswerState::Unattempted;
    isCorrect = AnswerState::None;
    markerX_ = 0;
    markerY_ = 0;
    markerShown_ = false;
    // The marker at (0, 0) is then saved, and restoring it gives no hit.
    hitResult_ = kNo;
}

// hitResult_ is kept, so marks come back from it at the next scoring while the verdict stays
// unattempted.
void clsRedHot::Reset() {
    myMarks_ = 0;
    isAttempted = AnswerState::Unattempted;
    isCorrect = AnswerState::None;
}

void clsRedHot::scoreAnswer() {
    // Marks follow the hit result at every call. The verdict is set only from the plain Attempted
    // state, so once it is Correct or Wrong, later calls leave it as it is.
    myMarks_ = hitResult_ == kYes ? maxMarks_ : int16_t{0};
    if (isAttempted != AnswerState::Attempted) return;
    isAttempted = myMarks_ != 0 ? AnswerState::Correct : AnswerState::Wrong;
    isCorrect = isAttempted;
}

std::string clsRedHot::getXML() {
    scoreAnswer();
    return responseFragment("<Response><Position X= \"" + std::to_string(markerX_) + "\" Y= \"" +
                            std::to_string(markerY_) + "\"/></Response>");
}

std::string clsRedHot::getImage() const { return answerPictureName(imageName_); }

}  // namespace quarnell
