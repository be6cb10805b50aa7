#include "util/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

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
    std::error_code ignored;
    return writeTextFile(text, path, ignored);
}

namespace {

std::error_code lastError();

}  // namespace

bool writeTextFile(std::string_view text, const fs::path& path, std::error_code& why) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        why = lastError();
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (out.fail()) why = lastError();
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
    off_t offset = 0;
    while (length > 0) {
        const ssize_t got =
            ::pread(from, buffer.data(), std::min<std::uintmax_t>(length, buffer.size()), offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;  // a read error, or the file is shorter than the length
        if (!writeAll(to, std::string_view(buffer.data(), static_cast<size_t>(got)))) return false;
        offset += got;
        length -= static_cast<std::uintmax_t>(got);
    }
    return true;
}

// Copies the first length bytes of from inside the kernel; where it cannot (another file system,
// an old kernel), through a buffer. The source's own position is left alone.
bool copyPrefix(const OpenedFile& source, int to, std::uintmax_t length) {
    if (length == 0) return true;  // nothing is kept, so the old file need not even exist
    if (!source.isOpen()) return false;
    off_t offset = 0;
    while (length > 0) {
        const ssize_t copied =
            ::copy_file_range(source.descriptor(), &offset, to, nullptr, length, 0);
        if (copied < 0) {
            if (errno == EINTR) continue;
            const bool unsupported =
                errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL;
            return unsupported && offset == 0 &&
                   copyThroughBuffer(source.descriptor(), to, length);
        }
        if (copied == 0) return false;  // the file is shorter than the length
        length -= static_cast<std::uintmax_t>(copied);
    }
    return true;
}

// mkstemp makes its file private to this account; the store is shared by whoever uses the folder.
mode_t permissionsFor(const OpenedFile& source) {
    if (const auto kept = source.permissions()) return *kept;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// What the failing call left in errno; a failure that sets none (a file shorter than expected)
// counts as an input/output error.
std::error_code lastError() {
    return errno != 0 ? std::error_code(errno, std::generic_category())
                      : std::make_error_code(std::errc::io_error);
}

// Writes a temporary file in the target's folder with fill, flushes it and renames it over the
// target, so a crash at any moment leaves either the old file or the new one. Returns the new
// file's identity, taken from the temporary, which the rename does not change.
template <typename Fill>
std::optional<FileIdentity> replaceThroughTemporary(const fs::path& path, mode_t permissions,
                                                    std::error_code& error, const Fill& fill) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string temporary =
        (folder / (path.filename().string() + std::string(kTemporarySuffix))).string();
    errno = 0;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = lastError();
        return std::nullopt;
    }
    struct stat status {};
    const bool filled = ::fchmod(fd, permissions) == 0 && fill(fd);
    if (filled) stampWithFineClock(fd);
    const bool written = filled && ::fsync(fd) == 0 && ::fstat(fd, &status) == 0;
    if (!written) error = lastError();
    const bool closed = ::close(fd) == 0;
    if (written && !closed) error = lastError();
    if (written && closed && ::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (!written || !closed || error) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    syncFolder(folder);
    return identityOf(status);
}

}  // namespace

std::optional<FileIdentity> replaceFileDurablyKeepingPrefix(const fs::path& path,
                                                            const OpenedFile& source,
                                                            std::uintmax_t prefixLength,
                                                            std::string_view tail,
                                                            std::error_code& error) {
    error.clear();
    return replaceThroughTemporary(path, permissionsFor(source), error, [&](int fd) {
        return copyPrefix(source, fd, prefixLength) && writeAll(fd, tail);
    });
}

std::string cannotWriteMessage(std::string_view what, const fs::path& path,
                               const std::error_code& why) {
    return "Cannot write " + std::string(what) + " at\n" + path.string() + ":\n" + why.message() +
           ".";
}

// A temporary is named after the file with six characters of mkstemp's after a dot.
void removeStaleTemporaries(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string stem = path.filename().string() + ".";
    const size_t temporaryLength = stem.size() + kTemporarySuffix.size() - 1;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (name.size() == temporaryLength && name.starts_with(stem) &&
            entry->is_regular_file(ignored)) {
            fs::remove(entry->path(), ignored);
        }
    }
}

namespace {

fs::path asideName(const fs::path& path, std::string_view why) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = path.stem().string() + "-" + std::string(why) + "-" + stamp;
    fs::path aside = path.parent_path() / (stem + path.extension().string());
    for (int number = 2; fileExists(aside); ++number) {
        aside = path.parent_path() / (stem + "-" + std::to_string(number) +
                                      path.extension().string());
    }
    return aside;
}

}  // namespace

std::optional<fs::path> moveFileAside(const fs::path& path, std::string_view why) {
    if (!fileExists(path)) return std::nullopt;
    const fs::path aside = asideName(path, why);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    return aside;
}

void deleteFileQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace quarnell
