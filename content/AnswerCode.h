#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

class AnswerBank;

// The key of the answer bank: each byte b of a correct answer is stored as the number c with
// b = c^exponent mod modulus. Both are positive and below 2^22.
struct AnswerKey {
    uint32_t exponent = 0;
    uint32_t modulus = 0;
};

// c^exponent mod modulus, computed exactly by square and multiply.
uint32_t modularPower(uint32_t base, uint32_t exponent, uint32_t modulus);

// The plain answer of one encoded piece ("123+4567+"), or nothing when the text is not a run of
// decimal numbers each followed by "+", or a number decodes to no byte.
std::optional<std::string> decodeAnswer(std::string_view encoded, const AnswerKey& key);

// Every answer of an entry: the pieces between "~" decoded one by one; nothing when one fails.
std::optional<std::vector<std::string>> decodeAnswers(std::string_view entry, const AnswerKey& key);

// Whether every entry of the bank decodes with the key. With a wrong key every correct answer
// would silently score as wrong, so the full exams are refused instead.
bool decodesWithKey(const AnswerBank& bank, const AnswerKey& key);

// The encoded form of one answer, using the authoring exponent that inverts key.exponent.
std::string encodeAnswer(std::string_view plain, uint32_t encodingExponent, uint32_t modulus);

}  // namespace quarnell
