#pragma once

#include <string>
#include <vector>

namespace quarnell::qbank {

inline constexpr const char* kAnswersUsage = "qbank answers QUESTIONBANK.xml QUAR [--word WORD]";

// Writes the stretch-encoded answer bank of the question bank's full exams.
int runAnswers(const std::vector<std::string>& args);

}  // namespace quarnell::qbank
