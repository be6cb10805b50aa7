/*
 * Decides where content is read and where the program writes. PlacementRequest::fromEnvironment
 * gathers the program folder, the --content option, HOME and the XDG variables. choose then asks a
 * FolderProbe in turn about the option, the program folder and the installed share folder. It
 * keeps data and state in the content folder when that folder is writable and is not the share
 * folder, and otherwise puts them under the XDG base folders. makeWritableFolders creates those
 * outside folders after choose. DiskFolderProbe answers from the real file system, and tests can
 * pass a probe of their own.
 */
#include "app/ContentPlacement.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "content/ContentSettings.h"

namespace quarnell {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramName = "quarnell";

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path homeFolder() {
    // HOME counts only when set and non-empty; otherwise the account's home from the password
    // database is used, and "/" when even that is missing.
    if (const std::string home = environmentValue("HOME"); !home.empty()) return home;
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? fs::path(account->pw_dir) : fs::path("/");
}

// An XDG base folder: the variable when it names an absolute path (relative ones are to be
// ignored), otherwise its default below the home folder.
fs::path baseFolder(const std::string& variable, const fs::path& home, const char* underHome) {
    // An unset variable gives an empty path, which is not absolute, so it falls back like a
    // relative one: with HOME=/home/a and XDG_DATA_HOME unset the data folder is
    // /home/a/.local/share/quarnell.
    const fs::path named(variable);
    return (named.is_absolute() ? named : home / underHome) / kProgramName;
}

std::optional<ContentSource> foundContent(const PlacementRequest& request, const FolderProbe& probe,
                                          fs::path& content) {
    // The option is taken as given, without asking the probe whether it holds content.
    if (request.contentOption) {
        content = *request.contentOption;
        return ContentSource::Option;
    }
    if (probe.holdsContent(request.programFolder)) {
        content = request.programFolder;
        return ContentSource::ApplicationFolder;
    }
    // A program folder /opt/q/bin gives /opt/q/share/quarnell once ".." is folded away.
    const fs::path share = ContentPlacement::installedShareFor(request.programFolder);
    if (probe.holdsContent(share)) {
        content = share;
        return ContentSource::InstalledShare;
    }
    return std::nullopt;
}

}  // namespace

bool DiskFolderProbe::holdsContent(const fs::path& folder) const {
    // Errors such as a missing folder count as "no content" instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(folder / ContentSettings::kFileName, ignored);
}

// access() also answers for folders on read-only mounts.
bool DiskFolderProbe::writable(const fs::path& folder) const {
    std::error_code ignored;
    // On a folder, X is needed to reach files inside it and W to create or replace them, so both
    // are checked.
    return fs::is_directory(folder, ignored) && access(folder.c_str(), W_OK | X_OK) == 0;
}

PlacementRequest PlacementRequest::fromEnvironment(fs::path programFolder,
                                                   std::optional<fs::path> contentOption) {
    // Pages and pictures are opened by address, which needs the folder's full path.
    if (contentOption) contentOption = fs::absolute(*contentOption).lexically_normal();
    return {std::move(programFolder), std::move(contentOption), homeFolder(),
            environmentValue("XDG_DATA_HOME"), environmentValue("XDG_STATE_HOME")};
}

fs::path ContentPlacement::installedShareFor(const fs::path& programFolder) {
    return (programFolder / ".." / "share" / kProgramName).lexically_normal();
}

void ContentPlacement::makeWritableFolders() const {
    // When data equals content, nothing lies outside the content folder to create; creation errors
    // are left for the writes that follow.
    if (writesIntoContent()) return;
    std::error_code ignored;
    fs::create_directories(data, ignored);
    fs::create_directories(state, ignored);
}

ContentPlacement ContentPlacement::choose(const PlacementRequest& request,
                                          const FolderProbe& probe) {
    ContentPlacement placement;
    // Set first so that a Missing source still points at the program folder; foundContent
    // overwrites it only when it finds content.
    placement.content = request.programFolder;
    placement.source =
        foundContent(request, probe, placement.content).value_or(ContentSource::Missing);
    // An installed share folder belongs to the package, even where root could write it.
    if (placement.source != ContentSource::InstalledShare && probe.writable(placement.content)) {
        placement.data = placement.state = placement.content;
    } else {
        placement.data = baseFolder(request.xdgDataHome, request.home, ".local/share");
        placement.state = baseFolder(request.xdgStateHome, request.home, ".local/state");
    }
    return placement;
}

}  // namespace quarnell
