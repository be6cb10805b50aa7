#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/clsCryptAPI.h"
#include "util/AppFolder.h"

namespace quarnell {

// A percentage with four decimals, held as ten-thousandths (70 % is 700000).
struct FixedPercent {
    int64_t tenThousandths = 0;
    double value() const { return static_cast<double>(tenThousandths) / 10000.0; }
    bool operator==(const FixedPercent&) const = default;

    // The value of a decimal number written with "." for decimals and surrounding blanks allowed
    // ("70", "66.5"), rounded to four decimals half to even; nothing for any other text.
    static std::optional<FixedPercent> fromText(std::string_view text);
};

// The clickable regions of a header picture: link k spans (left[k], left[k+1]), the last one
// (left[5], end), both edges excluded. Edges are in the picture's twips.
struct HeaderLinks {
    std::array<std::string, 5> url;
    std::array<float, 5> left{};
    float end = 0;

    // The index (0..4) of the link whose region holds x, or -1. Only where the link pointer shows
    // can a press open a link, so a header without an end opens nothing.
    int linkAt(float x) const;
    // Whether the link pointer shows at x: strictly between the first edge and the end.
    bool pointsAtLink(float x) const;
};

// The Product file: title, question-bank pass word, pass mark, testimonials and header links.
struct ProductDescriptor {
    std::string name;
    std::string encryption;  // strQBankKey
    FixedPercent passing;    // curPassingPercent
    std::string testimonial1;
    std::string testimonial2;
    HeaderLinks largeHeader;
    HeaderLinks smallHeader;

    // Loads "/Database/Product.qdt" with the content word. Throws ContentError: the scrambler's
    // error for a missing file, "qe7" when it does not parse, a fixed text naming the element
    // when NAME, ENCRYPTION, PASSING, TESTIMONIAL1 or TESTIMONIAL2 is missing, or when PASSING
    // is not a percentage from 0 to 100. Nothing is changed when it throws.
    void loadProduct(clsCryptAPI& crypt, const AppFolder& folder, std::string_view contentWord);

    static constexpr std::string_view kScrambledPath = "/Database/Product.qdt";
    static constexpr std::string_view kPlainPath = "/Database/Product.xml";
};

}  // namespace quarnell
