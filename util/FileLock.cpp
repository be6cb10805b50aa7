#include "util/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quarnell {

namespace {

// A lock file that already exists in a folder this account cannot write to still locks.
int openLockFile(const std::filesystem::path& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return fd >= 0 ? fd : ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockPath, Waiting waiting)
    : fd_(openLockFile(lockPath)) {
    if (fd_ < 0) {
        failure_ = std::error_code(errno, std::generic_category());
        return;
    }
    int locked = -1;
    do {
        locked = ::flock(fd_, waiting == Waiting::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        failure_ = std::error_code(errno, std::generic_category());
        ::close(fd_);
        fd_ = -1;
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace quarnell
