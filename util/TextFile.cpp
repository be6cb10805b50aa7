#include "util/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>

namespace quarnell {

namespace fs = std::filesystem;

bool fileExists(const fs::path& path) {
    std::error_code error;
    static_cast<void>(fs::file_size(path, error));
    return !error;
}

std::string readTextFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0) return {};
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), size);
    if (!in) return {};
    return bytes;
}

bool writeTextFile(std::string_view text, const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

namespace {

constexpr size_t kCopyBufferSize = 1 << 20;

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable: the folder entry is flushed too.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileIdentity identityOf(const struct stat& status) {
    return {
        static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
        static_cast<std::uintmax_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// The kernel stamps writes with a clock that moves only every few milliseconds; the fine clock
// gives our version a stamp that no later write reproduces. Where it cannot be set, the kernel's
// stamp stays: a weaker identity, but no reason to fail the write.
void stampWithFineClock(int fd) {
    timespec now[2];
    if (::clock_gettime(CLOCK_REALTIME, &now[0]) != 0) return;
    now[1] = now[0];
    ::futimens(fd, now);
}

bool copyThroughBuffer(int from, int to, std::uintmax_t length) {
    std::string buffer(kCopyBufferSize, '\0');
    while (length > 0) {
        const ssize_t got =
            ::read(from, buffer.data(), std::min<std::uintmax_t>(length, buffer.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;  // a read error, or the file is shorter than the length
        if (!writeAll(to, std::string_view(buffer.data(), static_cast<size_t>(got)))) return false;
        length -= static_cast<std::uintmax_t>(got);
    }
    return true;
}

// Copies the next length bytes inside the kernel; where it cannot (another file system, an old
// kernel), through a buffer.
bool copyBytes(int from, int to, std::uintmax_t length) {
    while (length > 0) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, length, 0);
        if (copied < 0) {
            if (errno == EINTR) continue;
            const bool unsupported =
                errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL;
            return unsupported && copyThroughBuffer(from, to, length);
        }
        if (copied == 0) return false;  // the file is shorter than the length
        length -= static_cast<std::uintmax_t>(copied);
    }
    return true;
}

bool copyPrefix(const fs::path& path, int to, std::uintmax_t length) {
    if (length == 0) return true;  // nothing is kept, so the old file need not even exist
    const int from = ::open(path.c_str(), O_RDONLY);
    if (from < 0) return false;
    const bool copied = copyBytes(from, to, length);
    ::close(from);
    return copied;
}

// Writes a temporary file in the target's folder with fill, flushes it and renames it over the
// target, so a crash at any moment leaves either the old file or the new one. Returns the new
// file's identity, taken from the temporary, which the rename does not change.
template <typename Fill>
std::optional<FileIdentity> replaceThroughTemporary(const fs::path& path, const Fill& fill) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string temporary = (folder / (path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::nullopt;
    struct stat status {};
    const bool filled = fill(fd);
    if (filled) stampWithFineClock(fd);
    const bool written = filled && ::fsync(fd) == 0 && ::fstat(fd, &status) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    syncFolder(folder);
    return identityOf(status);
}

}  // namespace

bool replaceFileDurably(std::string_view text, const fs::path& path) {
    return replaceThroughTemporary(path, [text](int fd) { return writeAll(fd, text); }).has_value();
}

std::optional<FileIdentity> replaceFileDurablyKeepingPrefix(const fs::path& path,
                                                            std::uintmax_t prefixLength,
                                                            std::string_view tail) {
    return replaceThroughTemporary(
        path, [&](int fd) { return copyPrefix(path, fd, prefixLength) && writeAll(fd, tail); });
}

std::optional<FileIdentity> fileIdentity(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityOf(status);
}

std::string readFileFrom(const fs::path& path, std::uintmax_t offset) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || offset >= size) return {};
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(static_cast<size_t>(size - offset), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) return {};
    return bytes;
}

void deleteFileQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace quarnell
