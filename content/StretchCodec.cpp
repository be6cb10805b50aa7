#include "content/StretchCodec.h"

namespace quarnell {

namespace {
constexpr int kFirst = 59;  // ';'
}

std::string stretchText(std::string_view bytes) {
    const size_t length = bytes.size();
    std::string out;
    out.reserve(length + (length + 2) / 3);
    int topBits = 0;
    for (size_t i = 0; i < length; ++i) {
        const auto value = static_cast<unsigned char>(bytes[i]);
        out.push_back(static_cast<char>((value & 63) + kFirst));
        // The first byte of a group carries weight 16, the second 4, the third 1.
        topBits += (value >> 6) << (2 * (2 - i % 3));
        if (i % 3 == 2) {
            out.push_back(static_cast<char>(kFirst + topBits));
            topBits = 0;
        }
    }
    if (length % 3 != 0) out.push_back(static_cast<char>(kFirst + topBits));
    return out;
}

std::string shrinkText(std::string_view stretched) {
    if (stretched.empty()) return {};
    const size_t length = stretched.size();
    const size_t outLength = length - ((length - 1) / 4 + 1);
    std::string out(outLength, ' ');
    for (size_t o = 0; o < outLength; ++o) {
        const size_t group = o / 3;
        const size_t place = o % 3;
        const size_t dataIndex = group * 4 + place;
        const size_t bitIndex = std::min(group * 4 + 3, length - 1);
        const int data = static_cast<unsigned char>(stretched[dataIndex]) - kFirst;
        const int bits = static_cast<unsigned char>(stretched[bitIndex]) - kFirst;
        if (data < 0) continue;
        // Floor division keeps a bit character below ';' well defined.
        const int shifted = bits >> (2 * (2 - place));
        const int high = shifted & 3;
        const int value = data | (high * 64);
        if (value > 255) continue;
        out[o] = static_cast<char>(value);
    }
    return out;
}

}  // namespace quarnell
