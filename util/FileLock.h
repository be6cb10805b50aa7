#pragma once

#include <filesystem>
#include <system_error>

namespace quarnell {

// An exclusive lock on a lock file, held while the object lives. Another program taking the same
// lock waits until this one is released, so what the two do under it never interleaves. The lock
// goes with the process: a program that is killed leaves no lock behind.
class FileLock {
  public:
    enum class Waiting { UntilFree, Not };

    // Creates the lock file when missing and takes the lock: waits for it, or gives up at once
    // when another holds it (held() false, failure() "resource unavailable").
    explicit FileLock(const std::filesystem::path& lockPath, Waiting waiting = Waiting::UntilFree);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock file can be neither created nor opened; failure() then says why.
    bool held() const { return fd_ >= 0; }
    const std::error_code& failure() const { return failure_; }

  private:
    int fd_ = -1;
    std::error_code failure_;
};

}  // namespace quarnell
