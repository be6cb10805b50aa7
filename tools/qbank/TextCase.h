#pragma once

#include <string>
#include <string_view>

namespace quarnell::qbank {

// The text with its ASCII letters in lower / upper case; other bytes stay as they are.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

}  // namespace quarnell::qbank
