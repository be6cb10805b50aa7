#pragma once

#include <filesystem>
#include <string_view>

namespace quarnell {

// The application folder: the program's content, pictures, help and log lie below it.
// Content paths are written with "\" or "/" and with varying letter case ("Database" and
// "database", "ProductImages" and "productimages"); resolve() finds the file that exists.
class AppFolder {
public:
    explicit AppFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The existing file or folder the relative path names, matching each part without regard to
    // letter case. A part that matches nothing is kept as written (so the result can be created).
    std::filesystem::path resolve(std::string_view relativePath) const;

private:
    std::filesystem::path root_;
};

}  // namespace quarnell
