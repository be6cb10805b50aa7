/*
 * Decrypts and parses the product file, reads its required elements, pass mark and header link
 * edges, and replaces the descriptor only when every step succeeds. FixedPercent holds percentages
 * in ten-thousandths, parsed from decimal text with half-to-even rounding past the fourth decimal.
 * HeaderLinks maps a horizontal position on a header to the link region it falls in.
 */
#include "content/ProductDescriptor.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <utility>

#include "content/ContentError.h"
#include "content/clsMain.h"
#include "util/TextFile.h"
#include "util/TextTrim.h"

namespace quarnell {

namespace {

// Ten-thousandths per whole percent, so 100% is 1,000,000.
constexpr int64_t kWholePercent = 10000;
// Far beyond any percentage, small enough that the fixed-point value cannot overflow.
constexpr int64_t kLargestWhole = 1'000'000'000;

bool allDigits(std::string_view text) {
    // An empty view counts as all digits, which lets fromText accept "5." and ".5".
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the digits cut off after the fourth decimal round the value up, half to even.
bool roundsUp(std::string_view cutDigits, int64_t value) {
    // Example: a cut "5" after value 725001 (odd) rounds up to 725002, after 725000 it stays, and
    // a cut "50001" rounds up either way.
    if (cutDigits.empty() || cutDigits.front() < '5') return false;
    if (cutDigits.front() > '5') return true;
    const bool moreThanHalf = cutDigits.find_first_not_of('0', 1) != std::string_view::npos;
    return moreThanHalf || value % 2 != 0;
}

// The first element of that name anywhere in the document, in document order.
pugi::xml_node firstElement(const pugi::xml_document& document, std::string_view name) {
    return document.find_node([name](pugi::xml_node node) {
        return node.type() == pugi::node_element && name == node.name();
    });
}

std::string requiredText(const pugi::xml_document& document, std::string_view name) {
    const pugi::xml_node element = firstElement(document, name);
    if (!element) {
        throw ContentError::fixed("The product file (Database\\Product.qdt) has no " +
                                  std::string(name) + " element.");
    }
    return element.text().get();
}

FixedPercent passingPercent(std::string_view text) {
    const auto percent = FixedPercent::fromText(text);
    // 100 * kWholePercent is exactly 100%. "100.00004" parses to 1,000,000 and is accepted, while
    // "100.0001" gives 1,000,001 and is refused.
    if (!percent || percent->tenThousandths > 100 * kWholePercent) {
        throw ContentError::fixed("The pass mark (PASSING) of the product file is \"" +
                                  std::string(text) +
                                  "\", not a percentage from 0 to 100 written with \".\" for "
                                  "decimals.");
    }
    return *percent;
}

// A header edge; an empty or malformed one is 0, so its region opens nothing.
float edge(std::string_view text) {
    text = trimBlanks(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with trailing characters such as "12px" gives 0, like empty text.
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

// Link k's first attribute is its left edge on the small header, the second on the large one,
// whatever the attributes are called.
void readHeaderLinks(const pugi::xml_document& document, ProductDescriptor& product) {
    // Reads LINK1, LINK2, ... up to the url array's size. A missing LINKk is a null pugixml node,
    // whose text and attributes are empty, so its url is empty and both of its edges are 0.
    for (size_t k = 0; k < product.largeHeader.url.size(); ++k) {
        const pugi::xml_node link = firstElement(document, "LINK" + std::to_string(k + 1));
        // Both headers get the same url for link k; only their edges differ.
        product.largeHeader.url[k] = product.smallHeader.url[k] = link.text().get();
        const pugi::xml_attribute smallEdge = link.first_attribute();
        product.smallHeader.left[k] = edge(smallEdge.value());
        product.largeHeader.left[k] = edge(smallEdge.next_attribute().value());
    }
    product.largeHeader.end = edge(firstElement(document, "end").text().get());
    product.smallHeader.end = edge(firstElement(document, "m_end").text().get());
}

}  // namespace

// Example: "72.50005" keeps the decimals "5000", giving 725000, and the cut "5" leaves this even
// value unchanged. "72.50015" gives 725001, and its cut "5" rounds it to 725002.
std::optional<FixedPercent> FixedPercent::fromText(std::string_view text) {
    text = trimBlanks(text);
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view decimals =
        dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // Empty text and a lone "." give nothing, while "5." and ".5" are accepted.
    if (whole.empty() && decimals.empty()) return std::nullopt;
    if (!allDigits(whole) || !allDigits(decimals)) return std::nullopt;

    int64_t units = 0;
    // std::min saturates a huge whole part at kLargestWhole, so the four decimal shifts that
    // follow stay well within 64 bits.
    for (const char digit : whole) units = std::min(units * 10 + (digit - '0'), kLargestWhole);
    int64_t value = units;
    for (size_t place = 0; place < 4; ++place) {
        value = value * 10 + (place < decimals.size() ? decimals[place] - '0' : 0);
    }
    if (decimals.size() > 4 && roundsUp(decimals.substr(4), value)) ++value;
    return FixedPercent{value};
}

int HeaderLinks::linkAt(float x) const {
    // Edges are exclusive. Region k runs from left[k] to the next left edge or to end, so an x
    // exactly on an edge returns -1.
    if (!pointsAtLink(x)) return -1;
    for (size_t k = 0; k < left.size(); ++k) {
        const float right = k + 1 < left.size() ? left[k + 1] : end;
        if (left[k] < x && x < right) return static_cast<int>(k);
    }
    return -1;
}

bool HeaderLinks::pointsAtLink(float x) const { return left[0] < x && x < end; }

void ProductDescriptor::loadProduct(clsCryptAPI& crypt, const AppFolder& folder,
                                    std::string_view contentWord) {
    std::string text;
    pugi::xml_document document;
    const bool parsed = loadContentDocument(
        document, text, decryptContentFile(crypt, folder, kScrambledPath, kPlainPath, contentWord));
    // The file at kPlainPath is deleted before the parse result is checked, so it is removed
    // whether or not parsing succeeded.
    deleteFileQuietly(folder.resolve(kPlainPath));
    if (!parsed) throw ContentError::coded("qe7");

    // Filled in a local and moved into *this only at the end, so a throw from requiredText or
    // passingPercent leaves the previous descriptor unchanged.
    ProductDescriptor product;
    product.name = requiredText(document, "NAME");
    product.encryption = requiredText(document, "ENCRYPTION");
    product.passing = passingPercent(requiredText(document, "PASSING"));
    product.testimonial1 = requiredText(document, "TESTIMONIAL1");
    product.testimonial2 = requiredText(document, "TESTIMONIAL2");
    readHeaderLinks(document, product);
    *this = std::move(product);
}

}  // namespace quarnell
