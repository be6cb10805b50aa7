#pragma once

#include <string>
#include <vector>

namespace quarnell::qbank {

inline constexpr const char* kLintUsage =
    "qbank lint QUESTIONBANK.xml [--images DIR] [--answers QUAR] [--word WORD]";

// Prints every problem of the question bank and a summary; kContentHasErrors when it has errors.
int runLint(const std::vector<std::string>& args);

}  // namespace quarnell::qbank
