/*
 * Reads a picture's width and height from the first 24 bytes of the file, without decoding the
 * image. GIF stores the sizes as 16-bit little-endian values at bytes 6 and 8. PNG stores them as
 * 32-bit big-endian values at bytes 16 and 20.
 */
#include "tools/qbank/PictureSize.h"

#include <fstream>
#include <string>

namespace quarnell::qbank {

namespace {

int littleEndian16(const std::string& bytes, size_t at) {
    // For example, bytes 0x40 then 0x01 give 320.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

int bigEndian32(const std::string& bytes, size_t at) {
    int value = 0;
    for (size_t k = 0; k < 4; ++k) value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

}  // namespace

std::optional<PictureSize> pictureSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header(24, '\0');
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    // A missing or short file reads fewer bytes. Shrinking the header to the count read makes the
    // length checks below reject it.
    header.resize(static_cast<size_t>(file.gcount()));
    if (header.size() >= 10 && header.starts_with("GIF8")) {
        return PictureSize{littleEndian16(header, 6), littleEndian16(header, 8)};
    }
    if (header.size() >= 24 && header.starts_with("\x89PNG")) {
        return PictureSize{bigEndian32(header, 16), bigEndian32(header, 20)};
    }
    return std::nullopt;
}

}  // namespace quarnell::qbank
