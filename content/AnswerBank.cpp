#include "content/AnswerBank.h"

#include "content/ContentError.h"
#include "content/StretchCodec.h"
#include "util/TextFile.h"
#include "util/TextTrim.h"

namespace quarnell {

void AnswerBank::load(const AppFolder& folder) {
    const auto path = folder.resolve(kPath);
    if (!fileExists(path)) throw ContentError::fixed(std::string(kMissingMessage));
    const std::string text = shrinkText(readTextFile(path));
    domAnsBank_.reset();
    const std::string_view xml = trimBlanks(text);
    if (!domAnsBank_.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !domAnsBank_.document_element()) {
        domAnsBank_.reset();
        throw ContentError::fixed(std::string(kDamagedMessage));
    }
}

std::optional<std::string> AnswerBank::entryFor(std::string_view ident) const {
    const pugi::xml_node answer = domAnsBank_.find_node([ident](pugi::xml_node node) {
        return std::string_view(node.name()) == "ANS" && ident == node.attribute("ident").value();
    });
    if (!answer) return std::nullopt;
    return std::string(trimBlanks(answer.text().get()));
}

}  // namespace quarnell
