/*
 * Reads "quarnell.ini" line by line as name=value pairs over the default settings. It writes
 * settings back in the same form under a [Content] header.
 */
#include "content/ContentSettings.h"

#include <charconv>
#include <sstream>
#include <string_view>

#include "util/TextFile.h"
#include "util/TextTrim.h"

namespace quarnell {

namespace {

// Leaves target unchanged unless the whole text is a number from 1 to 2^22 - 1, so "0", "5x" or
// 4194304 keep the earlier value.
void readNumber(std::string_view text, uint32_t& target) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value > 0 && value < (1u << 22))
        target = value;
}

}  // namespace

ContentSettings ContentSettings::load(const AppFolder& folder) {
    ContentSettings settings;
    std::istringstream lines(readTextFile(folder.resolve(kFileName)));
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        // Lines without "=", such as "[Content]", are skipped; section headers are never checked.
        // A later line with the same name overrides an earlier one.
        if (equals == std::string::npos) continue;
        const auto name = trimBlanks(std::string_view(line).substr(0, equals));
        const auto value = trimBlanks(std::string_view(line).substr(equals + 1));
        // An empty Word value keeps the previous word rather than clearing it.
        if (name == "Word" && !value.empty()) settings.contentWord = value;
        if (name == "AnswerExponent") readNumber(value, settings.answerKey.exponent);
        if (name == "AnswerModulus") readNumber(value, settings.answerKey.modulus);
    }
    return settings;
}

std::string ContentSettings::toIniText() const {
    return "[Content]\nWord=" + contentWord +
           "\nAnswerExponent=" + std::to_string(answerKey.exponent) +
           "\nAnswerModulus=" + std::to_string(answerKey.modulus) + "\n";
}

}  // namespace quarnell
