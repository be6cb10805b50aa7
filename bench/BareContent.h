#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string_view>

namespace quarnell::bench {

// The floor of loading the content: the same files read whole, un-scrambled with one XOR pass
// or un-stretched with one decoding pass, and parsed in place by pugixml, with nothing else.
struct BareContent {
    // A parsed file; the document points into the bytes, so both live together.
    struct Parsed {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
        pugi::xml_document document;
    };

    Parsed system;
    Parsed product;
    Parsed questionBank;
    Parsed answerBank;

    // The question bank is un-scrambled with the Product file's ENCRYPTION, as at start-up.
    // Throws std::runtime_error when a file cannot be read or does not parse.
    static std::unique_ptr<BareContent> load(const std::filesystem::path& appFolder,
                                             std::string_view contentWord);
};

}  // namespace quarnell::bench
