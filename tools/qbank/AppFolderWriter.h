#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "util/AppFolder.h"

namespace quarnell::qbank {

// Writes the files of an application folder. Paths are found without regard to letter case, as
// the program finds them, and a file whose bytes are already right is left alone.
class AppFolderWriter {
  public:
    explicit AppFolderWriter(std::filesystem::path root) : folder_(std::move(root)) {}

    // Throws ToolError when the file cannot be written.
    void write(std::string_view relativePath, std::string_view bytes);

    // Deletes every file the path names, in any letter case. Throws ToolError when one cannot
    // be deleted.
    void remove(std::string_view relativePath);

    // "W files written, U unchanged, R removed".
    std::string summary() const;

  private:
    AppFolder folder_;
    size_t written_ = 0;
    size_t unchanged_ = 0;
    size_t removed_ = 0;
};

}  // namespace quarnell::qbank
