/*
 * Loads the four content files with the least work possible: each is read whole into one buffer
 * with POSIX calls, XOR-unscrambled or un-stretched in that buffer, and parsed in place by
 * pugixml, so the document points into the buffer. load() reads System and Product with the
 * content word first, because Product's ENCRYPTION node supplies the key for the question bank;
 * the answer bank needs no key.
 */
#include "BareContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnell::bench {

namespace fs = std::filesystem;

namespace {

// Every stretched character carries a 6-bit value offset by this.
constexpr unsigned char kFirst = 59;  // ';', the lowest character of the stretch encoding

BareContent::Parsed readWhole(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    // On an open or fstat failure the descriptor is closed if it was opened, and the call throws.
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot read " + path.string());
    }
    BareContent::Parsed parsed;
    parsed.size = static_cast<size_t>(status.st_size);
    parsed.bytes.reset(new char[parsed.size]);
    size_t done = 0;
    while (done < parsed.size) {
        const ssize_t got = ::read(fd, parsed.bytes.get() + done, parsed.size - done);
        // An error or an early end of file stops the loop, and the size check below then throws.
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    if (done != parsed.size) throw std::runtime_error("cannot read " + path.string());
    return parsed;
}

void unscramble(BareContent::Parsed& parsed, std::string_view key) {
    char* bytes = parsed.bytes.get();
    size_t keyIndex = 0;
    for (size_t i = 0; i < parsed.size; ++i) {
        bytes[i] ^= key[keyIndex];
        // The key repeats: with a 3-byte key, byte 3 uses key[0] again. An empty key would index
        // past the end, which is why scrambledFile refuses one.
        if (++keyIndex == key.size()) keyIndex = 0;
    }
}

// Groups of three data characters and one character of their top bits; a short last group has
// its bit character at the very end.
void unstretch(BareContent::Parsed& parsed) {
    const auto* in = reinterpret_cast<const unsigned char*>(parsed.bytes.get());
    const size_t length = parsed.size;
    // Every group of up to four input characters yields one output character fewer than it holds.
    // Length 10 makes three groups (4, 4, 2) and 10 − 3 = 7 output bytes.
    const size_t outLength = length == 0 ? 0 : length - ((length - 1) / 4 + 1);
    std::unique_ptr<char[]> out(new char[outLength]);
    for (size_t o = 0, group = 0; o < outLength; ++group) {
        const size_t base = group * 4;
        // A short last group takes its bit character from the very end: with length 10, group 2
        // has base 8 and reads in[min(11, 9)] = in[9].
        const unsigned bits = in[std::min(base + 3, length - 1)] - kFirst;
        for (unsigned place = 0; place < 3 && o < outLength; ++place, ++o) {
            // Place 0 takes bits 5–4 of the bit character, place 1 bits 3–2 and place 2 bits 1–0,
            // as the top two bits of each data byte.
            const unsigned high = (bits >> (2 * (2 - place))) & 3;
            out[o] = static_cast<char>((in[base + place] - kFirst) | (high << 6));
        }
    }
    parsed.bytes = std::move(out);
    parsed.size = outLength;
}

void parse(BareContent::Parsed& parsed, const fs::path& path) {
    if (!parsed.document.load_buffer_inplace(parsed.bytes.get(), parsed.size, pugi::parse_default,
                                             pugi::encoding_utf8)) {
        throw std::runtime_error("cannot parse " + path.string());
    }
}

BareContent::Parsed scrambledFile(const fs::path& path, std::string_view key) {
    if (key.empty()) throw std::runtime_error("no pass word for " + path.string());
    BareContent::Parsed parsed = readWhole(path);
    unscramble(parsed, key);
    parse(parsed, path);
    return parsed;
}

}  // namespace

std::unique_ptr<BareContent> BareContent::load(const fs::path& appFolder,
                                               std::string_view contentWord) {
    const fs::path database = appFolder / "Database";
    auto content = std::make_unique<BareContent>();
    content->system = scrambledFile(database / "System.qdt", contentWord);
    content->product = scrambledFile(database / "Product.qdt", contentWord);
    // Takes the first ENCRYPTION node anywhere in Product. If there is none, the text is empty and
    // scrambledFile throws for the question bank.
    const pugi::xml_node encryption = content->product.document.find_node(
        [](pugi::xml_node node) { return std::string_view(node.name()) == "ENCRYPTION"; });
    content->questionBank = scrambledFile(database / "QuestionBank.qdt", encryption.text().get());
    content->answerBank = readWhole(database / "quar");
    unstretch(content->answerBank);
    parse(content->answerBank, database / "quar");
    return content;
}

}  // namespace quarnell::bench
