#pragma once

#include <string>
#include <vector>

namespace quarnell::qbank {

inline constexpr const char* kLintUsage =
    "qbank lint QUESTIONBANK.xml|BANKDIR [--images DIR] [--answers QUAR] [--word WORD] "
    "[--partial]";

// Prints every problem of the question bank and a summary; kContentHasErrors when it has errors.
// A bank folder (exams.xml and items/) is assembled first and its quiz bank checked too; its
// pictures are looked for in "Images/QuestionImage" beside it unless --images names a folder.
// --partial: a bank still being written, whose shortfalls against a complete bank only warn.
int runLint(const std::vector<std::string>& args);

}  // namespace quarnell::qbank
