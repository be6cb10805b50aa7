#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quarnell {

inline constexpr char kBackspace = '\b';

// Whether a number box takes the key: Backspace always; a digit while the box (without the
// blanks around its text) holds fewer than maxChars characters; nothing else.
bool acceptsDigitKey(std::string_view boxText, char key, std::optional<size_t> maxChars);

}  // namespace quarnell
