/*
 * Converts the answer bank's numbers to bytes and back by modular exponentiation. Each byte is a
 * decimal number followed by "+", and the answers of one entry are separated by "~".
 * decodesWithKey tries every ANS child of the root element.
 */
#include "content/AnswerCode.h"

#include <algorithm>
#include <charconv>

#include "content/AnswerBank.h"
#include "util/TextTrim.h"

namespace quarnell {

uint32_t modularPower(uint32_t base, uint32_t exponent, uint32_t modulus) {
    // Starting from 1 % modulus gives 0 when modulus is 1, and 64-bit products of two values below
    // 2^32 stay exact. Example: base 3, exponent 5, modulus 7 runs result 3, then 12 % 7 = 5,
    // which is 243 mod 7.
    uint64_t result = 1 % modulus;
    uint64_t square = base % modulus;
    while (exponent > 0) {
        if (exponent & 1) result = result * square % modulus;
        square = square * square % modulus;
        exponent >>= 1;
    }
    return static_cast<uint32_t>(result);
}

std::optional<std::string> decodeAnswer(std::string_view encoded, const AnswerKey& key) {
    // A zero modulus is refused before any % by it could run.
    if (key.modulus == 0) return std::nullopt;
    std::string plain;
    while (!encoded.empty()) {
        const size_t plus = encoded.find('+');
        // "72+105+" decodes to two bytes, while a piece with no "+" (such as "72") or with an
        // empty number before "+" fails.
        if (plus == std::string_view::npos || plus == 0) return std::nullopt;
        uint32_t number = 0;
        const auto [end, error] = std::from_chars(encoded.data(), encoded.data() + plus, number);
        if (error != std::errc() || end != encoded.data() + plus) return std::nullopt;
        const uint32_t code = modularPower(number, key.exponent, key.modulus);
        // A decoded value above 255 cannot be a byte; with a wrong key, this is what rejects the
        // entry.
        if (code > 255) return std::nullopt;
        plain.push_back(static_cast<char>(code));
        encoded.remove_prefix(plus + 1);
    }
    return plain;
}

std::optional<std::vector<std::string>> decodeAnswers(std::string_view entry,
                                                      const AnswerKey& key) {
    std::vector<std::string> answers;
    while (true) {
        const size_t tilde = entry.find('~');
        // substr(0, npos) takes the rest of the entry, so an entry without "~" is one answer. An
        // empty piece, as after a trailing "~", decodes to an empty answer.
        auto answer = decodeAnswer(entry.substr(0, tilde), key);
        if (!answer) return std::nullopt;
        answers.push_back(std::move(*answer));
        if (tilde == std::string_view::npos) return answers;
        entry.remove_prefix(tilde + 1);
    }
}

bool decodesWithKey(const AnswerBank& bank, const AnswerKey& key) {
    // Only direct ANS children of the root element are checked, whereas indexEntries finds ANS
    // elements at any depth.
    const auto entries = bank.document().document_element().children("ANS");
    return std::all_of(entries.begin(), entries.end(), [&key](pugi::xml_node entry) {
        return decodeAnswers(trimBlanks(entry.text().get()), key).has_value();
    });
}

std::string encodeAnswer(std::string_view plain, uint32_t encodingExponent, uint32_t modulus) {
    std::string encoded;
    for (const char c : plain) {
        // The cast through unsigned char keeps bytes above 127 as 128 to 255 rather than negative
        // values.
        encoded += std::to_string(modularPower(static_cast<unsigned char>(c), encodingExponent,
                                               modulus));
        encoded += '+';
    }
    return encoded;
}

}  // namespace quarnell
