#include <gtest/gtest.h>
#include <sys/stat.h>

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
    for (size_t k = 0; k < length; ++k) bytes[k] = static_cast<char>('a' + k * 7 % 26);
    return bytes;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class KeepingPrefixTest : public ::testing::Test {
  protected:
    fs::path target() const { return app.path("store.qdt"); }
    std::string targetBytes() const { return readTextFile(target()); }

    test::TempAppFolder app;
};

TEST_F(KeepingPrefixTest, NewFileIsThePrefixOfTheOldFollowedByTheTail) {
    const struct {
        std::string_view what;
        std::optional<std::string> old;
        std::uintmax_t prefixLength;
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
        deleteFileQuietly(target());
        if (c.old) {
            ASSERT_TRUE(writeTextFile(*c.old, target()));
        }

        ASSERT_TRUE(replaceFileDurablyKeepingPrefix(target(), c.prefixLength, c.tail));
        const std::string kept = c.old ? c.old->substr(0, c.prefixLength) : "";
        EXPECT_TRUE(targetBytes() == kept + c.tail);
        EXPECT_EQ(filesIn(app.root()), std::vector<std::string>{"store.qdt"});
    }
}

TEST_F(KeepingPrefixTest, PrefixTheOldFileDoesNotHoldFailsAndChangesNothing) {
    EXPECT_FALSE(replaceFileDurablyKeepingPrefix(target(), 1, "tail"));
    EXPECT_FALSE(fileExists(target()));

    ASSERT_TRUE(writeTextFile("short", target()));
    EXPECT_FALSE(replaceFileDurablyKeepingPrefix(target(), 6, "tail"));
    EXPECT_EQ(targetBytes(), "short");
    EXPECT_EQ(filesIn(app.root()), std::vector<std::string>{"store.qdt"});
}

TEST_F(KeepingPrefixTest, ReplacesTheFileInsteadOfRewritingItInPlace) {
    ASSERT_TRUE(writeTextFile("old bytes", target()));
    fs::create_hard_link(target(), app.path("old.qdt"));

    ASSERT_TRUE(replaceFileDurablyKeepingPrefix(target(), 4, "news"));
    EXPECT_EQ(targetBytes(), "old news");
    EXPECT_EQ(readTextFile(app.path("old.qdt")), "old bytes");
}

// The bytes go through a buffer where the kernel cannot copy them between two file systems.
TEST_F(KeepingPrefixTest, KeepsThePrefixOfAnOldFileOnAnotherFileSystem) {
    const fs::path elsewhere = "/dev/shm";
    struct stat here {};
    struct stat there {};
    if (::stat(app.root().c_str(), &here) != 0 || ::stat(elsewhere.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev) {
        GTEST_SKIP() << "no second file system at " << elsewhere;
    }
    test::TempAppFolder other;  // only for a unique name
    const fs::path old = elsewhere / other.root().filename();
    const std::string bytes = patterned(2 * 1024 * 1024 + 7);
    ASSERT_TRUE(writeTextFile(bytes, old));
    fs::create_symlink(old, target());

    const bool replaced =
        replaceFileDurablyKeepingPrefix(target(), bytes.size() - 2, "!").has_value();
    deleteFileQuietly(old);
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(targetBytes() == bytes.substr(0, bytes.size() - 2) + "!");
    EXPECT_FALSE(fs::is_symlink(target()));
}

TEST_F(KeepingPrefixTest, IdentityTellsTheWrittenFileFromAnyLaterVersion) {
    EXPECT_FALSE(fileIdentity(target()));

    const std::optional<FileIdentity> written =
        replaceFileDurablyKeepingPrefix(target(), 0, "version one");
    ASSERT_TRUE(written);
    EXPECT_EQ(fileIdentity(target()), written);
    EXPECT_EQ(written->size, 11u);

    // Another program rewrites it in place at once, with as many bytes.
    ASSERT_TRUE(writeTextFile("version two", target()));
    EXPECT_NE(fileIdentity(target()), written);
}

TEST(ReadFileFrom, GivesTheBytesFromTheOffsetToTheEnd) {
    test::TempAppFolder app;
    const fs::path file = app.path("file.qdt");
    ASSERT_TRUE(writeTextFile("0123456789", file));
    const struct {
        std::uintmax_t offset;
        std::string_view bytes;
    } cases[] = {{0, "0123456789"}, {7, "789"}, {10, ""}, {11, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(readFileFrom(file, c.offset), c.bytes) << c.offset;
    }
    EXPECT_EQ(readFileFrom(app.path("missing.qdt"), 0), "");
    EXPECT_EQ(readFileFrom(app.root(), 0), "");
}

}  // namespace
}  // namespace quarnell
