#include "util/XmlText.h"

namespace quarnell {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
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
    text = replaceAll(std::move(text), "&", "&amp;");
    text = replaceAll(std::move(text), "<", "&lt;");
    return replaceAll(std::move(text), ">", "&gt;");
}

std::string escapeXmlAttribute(std::string text) {
    return replaceAll(escapeXml(std::move(text)), "\"", "&quot;");
}

std::string cdataBody(std::string text) {
    return replaceAll(std::move(text), "]]>", "]]]]><![CDATA[>");
}

}  // namespace quarnell
