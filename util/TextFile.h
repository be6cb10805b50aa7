#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarnell {

// True when the file's length can be read; false for a missing file, a folder or a bad path.
bool fileExists(const std::filesystem::path& path);

// The whole file as bytes (UTF-8 text in this program); empty when it cannot be read.
std::string readTextFile(const std::filesystem::path& path);

// Creates or overwrites the file with exactly these bytes, no line end added.
// Returns false on any failure; the caller shows kWriteFailedMessage and carries on.
bool writeTextFile(std::string_view text, const std::filesystem::path& path);

// Writes the bytes to a temporary file in the same folder, flushes them to disk and renames the
// temporary over the target, so a crash at any moment leaves either the old file or the new one.
bool replaceFileDurably(std::string_view text, const std::filesystem::path& path);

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

// None for a missing file or one that cannot be looked at.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

// The bytes from offset to the end of the file; empty when there are none or they cannot be read.
std::string readFileFrom(const std::filesystem::path& path, std::uintmax_t offset);

// Replaces the file in the same durable way with one holding the old file's first prefixLength
// bytes followed by tail. The kept bytes are copied by the kernel, so a large file that only grows
// is never read into the program. Returns the new file's identity; none on any failure (an old file
// shorter than the prefix included), and the old file is then still in place.
std::optional<FileIdentity> replaceFileDurablyKeepingPrefix(const std::filesystem::path& path,
                                                            std::uintmax_t prefixLength,
                                                            std::string_view tail);

// Deletes the file; a missing, locked or read-only file is not an error.
void deleteFileQuietly(const std::filesystem::path& path);

inline constexpr std::string_view kWriteFailedMessage =
    "The downloaded file is corrupt. Download again";

}  // namespace quarnell
