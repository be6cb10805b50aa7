#pragma once

#include <string>
#include <string_view>

namespace quarnell {

// Every occurrence of `from` replaced by `to`, scanning left to right; the text put in is not
// scanned again, and a later call sees the result of an earlier one.
[[nodiscard]] std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// Question texts and explanations arrive with their markup escaped once more than the view
// needs. The ampersand goes first, so "&amp;lt;" ends as "<".
std::string unescapeXml(std::string text);

// A value written into element text: "&", "<" and ">" become entities, so a topic, remark or typed
// answer holding them cannot spoil the document. Ordinary text comes back unchanged.
std::string escapeXml(std::string text);

// Typed text without the characters XML 1.0 cannot hold (control characters other than tab,
// line feed and carriage return, U+FFFE and U+FFFF), which would make every document holding the
// answer unreadable. A pasted NUL is the usual one. Malformed UTF-8 is left to the writer.
std::string withoutXmlForbiddenCharacters(std::string_view text);

// A value written into a quoted attribute: as escapeXml, and the quote as well.
std::string escapeXmlAttribute(std::string text);

// The body of a CDATA section holding the text: a "]]>" inside would end the section early, so
// it is split over two sections, which read back as the same text.
std::string cdataBody(std::string text);

}  // namespace quarnell
