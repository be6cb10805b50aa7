/*
 * Tests how ContentPlacement picks the content folder to read and the data and state folders to
 * write. It uses a probe that answers from sets of names instead of the disk, then checks the XDG
 * rules, a relative --content option, the disk probe and folder creation.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ContentPlacement.h"
#include "support/TempAppFolder.h"

namespace quarnell::test {
namespace {

// Folders the test only names: which hold content and which may be written.
class NamedFolders : public FolderProbe {
  public:
    // A folder holds content or is writable only when its path string is in the matching set;
    // paths are compared as exact strings.
    NamedFolders(std::set<std::string> withContent, std::set<std::string> writableOnes)
        : withContent_(std::move(withContent)), writable_(std::move(writableOnes)) {}
    bool holdsContent(const std::filesystem::path& folder) const override {
        return withContent_.contains(folder.string());
    }
    bool writable(const std::filesystem::path& folder) const override {
        return writable_.contains(folder.string());
    }

  private:
    std::set<std::string> withContent_;
    std::set<std::string> writable_;
};

TEST(ContentPlacement, ChoosesWhereContentIsReadAndWhereDataIsWritten) {
    // Expected user folders when the content cannot be written: .local/share and .local/state
    // under the home given in each request.
    const std::string userData = "/home/ann/.local/share/quarnell";
    const std::string userState = "/home/ann/.local/state/quarnell";
    struct Case {
        const char* what;
        std::string programFolder;
        std::string contentOption;  // empty: none
        std::set<std::string> withContent;
        std::set<std::string> writable;
        ContentSource source;
        std::string content;
        std::string data;
        std::string state;
    };
    // From the cases: content in the program folder beats the installed share, even when another
    // share holds content, and --content beats both. Data and state go into the content folder
    // only when it is writable, otherwise to the user folders, and a writable installed share
    // still sends them there. Without content anywhere, the program folder is named as content.
    const Case cases[] = {
        {"writable application folder", "/opt/qs", "", {"/opt/qs", "/opt/share/quarnell"},
         {"/opt/qs"}, ContentSource::ApplicationFolder, "/opt/qs", "/opt/qs", "/opt/qs"},
        {"read-only application folder", "/opt/qs", "", {"/opt/qs"}, {},
         ContentSource::ApplicationFolder, "/opt/qs", userData, userState},
        {"installed share folder", "/usr/bin", "", {"/usr/share/quarnell"}, {"/usr/bin"},
         ContentSource::InstalledShare, "/usr/share/quarnell", userData, userState},
        {"installed share folder that root may write", "/usr/bin", "", {"/usr/share/quarnell"},
         {"/usr/share/quarnell"}, ContentSource::InstalledShare, "/usr/share/quarnell", userData,
         userState},
        {"writable --content folder", "/usr/bin", "/home/ann/bank", {"/usr/share/quarnell"},
         {"/home/ann/bank"}, ContentSource::Option, "/home/ann/bank", "/home/ann/bank",
         "/home/ann/bank"},
        {"read-only --content folder", "/usr/bin", "/media/cd", {"/media/cd"}, {},
         ContentSource::Option, "/media/cd", userData, userState},
        {"missing content, writable program folder", "/opt/qs", "", {}, {"/opt/qs"},
         ContentSource::Missing, "/opt/qs", "/opt/qs", "/opt/qs"},
        {"missing content, read-only program folder", "/usr/bin", "", {}, {},
         ContentSource::Missing, "/usr/bin", userData, userState},
    };
    for (const Case& c : cases) {
        // The request fields are the program folder, the --content option, the home folder and the
        // two XDG values, empty here.
        PlacementRequest request{c.programFolder, std::nullopt, "/home/ann", "", ""};
        if (!c.contentOption.empty()) request.contentOption = c.contentOption;
        const ContentPlacement placement =
            ContentPlacement::choose(request, NamedFolders(c.withContent, c.writable));
        EXPECT_EQ(placement.source, c.source) << c.what;
        EXPECT_EQ(placement.content.string(), c.content) << c.what;
        EXPECT_EQ(placement.data.string(), c.data) << c.what;
        EXPECT_EQ(placement.state.string(), c.state) << c.what;
        // writesIntoContent must agree with whether data and content name the same folder.
        EXPECT_EQ(placement.writesIntoContent(), c.data == c.content) << c.what;
    }
}

TEST(ContentPlacement, XdgFoldersWinWhenAbsoluteAndAreIgnoredWhenRelative) {
    const NamedFolders readOnlyShare({"/usr/share/quarnell"}, {});
    const PlacementRequest named{"/usr/bin", std::nullopt, "/home/ann", "/data", "/state"};
    const ContentPlacement placement = ContentPlacement::choose(named, readOnlyShare);
    // Absolute XDG values get a quarnell subfolder; relative ones fall back to the home defaults.
    EXPECT_EQ(placement.data, "/data/quarnell");
    EXPECT_EQ(placement.state, "/state/quarnell");

    const PlacementRequest relative{"/usr/bin", std::nullopt, "/home/ann", "data", "state"};
    const ContentPlacement defaults = ContentPlacement::choose(relative, readOnlyShare);
    EXPECT_EQ(defaults.data, "/home/ann/.local/share/quarnell");
    EXPECT_EQ(defaults.state, "/home/ann/.local/state/quarnell");
}

TEST(ContentPlacement, RelativeContentOptionIsTakenFromTheWorkingFolder) {
    // A relative option such as bank/./built becomes the working folder joined with bank/built,
    // the dot step removed; the home taken from the environment is absolute.
    const PlacementRequest request = PlacementRequest::fromEnvironment("/usr/bin", "bank/./built");
    ASSERT_TRUE(request.contentOption.has_value());
    EXPECT_EQ(*request.contentOption, std::filesystem::current_path() / "bank/built");
    EXPECT_TRUE(request.home.is_absolute());
}

TEST(ContentPlacement, DiskProbeKnowsContentByItsSettingsFile) {
    const TempAppFolder folder;
    const DiskFolderProbe probe;
    // Content is recognised by the settings file alone, even when that file is empty.
    EXPECT_FALSE(probe.holdsContent(folder.root()));
    folder.writePlain(ContentSettings::kFileName, "");
    EXPECT_TRUE(probe.holdsContent(folder.root()));
    EXPECT_TRUE(probe.writable(folder.root()));
    // A folder that does not exist is not writable.
    EXPECT_FALSE(probe.writable(folder.path("absent")));
}

TEST(ContentPlacement, MakesOnlyTheFoldersOutsideTheContent) {
    const TempAppFolder folder;
    ContentPlacement placement{ContentSource::InstalledShare, folder.path("share"),
                               folder.path("data/quarnell"), folder.path("state/quarnell")};
    // Only data and state are created; the content folder is left for the content to provide.
    placement.makeWritableFolders();
    EXPECT_TRUE(folder.exists("data/quarnell"));
    EXPECT_TRUE(folder.exists("state/quarnell"));
    EXPECT_FALSE(folder.exists("share"));
}

}  // namespace
}  // namespace quarnell::test
