#include "content/StretchCodec.h"

#include <algorithm>

namespace quarnell {

namespace {

constexpr int kFirst = 59;  // ';'

// The character that carries the low six bits of a byte.
char lowBitsCharacter(unsigned value) { return static_cast<char>((value & 63) + kFirst); }

// The top-bit pair of the data character at place 0, 1 or 2 of a group. Floor division (an
// arithmetic shift) keeps a bit character below ';' well defined.
int highBits(int bits, size_t place) { return (bits >> (2 * (2 - place))) & 3; }

// The byte a data character stands for, or ' ' when none can be formed.
char decodedCharacter(unsigned char data, int high) {
    const int low = data - kFirst;
    const int value = low | (high * 64);
    return low < 0 || value > 255 ? ' ' : static_cast<char>(value);
}

}  // namespace

std::string stretchText(std::string_view bytes) {
    const size_t length = bytes.size();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string out(length + (length + 2) / 3, '\0');
    char* next = out.data();
    // Whole groups of three bytes are done without carrying state from byte to byte.
    const size_t wholeLength = length / 3 * 3;
    for (size_t i = 0; i < wholeLength; i += 3, next += 4) {
        const unsigned first = in[i];
        const unsigned second = in[i + 1];
        const unsigned third = in[i + 2];
        next[0] = lowBitsCharacter(first);
        next[1] = lowBitsCharacter(second);
        next[2] = lowBitsCharacter(third);
        // The first byte of a group carries weight 16, the second 4, the third 1.
        next[3] = static_cast<char>(kFirst + ((first >> 6) << 4 | (second >> 6) << 2 | third >> 6));
    }
    if (wholeLength < length) {
        int topBits = 0;
        for (size_t i = wholeLength; i < length; ++i) {
            *next++ = lowBitsCharacter(in[i]);
            topBits += (in[i] >> 6) << (2 * (2 - (i - wholeLength)));
        }
        *next = static_cast<char>(kFirst + topBits);
    }
    return out;
}

std::string shrinkText(std::string_view stretched) {
    if (stretched.empty()) return {};
    const size_t length = stretched.size();
    const auto* in = reinterpret_cast<const unsigned char*>(stretched.data());
    const size_t outLength = length - ((length - 1) / 4 + 1);
    std::string out(outLength, ' ');
    // Whole groups: three data characters followed by their bit character.
    const size_t wholeGroups = std::min(outLength / 3, length / 4);
    for (size_t group = 0; group < wholeGroups; ++group) {
        const unsigned char* data = in + group * 4;
        const int bits = data[3] - kFirst;
        for (size_t place = 0; place < 3; ++place) {
            out[group * 3 + place] = decodedCharacter(data[place], highBits(bits, place));
        }
    }
    // A short last group holds one or two data characters; its bit character is the last one.
    for (size_t o = wholeGroups * 3; o < outLength; ++o) {
        const size_t group = o / 3;
        const size_t place = o % 3;
        const int bits = in[std::min(group * 4 + 3, length - 1)] - kFirst;
        out[o] = decodedCharacter(in[group * 4 + place], highBits(bits, place));
    }
    return out;
}

}  // namespace quarnell
