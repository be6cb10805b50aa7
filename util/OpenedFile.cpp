/*
 * Holds one read-only descriptor, so identity, permissions and contents all come from the same
 * opened version of a file. identityOf packs device, inode, size and modification time in
 * nanoseconds. identity() and permissions() query the descriptor afresh each time, and readFrom()
 * reads with pread, leaving the descriptor's position alone.
 */
#include "util/OpenedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quarnell {

FileIdentity identityOf(const struct stat& status) {
    return {
        static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
        static_cast<std::uintmax_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}


OpenedFile::OpenedFile(const std::filesystem::path& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    // Directories and other non-regular files are closed at once, so isOpen() is false for them as
    // for a missing file.
    if (fd_ >= 0 && (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
}

OpenedFile::~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FileIdentity> OpenedFile::identity() const {
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0) return std::nullopt;
    return identityOf(status);
}

std::optional<mode_t> OpenedFile::permissions() const {
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0) return std::nullopt;
    return status.st_mode & 07777;
}

std::string OpenedFile::readFrom(std::uintmax_t offset) const {
    const std::optional<FileIdentity> current = identity();
    if (!current || offset >= current->size) return {};
    std::string bytes(static_cast<size_t>(current->size - offset), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // A zero read means the file shrank after the fstat; empty is returned rather than a
        // partial buffer.
        if (got <= 0) return {};
        done += static_cast<size_t>(got);
    }
    return bytes;
}

}  // namespace quarnell
