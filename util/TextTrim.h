#pragma once

#include <string_view>

namespace quarnell {

// The text without the given characters at either end.
std::string_view trimmedOf(std::string_view text, std::string_view blanks);

// Without spaces at either end (answers are compared so; other white space counts).
inline std::string_view trimSpaces(std::string_view text) { return trimmedOf(text, " "); }

// Without spaces, tabs and line ends at either end.
inline std::string_view trimBlanks(std::string_view text) { return trimmedOf(text, " \t\r\n"); }

}  // namespace quarnell
