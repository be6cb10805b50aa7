/*
 * Wraps the text-file helpers and the pugixml parser so that every read, write or parse failure of
 * the tool ends as a ToolError with a one-line message.
 */
#include "tools/qbank/ToolFiles.h"

#include <system_error>

#include "tools/qbank/ToolError.h"
#include "util/TextFile.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

std::string readInputFile(const fs::path& path) {
    std::error_code error;
    // The error_code overload keeps the exists check from throwing; it only chooses between "not a
    // file" and "no such file".
    if (!fileExists(path)) {
        throw ToolError("cannot read " + path.string() +
                        (fs::exists(path, error) ? ": not a file" : ": no such file"));
    }
    std::string bytes = readTextFile(path);
    // An empty result is a failure only when the file is not empty; a failed size query also
    // counts as not empty.
    if (bytes.empty() && fs::file_size(path, error) != 0) {
        throw ToolError("cannot read " + path.string());
    }
    return bytes;
}

void writeOutputFile(const fs::path& path, std::string_view bytes) {
    if (!writeTextFile(bytes, path)) throw ToolError("cannot write " + path.string());
}

bool writeFileIfChanged(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // Sizes are compared first, so a file of another length is rewritten without being read.
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == bytes.size() &&
        readTextFile(path) == bytes) {
        return false;
    }
    // Folder errors are ignored here; the write that follows throws when the path stays unusable.
    fs::create_directories(path.parent_path(), error);
    writeOutputFile(path, bytes);
    return true;
}

void parseXmlInput(pugi::xml_document& doc, std::string_view bytes, const std::string& what) {
    const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size());
    if (!result) {
        throw ToolError(what + " is not well-formed XML: " + result.description() + " at byte " +
                        std::to_string(result.offset));
    }
    if (!doc.document_element()) throw ToolError(what + " holds no XML element");
}

}  // namespace quarnell::qbank
