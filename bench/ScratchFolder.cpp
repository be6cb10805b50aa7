/*
 * Creates a uniquely named folder under the system temporary directory and removes it, with its
 * contents, on destruction. Removal errors are discarded rather than thrown.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace quarnell::bench {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quarnell-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so on success pattern holds the created path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder like " + pattern);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace quarnell::bench
