#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quarnell {

class AppFolder;

// Question pictures lie in "Images\QuestionImage\" of the application folder; content names them
// with stray spaces around the file name.
std::filesystem::path questionPicturePath(const AppFolder& folder, std::string_view pictureName);

// What the picture windows say when a question picture cannot be shown: not there ("Image File
// is Missing at :-"), or there but not a picture; either way the file is named.
std::string unloadablePictureMessage(const AppFolder& folder, std::string_view pictureName);

inline constexpr std::string_view kMissingPictureTitle = "Error";

// The picture that shows the solution carries a "1" before the extension: net.gif -> net1.gif.
std::string answerPictureName(std::string_view pictureName);

}  // namespace quarnell
