#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarnell::bench {

// Networking prose for synthetic content, already escaped for XML text. The same seed always
// gives the same text, so a generated folder can be made again byte for byte.
class FillerText {
  public:
    // Sentences picked by the seed until the text holds at least minLength characters.
    static std::string sentences(uint32_t seed, size_t minLength);

    // One entry of a fixed list, chosen by the seed.
    static std::string_view topic(uint32_t seed);
    static std::string_view level(uint32_t seed);
    static std::string_view command(uint32_t seed);
    static std::string_view word(uint32_t seed);
};

}  // namespace quarnell::bench
