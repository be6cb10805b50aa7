#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "content/ContentSettings.h"
#include "util/AppFolder.h"

namespace quarnell::test {

// A small application folder in a fresh temporary directory, removed when the fixture ends.
// Files are written plain or scrambled with the content word / a pass word.
class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    AppFolder folder() const { return AppFolder(root_); }
    std::filesystem::path path(std::string_view relative) const { return root_ / relative; }

    // Writes bytes as they are, creating folders on the way.
    void writePlain(std::string_view relative, std::string_view bytes) const;
    // Writes bytes scrambled with the pass word, as the content files are stored.
    void writeScrambled(std::string_view relative, std::string_view bytes,
                        std::string_view passWord) const;
    // Writes bytes stretch-encoded, as the answer bank and the report store are stored.
    void writeStretched(std::string_view relative, std::string_view bytes) const;
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;

    // The content word and answer key of a folder without "quarnell.ini".
    static ContentSettings defaults() { return {}; }

private:
    std::filesystem::path root_;
};

}  // namespace quarnell::test
