#include "questions/QuestionPicture.h"

#include "questions/QuestionFactory.h"
#include "util/AppFolder.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {
constexpr std::string_view kPictureFolder = "Images/QuestionImage";
}

std::filesystem::path questionPicturePath(const AppFolder& folder, std::string_view pictureName) {
    return folder.resolve(std::string(kPictureFolder) + "/" + std::string(trimSpaces(pictureName)));
}

std::string missingPictureMessage(const AppFolder& folder) {
    return "Image File is Missing at :-\n" + folder.resolve(kPictureFolder).string();
}

// Every "." gets the "1", as the content's answer pictures are named.
std::string answerPictureName(std::string_view pictureName) {
    return replaceAll(std::string(pictureName), ".", "1.");
}

}  // namespace quarnell
