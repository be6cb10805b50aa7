#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct stat;

namespace quarnell {

// What tells one version of a file from another without reading it. The files this program
// replaces carry a fine-grained modification time, so a later rewrite by anyone, even of the same
// size within the same clock tick, shows a different identity.
struct FileIdentity {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const struct stat& status);

// One version of a file, opened for reading once: what is read from it and what is copied from it
// stay that version even when the file is replaced by name in the meantime.
class OpenedFile {
  public:
    // Not open when the file is missing or cannot be read.
    explicit OpenedFile(const std::filesystem::path& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    std::optional<FileIdentity> identity() const;
    // The permission bits, which a replacement keeps.
    std::optional<mode_t> permissions() const;

    // The bytes from offset to the end; empty when there are none or they cannot be read.
    std::string readFrom(std::uintmax_t offset) const;

  private:
    int fd_ = -1;
};

}  // namespace quarnell
