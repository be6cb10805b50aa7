#pragma once

#include <string>
#include <string_view>

namespace quarnell {

// The printable encoding of the answer bank and the report store: every three bytes become four
// characters between ';' and 'z' (the low six bits of each byte, then one character holding the
// three top-bit pairs). "abc" stretches to "\]^P".
std::string stretchText(std::string_view bytes);

// Reverses stretchText. An empty input gives an empty result; a character that cannot be formed
// leaves a blank in its place, and decoding never stops on bad input.
std::string shrinkText(std::string_view stretched);

}  // namespace quarnell
