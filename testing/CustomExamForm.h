#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/CustomExamPool.h"

namespace quarnell {

// What the customized-exam builder checks in the numbers the candidate types: the questions
// wanted per entry box, the total, the minutes, and whether OK may build the exam.
namespace custom_exam_form {

inline constexpr std::string_view kTimeHint =
    "Please choose the maximum time alloted for the test.";
inline constexpr std::string_view kInvalidTime = "Invalid Time";
inline constexpr std::string_view kNoQuestions =
    "Please select valid number of questions ( 1 or more) for the test.";
inline constexpr std::string_view kNoTime =
    "Please select valid time (1 or more) minutes for the test.";

// The status bar while an entry box has the focus.
std::array<std::string, 3> statusPanels(const PoolCell& cell);

// The message that refuses an entry asking for more questions than the cell holds; nothing when
// the entry is empty or within the limit. The box is then emptied.
std::optional<std::string> maximumMessage(const PoolCell& cell, std::string_view entry);

// The questions wanted in one box: empty counts 0.
int wantedQuestions(std::string_view entry);

// The total of all entry boxes, held at the 16-bit limit.
int16_t totalQuestions(const std::vector<std::string>& entries);

// The minutes typed, when they are a 16-bit whole number; otherwise the box shows kInvalidTime
// and is emptied.
std::optional<int16_t> minutes(std::string_view typed);

// Why OK refuses to build the exam (kNoQuestions, then kNoTime); "" when it may. Empty boxes
// count as "0".
std::string_view okRefusal(std::string_view totalBox, std::string_view timeBox);

// The entry boxes take digits and Backspace.
bool acceptsKey(char key);

}  // namespace custom_exam_form

}  // namespace quarnell
