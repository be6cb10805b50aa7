/*
 * Reads the answer bank into a pugixml document and indexes its ANS elements by ident, so entryFor
 * finds an entry with one hash lookup. The index keys and nodes point into the document, so both
 * are dropped and rebuilt on each load.
 */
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
    // Clearing before parsing means a failed load leaves neither the old document nor index
    // entries that point into it.
    domAnsBank_.reset();
    entries_.clear();
    const std::string_view xml = trimBlanks(text);
    if (!domAnsBank_.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !domAnsBank_.document_element()) {
        domAnsBank_.reset();
        throw ContentError::fixed(std::string(kDamagedMessage));
    }
    indexEntries();
}

// Every question scored or reviewed asks for its entry, so each is found once, at loading.
void AnswerBank::indexEntries() {
    for (const pugi::xpath_node answer : domAnsBank_.select_nodes("//ANS")) {
        // try_emplace keeps the first ANS of a repeated ident. The key views attribute text owned
        // by domAnsBank_, which must outlive the map entries.
        entries_.try_emplace(answer.node().attribute("ident").value(), answer.node());
    }
}

std::optional<std::string> AnswerBank::entryFor(std::string_view ident) const {
    const auto answer = entries_.find(ident);
    if (answer == entries_.end()) return std::nullopt;
    return std::string(trimBlanks(answer->second.text().get()));
}

}  // namespace quarnell
