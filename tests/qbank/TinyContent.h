#pragma once

#include <string>

#include "support/TempAppFolder.h"

namespace quarnell::test {

// A small question bank without faults: a Trial exam (item 1), one practice exam holding one item
// of each kind (idents 11 to 17) and a Final exam that repeats item 11 and adds item 18.
std::string cleanQuestionBank();

// The pictures the clean bank names, one of them spelled in other letter case.
void writeCleanPictures(const TempAppFolder& folder, std::string_view pictureFolder);

inline constexpr const char* kBankPassWord = "bankword";

// A plain source tree for `qbank build`: the Database sources (question bank as given),
// pictures, a page, a README for publishers.
void writeSourceTree(const TempAppFolder& source, const std::string& questionBank);

}  // namespace quarnell::test
