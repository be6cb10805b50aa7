/*
 * Collects the plain content files of a source tree, one per entry of kScrambledFiles in table
 * order, and looks up table entries and the product's pass word for the build.
 */
#include "tools/qbank/ContentSources.h"

#include <algorithm>
#include <pugixml.hpp>

#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"
#include "util/AppFolder.h"
#include "util/TextFile.h"

namespace quarnell::qbank {

std::vector<FoundSource> readContentSources(const std::filesystem::path& source,
                                            const std::vector<std::string_view>& made) {
    const AppFolder folder(source);
    std::vector<FoundSource> found;
    for (const ScrambledFile& file : kScrambledFiles) {
        // Files named in made are produced by the caller, so they are neither read nor required
        // here.
        if (std::find(made.begin(), made.end(), file.plainName) != made.end()) continue;
        const auto path = folder.resolve(std::string(kDatabaseFolder) + "/" + file.plainName);
        if (!fileExists(path)) {
            // A missing optional file is simply left out of the result.
            if (file.required) throw ToolError("cannot read " + path.string() + ": no such file");
            continue;
        }
        std::string bytes = readInputFile(path);
        if (file.isXml) {
            pugi::xml_document doc;
            // The document is parsed only so that malformed XML fails here; it is then discarded
            // and the raw bytes are kept.
            parseXmlInput(doc, bytes, path.string());
        }
        found.push_back({&file, path, std::move(bytes)});
    }
    return found;
}

const ScrambledFile& scrambledFile(std::string_view plainName) {
    // The name must be one of the table's plainName entries.
    return *std::find_if(
        std::begin(kScrambledFiles), std::end(kScrambledFiles),
        [plainName](const ScrambledFile& file) { return file.plainName == plainName; });
}

std::string productPassWord(const FoundSource& product) {
    pugi::xml_document doc;
    parseXmlInput(doc, product.bytes, product.path.string());
    // Read as the program reads it: the text of the first ENCRYPTION element.
    const std::string word = doc.select_node("//ENCRYPTION").node().text().get();
    // A missing ENCRYPTION element and one with no text both end here, since the empty node yields
    // "".
    if (word.empty()) {
        throw ToolError(product.path.string() +
                        " has no ENCRYPTION text (the pass word of the question files)");
    }
    return word;
}

}  // namespace quarnell::qbank
