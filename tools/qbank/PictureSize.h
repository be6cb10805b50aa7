#pragma once

#include <filesystem>
#include <optional>

namespace quarnell::qbank {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size in pixels of a GIF or PNG picture, read from its header; nothing for a file that is
// missing or of another kind.
std::optional<PictureSize> pictureSize(const std::filesystem::path& path);

}  // namespace quarnell::qbank
