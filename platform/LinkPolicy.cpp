/*
 * Sorts link targets into web or mail addresses, files inside the allowed folders, and refused
 * targets. judge trims the target and reads its scheme with schemeOf, and it accepts the three
 * address schemes at once. File URLs are decoded to a path and plain paths are taken as they are;
 * both are checked by isInsideFileFolders against the folders canonicalized in the constructor.
 * Every other case ends as Refused.
 */
#include "platform/LinkPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "util/AppFolder.h"
#include "util/TextTrim.h"

namespace quarnell {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> kAddressSchemes = {"http", "https", "mailto"};
constexpr std::array<std::string_view, 4> kFileFolders = {"Database", "Help", "Images", "images"};

// The scheme of "scheme:rest" in lower case; none for a plain path.
std::optional<std::string> schemeOf(std::string_view target) {
    const size_t colon = target.find(':');
    // A leading colon, as in ":x", gives no scheme, so the target is judged as a plain path.
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string scheme;
    for (const char c : target.substr(0, colon)) {
        const auto byte = static_cast<unsigned char>(c);
        // Only letters, digits, "+", "-" and "." may form a scheme; any other character makes the
        // text before the colon no scheme.
        if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.') return std::nullopt;
        scheme += static_cast<char>(std::tolower(byte));
    }
    // The scheme must begin with a letter, so "1http:x" has none.
    if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return std::nullopt;
    return scheme;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // -1 marks a character that is not a hex digit.
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "file:///a%20b" -> "/a b"; a host other than the local one is no file of ours.
std::optional<std::string> filePathOfUrl(std::string_view url) {
    // The text after "file:".
    std::string_view rest = url.substr(url.find(':') + 1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    // The query and fragment are cut before decoding, so an encoded "%3F" stays part of the file
    // name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string path;
    for (size_t k = 0; k < rest.size(); ++k) {
        // A "%" without two hex digits after it is kept literally.
        if (rest[k] == '%' && k + 2 < rest.size() && hexValue(rest[k + 1]) >= 0 &&
            hexValue(rest[k + 2]) >= 0) {
            // For example, "%20" gives 2 * 16 + 0 = 32, a blank.
            path += static_cast<char>(hexValue(rest[k + 1]) * 16 + hexValue(rest[k + 2]));
            k += 2;
        } else {
            path += rest[k];
        }
    }
    return path;
}

// Symbolic links and ".." are resolved first, so neither leads out of a folder.
fs::path canonicalOf(const fs::path& path) {
    std::error_code ignored;
    // weakly_canonical resolves the leading part of the path that exists and normalizes the rest
    // lexically; errors are not reported.
    return fs::weakly_canonical(path, ignored);
}

bool liesWithin(const fs::path& file, const fs::path& folder) {
    const auto [folderEnd, fileAt] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end() && fileAt != file.end();
}

}  // namespace

LinkPolicy::LinkPolicy(std::vector<fs::path> fileFolders) {
    // The folders are canonicalized once, in the same form as each file judged later.
    for (const fs::path& folder : fileFolders) fileFolders_.push_back(canonicalOf(folder));
}

LinkPolicy LinkPolicy::forApplication(const AppFolder& folder) {
    std::vector<fs::path> folders;
    // Both "Images" and "images" are listed because paths are compared case-sensitively.
    for (const std::string_view name : kFileFolders) folders.push_back(folder.resolve(name));
    return LinkPolicy(std::move(folders));
}

LinkPolicy::Verdict LinkPolicy::judge(std::string_view target) const {
    const std::string_view trimmed = trimBlanks(target);
    const std::optional<std::string> scheme = schemeOf(trimmed);
    if (!scheme) {
        return !trimmed.empty() && isInsideFileFolders(fs::path(std::string(trimmed)))
                   ? Verdict::File
                   : Verdict::Refused;
    }
    // The scheme is already lower case, so "HTTPS:" counts as an address.
    if (std::find(kAddressSchemes.begin(), kAddressSchemes.end(), *scheme) !=
        kAddressSchemes.end()) {
        return Verdict::Address;
    }
    if (*scheme == "file") {
        const std::optional<std::string> path = filePathOfUrl(trimmed);
        if (path && isInsideFileFolders(fs::path(*path))) return Verdict::File;
    }
    return Verdict::Refused;
}

std::string LinkPolicy::refusedMessage(std::string_view target) {
    // The target is shown on its own line, untrimmed.
    return "This link is not opened: only web and mail addresses and the program's own pages and "
           "pictures can be opened from here.\n" +
           std::string(target);
}

bool LinkPolicy::isInsideFileFolders(const fs::path& file) const {
    if (file.is_relative()) return false;  // relative to what the desktop happens to use
    // The file is canonicalized here, after the relative check, so ".." or a symbolic link cannot
    // pass a prefix test.
    const fs::path canonical = canonicalOf(file);
    return std::any_of(fileFolders_.begin(), fileFolders_.end(),
                       [&](const fs::path& folder) { return liesWithin(canonical, folder); });
}

}  // namespace quarnell
