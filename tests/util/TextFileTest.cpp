/*
 * Tests the durable file replacement that keeps a prefix of a file's opened version, the identity
 * that replacement returns, the removal of stale temporaries and OpenedFile reads, each inside a
 * fresh TempAppFolder. A test opens the current target as an OpenedFile, then passes that handle,
 * a prefix length and a tail to replaceFileDurablyKeepingPrefix. The kept bytes therefore come
 * from the opened version, not from whatever the path names later. Checks read the result back by
 * path and list the folder, so a leftover temporary fails the test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempAppFolder.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

namespace fs = std::filesystem;

// Bytes that differ from place to place, so a copy from the wrong offset shows.
std::string patterned(size_t length) {
    std::string bytes(length, '\0');
    // Stepping by 7 through 26 letters makes neighbouring bytes differ, and the pattern repeats
    // only every 26 bytes.
    for (size_t k = 0; k < length; ++k) bytes[k] = static_cast<char>('a' + k * 7 % 26);
    return bytes;
}

// Names of the folder's direct entries in directory order; callers sort them or compare them
// against a single name.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Each test gets its own TempAppFolder, with store.qdt as the target.
class KeepingPrefixTest : public ::testing::Test {
  protected:
    fs::path target() const { return app.path("store.qdt"); }
    std::string targetBytes() const { return readTextFile(target()); }
    // Keeps the prefix of the target's version as it is now.
    std::optional<FileIdentity> replace(std::uintmax_t prefixLength, std::string_view tail) const {
        // The target is opened before the call, so the prefix comes from that version. With prefix
        // 0, a missing target still succeeds, as the first case below shows.
        const OpenedFile current(target());
        // The error is dropped; these tests judge only the returned identity.
        std::error_code ignored;
        return replaceFileDurablyKeepingPrefix(target(), current, prefixLength, tail, ignored);
    }
    mode_t targetPermissions() const {
        struct stat status {};
        ::stat(target().c_str(), &status);
        // Keeps the permission and special bits and drops the file type bits of st_mode.
        return status.st_mode & 07777;
    }

    test::TempAppFolder app;
};

TEST_F(KeepingPrefixTest, NewFileIsThePrefixOfTheOldFollowedByTheTail) {
    const struct {
        std::string_view what;
        std::optional<std::string> old;
        std::uintmax_t prefixLength;
        // The last case keeps all but four bytes of a patterned old file of several megabytes, so
        // a copy from the wrong offset shows up in the bytes.
        std::string tail;
    } cases[] = {
        {"no old file, nothing kept", std::nullopt, 0, "fresh"},
        {"old file dropped", "old bytes", 0, "new bytes"},
        {"part kept", "0123456789", 4, "abc"},
        {"all kept, nothing added", "0123456789", 10, ""},
        {"several megabytes kept", patterned(3 * 1024 * 1024 + 5), 3 * 1024 * 1024 + 1, "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting first makes each case start from its own old file, or from none.
        deleteFileQuietly(target());
        if (c.old) {
            ASSERT_TRUE(writeTextFile(*c.old, target()));
        }

        ASSERT_TRUE(replace(c.prefixLength, c.tail));
        // The expected bytes are the old file's first prefixLength bytes followed by the tail;
        // with no old file, only the tail.
        const std::string kept = c.old ? c.old->substr(0, c.prefixLength) : "";
        EXPECT_TRUE(targetBytes() == kept + c.tail);
        // Only the target remains, so the replacement left no temporary behind.
        EXPECT_EQ(filesIn(app.root()), std::vector<std::string>{"store.qdt"});
    }
}

// A prefix longer than the old file, or any nonzero prefix when no file exists, makes the call
// fail, leaves the target as it was and leaves no temporary.
TEST_F(KeepingPrefixTest, PrefixTheOldFileDoesNotHoldFailsAndChangesNothing) {
    EXPECT_FALSE(replace(1, "tail"));
    EXPECT_FALSE(fileExists(target()));

    ASSERT_TRUE(writeTextFile("short", target()));
    EXPECT_FALSE(replace(6, "tail"));
    EXPECT_EQ(targetBytes(), "short");
    EXPECT_EQ(filesIn(app.root()), std::vector<std::string>{"store.qdt"});
}

TEST_F(KeepingPrefixTest, ReplacesTheFileInsteadOfRewritingItInPlace) {
    ASSERT_TRUE(writeTextFile("old bytes", target()));
    // The hard link shares the inode: if the target were rewritten in place, old.qdt would change
    // too.
    fs::create_hard_link(target(), app.path("old.qdt"));

    ASSERT_TRUE(replace(4, "news"));
    EXPECT_EQ(targetBytes(), "old news");
    EXPECT_EQ(readTextFile(app.path("old.qdt")), "old bytes");
}

// The bytes go through a buffer where the kernel cannot copy them between two file systems.
TEST_F(KeepingPrefixTest, KeepsThePrefixOfAnOldFileOnAnotherFileSystem) {
    const fs::path elsewhere = "/dev/shm";
    struct stat here {};
    struct stat there {};
    // Skips unless /dev/shm can be stat'ed and lies on a different device from the test folder.
    if (::stat(app.root().c_str(), &here) != 0 || ::stat(elsewhere.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev) {
        GTEST_SKIP() << "no second file system at " << elsewhere;
    }
    test::TempAppFolder other;  // only for a unique name
    // The old file lives on the other file system and the target is a symlink to it, so the prefix
    // must be copied across devices.
    const fs::path old = elsewhere / other.root().filename();
    const std::string bytes = patterned(2 * 1024 * 1024 + 7);
    ASSERT_TRUE(writeTextFile(bytes, old));
    fs::create_symlink(old, target());

    const bool replaced = replace(bytes.size() - 2, "!").has_value();
    // The old file is deleted before the assertion, so a failed replace still removes it from
    // /dev/shm.
    deleteFileQuietly(old);
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(targetBytes() == bytes.substr(0, bytes.size() - 2) + "!");
    // The target becomes a regular file in place of the symlink, rather than being written through
    // it.
    EXPECT_FALSE(fs::is_symlink(target()));
}

TEST_F(KeepingPrefixTest, IdentityTellsTheWrittenFileFromAnyLaterVersion) {
    EXPECT_FALSE(OpenedFile(target()).identity());

    const std::optional<FileIdentity> written = replace(0, "version one");
    ASSERT_TRUE(written);
    EXPECT_EQ(OpenedFile(target()).identity(), written);
    // size is the byte count: "version one" is 11 bytes.
    EXPECT_EQ(written->size, 11u);

    // Another program rewrites it in place at once, with as many bytes.
    ASSERT_TRUE(writeTextFile("version two", target()));
    // The file keeps the same size but is rewritten in place, and its identity still differs, so
    // the identity holds more than the size.
    EXPECT_NE(OpenedFile(target()).identity(), written);
}

// What was read and what is kept are one version, even when another program replaced the file
// by name in between.
TEST_F(KeepingPrefixTest, KeepsThePrefixOfTheVersionThatWasOpened) {
    ASSERT_TRUE(writeTextFile("first version", target()));
    // The handle is opened before another file is renamed over the target, so it still reads the
    // first version.
    const OpenedFile opened(target());
    ASSERT_TRUE(writeTextFile("other", app.path("other.qdt")));
    fs::rename(app.path("other.qdt"), target());

    std::error_code error;
    ASSERT_TRUE(replaceFileDurablyKeepingPrefix(target(), opened, 6, "!", error));
    EXPECT_FALSE(error);
    // The first 6 bytes of "first version", which are "first ", followed by the tail.
    EXPECT_EQ(targetBytes(), "first !");
}

TEST_F(KeepingPrefixTest, ReplacementKeepsTheOldPermissionsAndANewFileFollowsTheUmask) {
    // A new target takes its mode from the umask, while a replacement carries over the mode of the
    // file it replaces. Here that is 0664, which umask 022 alone would not give.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(replace(0, "new"));
    EXPECT_EQ(targetPermissions(), 0644u);

    ASSERT_EQ(::chmod(target().c_str(), 0664), 0);
    ASSERT_TRUE(replace(3, " again"));
    EXPECT_EQ(targetPermissions(), 0664u);
    ::umask(mask);
}

TEST_F(KeepingPrefixTest, StaleTemporariesOfTheFileAreRemovedAndNothingElse) {
    ASSERT_TRUE(writeTextFile("store", target()));
    // Only the two files named store.qdt plus a dot and six characters count as stale. The lock
    // file, the seven-digit suffix and another file's temporary must survive.
    const std::vector<std::string> others = {"store.qdt.lock", "store.qdt.1234567", "other.qdt.Ab12Cd",
                                             "store.qdt"};
    for (const char* stale : {"store.qdt.Ab12Cd", "store.qdt.zzzzzz"}) {
        ASSERT_TRUE(writeTextFile("half a store", app.path(stale)));
    }
    for (const std::string& name : others) {
        if (name != "store.qdt") {
            ASSERT_TRUE(writeTextFile("keep", app.path(name)));
        }
    }

    removeStaleTemporaries(target());
    std::vector<std::string> left = filesIn(app.root());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = others;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

TEST(OpenedFileTest, ReadsTheBytesFromTheOffsetToTheEnd) {
    test::TempAppFolder app;
    const fs::path file = app.path("file.qdt");
    ASSERT_TRUE(writeTextFile("0123456789", file));
    const OpenedFile opened(file);
    const struct {
        std::uintmax_t offset;
        std::string_view bytes;
    } cases[] = {{0, "0123456789"}, {7, "789"}, {10, ""}, {11, ""}};
    for (const auto& c : cases) {
        // An offset at or past the end yields empty bytes rather than failing.
        EXPECT_EQ(opened.readFrom(c.offset), c.bytes) << c.offset;
    }
    EXPECT_FALSE(OpenedFile(app.path("missing.qdt")).isOpen());
    // Both a missing path and a folder leave the handle unopened.
    EXPECT_FALSE(OpenedFile(app.root()).isOpen());
}

}  // namespace
}  // namespace quarnell
