#pragma once

#include <string>
#include <string_view>

namespace quarnell {

// Every occurrence of `from` replaced by `to`, scanning left to right; the text put in is not
// scanned again, and a later call sees the result of an earlier one.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// Question texts and explanations arrive with their markup escaped once more than the view
// needs. The ampersand goes first, so "&amp;lt;" ends as "<".
std::string unescapeXml(std::string text);

}  // namespace quarnell
