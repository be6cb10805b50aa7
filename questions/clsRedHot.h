#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "questions/clsQuestion.h"

namespace quarnell {

// The rectangle of a hot-spot picture that counts as the answer, in pixels of the picture.
struct HotRect {
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;

    // Edges count as inside.
    bool contains(double px, double py) const {
        return x <= px && px <= x + width && y <= py && py <= y + height;
    }
};

// A question answered by clicking one point of a picture. The runner shows only the question
// text (show); the pop-up window holding the picture fills itself through setParam and forwards
// the presses and clicks on the picture. Only the last press counts, and the answer reaches
// currentXML only through the pop-up's OK (EraseForm).
class clsRedHot : public clsQuestion {
  public:
    // The clicked point lies this far right of and below the marker's top-left corner (twips).
    static constexpr int kMarkerOffsetX = 130;
    static constexpr int kMarkerOffsetY = 80;
    // The pop-up titles its unreadable-answer message box this way, not with the program title.
    static constexpr std::string_view kRestoreErrorTitle = "ERROR";

    explicit clsRedHot(const AppState& app, QuestionMode mode = {});

    bool initializeQuestion(std::string_view xmlQuestion) override;
    // The runner shows the question text only.
    Shown show() override;
    std::string getXML() override;
    // The runner's Reset: the answer state is cleared; the marker and the saved fragment stay.
    void Reset() override;
    void DisableResponse() override { responseDisabled_ = true; }
    std::string getImage() const override;

    // The pop-up is filled: the marker goes where the last click left it, then the saved answer
    // is restored, and with it the hit result OK scores, so OK scores the marker the pop-up
    // shows (not a click that was cancelled). SavedAnswerUnreadable: the pop-up shows "re2"
    // titled kRestoreErrorTitle.
    Shown setParam(int twipsPerPixel);

    // The pop-up's picture: its file name as the item gives it, and the file to load.
    const std::string& imageName() const { return imageName_; }
    std::filesystem::path picturePath() const;
    // The answer region; nothing when the item's rectangle could not be read.
    const std::optional<HotRect>& hotRect() const { return hotRect_; }

    // Left and top of the marker in twips; (0, 0) means no marker.
    int16_t markerX() const { return markerX_; }
    int16_t markerY() const { return markerY_; }
    bool markerShown() const { return markerShown_; }
    // "YES" or "NO" for the last press; "" before any.
    const std::string& hitResult() const { return hitResult_; }
    // False in review mode: presses and clicks are ignored.
    bool acceptsResponse() const { return !responseDisabled_; }

    // The pop-up's protocol. A press at (x, y) twips inside the picture, on a screen with
    // twipsPerPixel; any mouse button.
    void picImage_MouseDown(int x, int y, int twipsPerPixel);
    // The click that follows the press places the marker on the pressed point.
    void picImage_Click();
    // Clicking the marker hides it; the recorded answer stays.
    void picIcon_Click() { markerShown_ = false; }
    // The pop-up's Reset: withdraws the answer.
    void resetImageSetup();

  private:
    Shown restoreAnswer(int twipsPerPixel);
    void pressAt(int x, int y, int twipsPerPixel);
    void scoreAnswer();

    std::string imageName_;
    std::optional<HotRect> hotRect_;
    int16_t pressX_ = 0;
    int16_t pressY_ = 0;
    std::string hitResult_;
    int16_t markerX_ = 0;
    int16_t markerY_ = 0;
    bool markerShown_ = false;
    bool responseDisabled_ = false;
};

}  // namespace quarnell
