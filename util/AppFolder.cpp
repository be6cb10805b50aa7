/*
 * Maps content paths that use either separator and any letter case onto the disk, one part at a
 * time. resolve() splits the path, and matchEntry() picks for each part the exact entry, else a
 * case-insensitive match, else the part as written. File-system errors are swallowed, so the parts
 * after a missing folder stay unchanged.
 */
#include "util/AppFolder.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace quarnell {

namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Compares byte by byte through std::tolower; ranges::equal also needs equal lengths, so
    // "Data" never matches "Database".
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The entry of `folder` named `part`: the exact name when it exists, otherwise the first entry
// whose name differs only in letter case, otherwise `part` as written.
fs::path matchEntry(const fs::path& folder, std::string_view part) {
    std::error_code error;
    const fs::path exact = folder / std::string(part);
    if (fs::exists(exact, error)) return exact;
    // Listing order is unspecified, so when two entries differ only in case, whichever comes first
    // wins; a folder that cannot be listed ends the loop.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (sameIgnoringCase(name, part)) return it->path();
    }
    return exact;
}

}  // namespace

AppFolder::AppFolder(fs::path root) : root_(std::move(root)) {}

fs::path AppFolder::resolve(std::string_view relativePath) const {
    fs::path resolved = root_;
    size_t start = 0;
    // The <= lets a trailing separator yield a final empty part, which is skipped:
    // "database\Report/" gives "database" then "Report".
    while (start <= relativePath.size()) {
        const size_t end = relativePath.find_first_of("\\/", start);
        const std::string_view part =
            relativePath.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                     : end - start);
        if (!part.empty() && part != ".") resolved = matchEntry(resolved, part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return resolved;
}

}  // namespace quarnell
