#pragma once

#include <string_view>

namespace quarnell {

// The state of a candidate's answer to one question, as the response fragment's `isAttempted`
// and the question's verdict hold it. None is the empty state of a question not yet scored.
enum class AnswerState { None, Unattempted, Attempted, Correct, Wrong };

// The text a response fragment holds for the state: "", "unattempted", "attempted", "correct"
// or "wrong".
std::string_view answerStateText(AnswerState state);

// The state a saved fragment's text names; None for any other text.
AnswerState answerStateFrom(std::string_view text);

}  // namespace quarnell
