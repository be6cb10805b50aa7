/*
 * XML text helpers for reading and writing documents: replaceAll is the one primitive, and the
 * escape, unescape and CDATA functions are fixed chains of it whose order matters, while
 * withoutXmlForbiddenCharacters filters bytes in a single pass.
 */
#include "util/XmlText.h"

namespace quarnell {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position and never end the loop, so the text comes back
    // unchanged.
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string unescapeXml(std::string text) {
    text = replaceAll(std::move(text), "&amp;", "&");
    text = replaceAll(std::move(text), "&lt;", "<");
    return replaceAll(std::move(text), "&gt;", ">");
}

std::string escapeXml(std::string text) {
    // The ampersand goes first, so the ampersands of "&lt;" and "&gt;" put in afterwards are not
    // escaped again.
    text = replaceAll(std::move(text), "&", "&amp;");
    text = replaceAll(std::move(text), "<", "&lt;");
    return replaceAll(std::move(text), ">", "&gt;");
}

std::string escapeXmlAttribute(std::string text) {
    return replaceAll(escapeXml(std::move(text)), "\"", "&quot;");
}

std::string cdataBody(std::string text) {
    // "a]]>b" becomes "a]]]]><![CDATA[>b": the first section ends after "a]]" and the second
    // starts with ">b".
    return replaceAll(std::move(text), "]]>", "]]]]><![CDATA[>");
}

namespace {

bool isForbiddenControl(unsigned char byte) {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// U+FFFE and U+FFFF in UTF-8.
bool isNonCharacterAt(std::string_view text, size_t at) {
    // The substr comparison is false near the end, so a text ending in "\xEF\xBF" keeps both
    // bytes.
    return text.substr(at, 2) == "\xEF\xBF" && at + 2 < text.size() &&
           (text[at + 2] == '\xBE' || text[at + 2] == '\xBF');
}

}  // namespace

std::string withoutXmlForbiddenCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (isNonCharacterAt(text, at)) {
            // This skips the two following bytes; the loop's own step passes the lead byte.
            at += 2;
        } else if (!isForbiddenControl(static_cast<unsigned char>(text[at]))) {
            kept += text[at];
        }
    }
    return kept;
}

}  // namespace quarnell
