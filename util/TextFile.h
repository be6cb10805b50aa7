#pragma once

#include <filesystem>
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

// Deletes the file; a missing, locked or read-only file is not an error.
void deleteFileQuietly(const std::filesystem::path& path);

inline constexpr std::string_view kWriteFailedMessage = "The downloaded file is corrupt. Download again";

}  // namespace quarnell
