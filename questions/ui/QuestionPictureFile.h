#pragma once

#include <QPixmap>
#include <QPointF>
#include <cmath>
#include <optional>
#include <string_view>

namespace quarnell {

struct AppState;
struct Platform;

// Question pictures are drawn one picture pixel per logical pixel whatever the device pixel
// ratio, so a point of a picture is a logical point of the widget showing it. The question models
// count twips, 15 to a pixel as on a 96-dpi screen.
inline constexpr int kTwipsPerPixel = 15;

inline int toTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }
inline double toPixels(int twips) { return static_cast<double>(twips) / kTwipsPerPixel; }
inline int toWholePixels(int twips) { return static_cast<int>(std::lround(toPixels(twips))); }

// Loads a picture of Images\QuestionImage\; one that cannot be shown is named in an error box
// titled "Error" and nothing is returned, so the window asking for it does not open.
std::optional<QPixmap> loadQuestionPicture(const AppState& app, Platform& platform,
                                           std::string_view pictureName);

}  // namespace quarnell
