/*
 * Writes and deletes the files of an application folder, whose names match in any letter case, and
 * counts each outcome for summary().
 */
#include "tools/qbank/AppFolderWriter.h"

#include <system_error>

#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"
#include "util/TextFile.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

void AppFolderWriter::write(std::string_view relativePath, std::string_view bytes) {
    // A file whose bytes already match counts as unchanged, not written.
    if (writeFileIfChanged(folder_.resolve(relativePath), bytes)) {
        ++written_;
    } else {
        ++unchanged_;
    }
}

void AppFolderWriter::remove(std::string_view relativePath) {
    // resolve() finds the exact name first, then the other spellings one by one.
    for (fs::path found = folder_.resolve(relativePath); fileExists(found);
         found = folder_.resolve(relativePath)) {
        std::error_code error;
        if (!fs::remove(found, error)) throw ToolError("cannot remove " + found.string());
        ++removed_;
    }
}

std::string AppFolderWriter::summary() const {
    return std::to_string(written_) + " files written, " + std::to_string(unchanged_) +
           " unchanged, " + std::to_string(removed_) + " removed";
}

}  // namespace quarnell::qbank
