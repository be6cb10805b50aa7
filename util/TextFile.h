#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "util/OpenedFile.h"

namespace quarnell {

// True when the file's length can be read; false for a missing file, a folder or a bad path.
bool fileExists(const std::filesystem::path& path);

// The whole file as bytes (UTF-8 text in this program); empty when it cannot be read.
std::string readTextFile(const std::filesystem::path& path);

// Creates or overwrites the file with exactly these bytes, no line end added.
// Returns false on any failure; the caller shows kWriteFailedMessage and carries on.
bool writeTextFile(std::string_view text, const std::filesystem::path& path);
// The same, with the reason of a failure in why.
bool writeTextFile(std::string_view text, const std::filesystem::path& path, std::error_code& why);

// Replaces the file durably with one holding the first prefixLength bytes of source (the version
// of the file the caller read) followed by tail: the bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary is renamed over the target, so a crash at any
// moment leaves either the old file or the new one. The kept bytes are copied by the kernel, so a
// large file that only grows is never read into the program. The new file keeps source's
// permissions; a new one gets those the umask allows. Returns the new file's identity; none on
// any failure (a source shorter than the prefix included), with its reason in error, and the old
// file is then in place.
std::optional<FileIdentity> replaceFileDurablyKeepingPrefix(const std::filesystem::path& path,
                                                            const OpenedFile& source,
                                                            std::uintmax_t prefixLength,
                                                            std::string_view tail,
                                                            std::error_code& error);

// What the candidate is told when a file cannot be written: what, where and why.
std::string cannotWriteMessage(std::string_view what, const std::filesystem::path& path,
                               const std::error_code& why);

// Removes the temporaries that replacements of this file left when the program was killed
// mid-way. Only while holding the lock that every replacement of the file holds: otherwise the
// temporary of a replacement under way would go too.
void removeStaleTemporaries(const std::filesystem::path& path);

// Moves the file aside under a dated name beside it that says why
// ("MainReport-damaged-20261213-051500.qdt"; a second one within the same second gets a number).
// The new path; none when there was no file or it could not be moved. Whoever else may write the
// file must be kept out meanwhile (its lock).
std::optional<std::filesystem::path> moveFileAside(const std::filesystem::path& path,
                                                   std::string_view why);

// Deletes the file; a missing, locked or read-only file is not an error.
void deleteFileQuietly(const std::filesystem::path& path);

inline constexpr std::string_view kWriteFailedMessage =
    "The downloaded file is corrupt. Download again";

}  // namespace quarnell
