/*
 * Loads a question picture from the app's folder; on a failure it tells the user and returns
 * nothing.
 */
#include "questions/ui/QuestionPictureFile.h"

#include "content/AppState.h"
#include "platform/Platform.h"
#include "platform/ui/QtText.h"
#include "questions/QuestionPicture.h"

namespace quarnell {

std::optional<QPixmap> loadQuestionPicture(const AppState& app, Platform& platform,
                                           std::string_view pictureName) {
    QPixmap picture(toQString(questionPicturePath(app.folder, pictureName).string()));
    if (picture.isNull()) {
        platform.messages.inform(unloadablePictureMessage(app.folder, pictureName),
                                 kMissingPictureTitle, PromptIcon::Error);
        return std::nullopt;
    }
    // A ratio of 1 makes one picture pixel one logical pixel, as the twip conversions assume.
    picture.setDevicePixelRatio(1.0);
    return picture;
}

}  // namespace quarnell
