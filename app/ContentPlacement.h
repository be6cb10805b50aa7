#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quarnell {

// What the placement needs to know of a folder; tests answer for folders they only name.
class FolderProbe {
  public:
    virtual ~FolderProbe() = default;
    // The folder holds the program's content (its settings file "quarnell.ini").
    virtual bool holdsContent(const std::filesystem::path& folder) const = 0;
    // The program may create and replace files in the folder.
    virtual bool writable(const std::filesystem::path& folder) const = 0;
};

// The probe of the real file system.
class DiskFolderProbe : public FolderProbe {
  public:
    bool holdsContent(const std::filesystem::path& folder) const override;
    bool writable(const std::filesystem::path& folder) const override;
};

// Where the program looks and the user's folders, as the process finds them.
struct PlacementRequest {
    std::filesystem::path programFolder;                  // the executable's folder
    std::optional<std::filesystem::path> contentOption;  // --content DIR
    std::filesystem::path home;
    std::string xdgDataHome;   // $XDG_DATA_HOME, empty when unset
    std::string xdgStateHome;  // $XDG_STATE_HOME, empty when unset

    // The request of this process: HOME and the XDG variables from its environment; a relative
    // --content folder is taken from the working folder.
    static PlacementRequest fromEnvironment(std::filesystem::path programFolder,
                                            std::optional<std::filesystem::path> contentOption);
};

enum class ContentSource {
    ApplicationFolder,  // beside the program, as built or unpacked
    InstalledShare,     // <prefix>/share/quarnell beside <prefix>/bin
    Option,             // named with --content
    Missing,            // none found: the program folder, where start-up reports what is missing
};

// Where content is read and where the program writes. A writable content folder keeps everything
// (report store, log, instance lock) as the application folder always has; a read-only one, and
// the installed share folder always, is never written: the report store goes to the user's data
// folder and the log and lock to the state folder.
struct ContentPlacement {
    ContentSource source = ContentSource::Missing;
    std::filesystem::path content;
    std::filesystem::path data;   // the report store "Database/Report" lies below it
    std::filesystem::path state;  // the start-up log and the instance lock

    bool writesIntoContent() const { return data == content; }

    // Creates the data and state folders outside the content folder; a failure shows later, when
    // the log or a report cannot be written.
    void makeWritableFolders() const;

    static ContentPlacement choose(const PlacementRequest& request, const FolderProbe& probe);

    // The installed share folder seen from the program's folder: <prefix>/share/quarnell.
    static std::filesystem::path installedShareFor(const std::filesystem::path& programFolder);
};

}  // namespace quarnell
