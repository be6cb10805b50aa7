#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

class AppFolder;

// Which links of pages, notes, help and content the program follows. Web and mail addresses go
// to the desktop; files only when they lie inside the application folder's page and picture
// folders, so a page cannot make the desktop run a program or show any file of the account.
class LinkPolicy {
  public:
    enum class Verdict {
        Address,  // http, https or mailto
        File,     // a file inside one of the allowed folders
        Refused,
    };

    explicit LinkPolicy(std::vector<std::filesystem::path> fileFolders);
    // The pages (Database, Help) and pictures (Images) of the application folder.
    static LinkPolicy forApplication(const AppFolder& folder);

    // A target is an address with its scheme, a file URL, or a file path.
    Verdict judge(std::string_view target) const;

    static std::string refusedMessage(std::string_view target);

  private:
    bool isInsideFileFolders(const std::filesystem::path& file) const;

    std::vector<std::filesystem::path> fileFolders_;
};

}  // namespace quarnell
