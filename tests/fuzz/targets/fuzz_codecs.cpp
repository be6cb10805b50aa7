// The bytes through the content codecs: the stretch codec both ways, the answer-bank decoding,
// and the scrambler with a pass word taken from the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "content/ContentSettings.h"
#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "content/AnswerCode.h"

namespace {

using namespace quarnell;

// The authoring exponent that pairs with the default answer key.
constexpr uint32_t kEncodingExponent = 939377;
constexpr size_t kMaxPassWord = 8;

void checkStretchCodec(std::string_view bytes) {
    shrinkText(bytes);
    const std::string stretched = stretchText(bytes);
    for (const char c : stretched) {
        if (c < ';' || c > 'z') std::abort();
    }
    if (shrinkText(stretched) != bytes) std::abort();
}

void checkAnswerCode(std::string_view bytes) {
    const AnswerKey key = ContentSettings{}.answerKey;
    decodeAnswer(bytes, key);
    decodeAnswers(bytes, key);
    if (decodeAnswer(encodeAnswer(bytes, kEncodingExponent, key.modulus), key) != bytes) {
        std::abort();
    }
    // Keys from a publisher's settings: positive and below 2^22.
    if (bytes.size() >= 6) {
        const auto number = [&bytes](size_t at) {
            return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 16 |
                    static_cast<unsigned char>(bytes[at + 1]) << 8 |
                    static_cast<unsigned char>(bytes[at + 2])) %
                       ((1u << 22) - 1) +
                   1;
        };
        decodeAnswers(bytes.substr(6), AnswerKey{number(0), number(3)});
    }
}

void checkScrambler(std::string_view bytes) {
    const std::string_view passWord = bytes.substr(0, kMaxPassWord);
    if (passWord.empty()) return;
    clsCryptAPI crypt;
    int32_t lastPercent = -1;
    crypt.Progress = [&lastPercent](int32_t percent) {
        if (percent < lastPercent || percent > 100) std::abort();
        lastPercent = percent;
    };
    std::string scrambled(bytes);
    crypt.EncryptByte(scrambled, passWord);
    if (lastPercent != 100) std::abort();
    lastPercent = -1;
    crypt.DecryptByte(scrambled, "");  // the pass word set before stays in force
    if (lastPercent != 100 || scrambled != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    checkStretchCodec(bytes);
    checkAnswerCode(bytes);
    checkScrambler(bytes);
    return 0;
}
