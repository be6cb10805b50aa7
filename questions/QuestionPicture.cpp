/*
 * Builds question picture paths inside the application folder, the error text that names such a
 * file, and answer picture names.
 */
#include "questions/QuestionPicture.h"

#include "questions/ItemReading.h"
#include "util/AppFolder.h"
#include "util/TextFile.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {
constexpr std::string_view kPictureFolder = "Images/QuestionImage";
}

std::filesystem::path questionPicturePath(const AppFolder& folder, std::string_view pictureName) {
    return folder.resolve(std::string(kPictureFolder) + "/" + std::string(trimSpaces(pictureName)));
}

std::string unloadablePictureMessage(const AppFolder& folder, std::string_view pictureName) {
    const std::filesystem::path picture = questionPicturePath(folder, pictureName);
    // A file that exists but cannot be shown gets the "cannot be read" opening; an absent file
    // gets the "Missing" one.
    const std::string_view opening =
        fileExists(picture) ? "Image File cannot be read :-\n" : "Image File is Missing at :-\n";
    return std::string(opening) + picture.string();
}

// Every "." gets the "1", as the content's answer pictures are named.
std::string answerPictureName(std::string_view pictureName) {
    // A name with two dots, a.b.gif, becomes a1.b1.gif.
    return replaceAll(std::string(pictureName), ".", "1.");
}

}  // namespace quarnell
