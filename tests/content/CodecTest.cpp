/*
 * Tests three encodings of the content: the key-repeating byte scrambler with its progress reports
 * and file helpers, the stretch text encoding that turns three bytes into four characters, and the
 * answer code that raises numbers to a power modulo a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "content/AnswerCode.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

// Every byte value from 0 to 255 once, in ascending order.
std::string allBytes() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
    return bytes;
}

TEST(Scrambler, TransformIsItsOwnInverseAndRepeatsTheKey) {
    const std::string plain = allBytes() + "<?xml version=\"1.0\"?><a>é</a>";
    std::string bytes = plain;
    clsCryptAPI crypt;
    crypt.EncryptByte(bytes, "abcdefgh");
    // Each byte is XORed with the key byte at its position modulo the key length, so byte 8 meets
    // the first key character again and byte 9 the second.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0 ^ 'a');
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 8 ^ 'a');
    EXPECT_EQ(static_cast<unsigned char>(bytes[9]), 9 ^ 'b');
    // Applying the same transform again restores the bytes.
    crypt.DecryptByte(bytes, "");  // the key set before stays in force
    EXPECT_EQ(bytes, plain);
}

TEST(Scrambler, ReportsEachPercentOnceThenHundred) {
    clsCryptAPI crypt;
    std::vector<int> reported;
    crypt.Progress = [&](int32_t percent) { reported.push_back(percent); };
    std::string bytes(1000, 'x');
    crypt.EncryptByte(bytes, "pilotnet");
    // 1000 bytes give exactly 101 reports, each percent from 0 to 100 once and in order.
    ASSERT_EQ(reported.size(), 101u);
    for (int percent = 0; percent <= 100; ++percent) EXPECT_EQ(reported[percent], percent);
}

TEST(Scrambler, ProgressEndsAtHundredForTinyInputs) {
    for (size_t size : {1u, 2u, 3u, 7u, 150u}) {
        clsCryptAPI crypt;
        std::vector<int> reported;
        crypt.Progress = [&](int32_t percent) { reported.push_back(percent); };
        std::string bytes(size, 'x');
        // Inputs shorter than 100 bytes cannot report every percent, so only the final 100 and the
        // order are checked.
        crypt.EncryptByte(bytes, "k");
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), 100) << size;
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end())) << size;
    }
}

TEST(Scrambler, WithoutAnyKeyFailsCleanly) {
    clsCryptAPI crypt;
    std::string bytes = "abc";
    // An empty key, with no key set before, is refused with a ContentError.
    EXPECT_THROW(crypt.EncryptByte(bytes, ""), ContentError);
}

TEST(Scrambler, DecryptFileReadsScrambledFileAndRemovesStalePlainCopy) {
    test::TempAppFolder app;
    app.writeScrambled("Database/System.qdt", "<SYSTEM_INFO/>", "pilotnet");
    app.writePlain("Database/System.xml", "stale plain copy");
    clsCryptAPI crypt;
    const std::string text =
        crypt.DecryptFile(app.path("Database/System.qdt"), app.path("Database/System.xml"),
                          "pilotnet");
    EXPECT_EQ(text, "<SYSTEM_INFO/>");
    // The plain copy at the given path is removed, so no decrypted file stays next to the
    // scrambled one.
    EXPECT_FALSE(app.exists("Database/System.xml"));
}

TEST(Scrambler, MissingOrEmptySourceIsAContentError) {
    test::TempAppFolder app;
    clsCryptAPI crypt;
    try {
        crypt.DecryptFile(app.path("Database/none.qdt"), app.path("Database/none.xml"), "k");
        FAIL() << "expected an error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.number(), clsCryptAPI::kSourceMissingError);
        EXPECT_EQ(error.text(),
                  "Error in Skipjack EncryptFile procedure (Source file does not exist).");
    }
    app.writePlain("Database/empty.qdt", "");
    EXPECT_THROW(
        crypt.DecryptFile(app.path("Database/empty.qdt"), app.path("Database/e.xml"), "k"),
        ContentError);
}

TEST(Scrambler, EncryptFileWritesTheScrambledCopy) {
    test::TempAppFolder app;
    app.writePlain("plain.xml", "<a>text</a>");
    // The existing output is longer than the new text; the decrypt below returns only the new
    // text, so the file is written over in full.
    app.writePlain("out.qdt", "old content that is longer than the new one");
    clsCryptAPI crypt;
    crypt.EncryptFile(app.path("plain.xml"), app.path("out.qdt"), "pilotnet");
    EXPECT_EQ(crypt.DecryptFile(app.path("out.qdt"), app.path("none"), "pilotnet"),
              "<a>text</a>");
}

TEST(Stretch, WorkedExample) { EXPECT_EQ(stretchText("abc"), "\\]^P"); }

TEST(Stretch, LengthsFollowTheFourForThreeRule) {
    // Each full group of three bytes becomes four characters and a trailing single byte two, so
    // four bytes give six; six characters shrink back to four bytes.
    EXPECT_EQ(stretchText("abcd").size(), 6u);
    EXPECT_EQ(shrinkText("abcdef").size(), 4u);
    EXPECT_EQ(shrinkText(""), "");
}

TEST(Stretch, RoundTripsEveryLengthAndByte) {
    const std::string bytes = allBytes();
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 256u}) {
        const std::string input = bytes.substr(256 - length);
        const std::string stretched = stretchText(input);
        for (const char c : stretched) {
            // Every stretched character lies between ';' and 'z'.
            EXPECT_GE(c, ';');
            EXPECT_LE(c, 'z');
        }
        EXPECT_EQ(shrinkText(stretched), input) << length;
    }
}

TEST(Stretch, BadCharactersLeaveBlanksAndDecodingGoesOn) {
    std::string stretched = stretchText("abcdef");
    stretched[1] = '\x01';  // below ';': cannot be formed
    const std::string shrunk = shrinkText(stretched);
    // Only the damaged position turns into a blank; the bytes around it still decode.
    EXPECT_EQ(shrunk, "a cdef");
}

TEST(AnswerCode, DecodesWhatTheAuthoringToolEncodes) {
    // The key's second value is the modulus; the authoring side encodes with its own exponent
    // against the same modulus.
    const AnswerKey key{65537, 3979961};
    const uint32_t encodingExponent = 939377;
    for (const std::string& plain : {std::string("A"), std::string("ip route 0.0.0.0"),
                                    std::string("é~ü"), allBytes()}) {
        const std::string encoded = encodeAnswer(plain, encodingExponent, key.modulus);
        EXPECT_EQ(decodeAnswer(encoded, key), plain);
    }
}

TEST(AnswerCode, SplitsSeveralAnswersOnTilde) {
    const AnswerKey key{65537, 3979961};
    const std::string entry =
        encodeAnswer("A", 939377, key.modulus) + "~" + encodeAnswer("C", 939377, key.modulus);
    // Several answers in one entry are joined with a tilde and decoded one by one.
    EXPECT_EQ(decodeAnswers(entry, key), (std::vector<std::string>{"A", "C"}));
}

TEST(AnswerCode, RejectsTextThatIsNotARunOfNumbers) {
    const AnswerKey key{65537, 3979961};
    // An encoded answer is a run of decimal numbers, each ended by a plus sign. A missing plus,
    // stray signs or characters, or a negative or oversized number make the whole answer
    // unreadable, while empty text decodes to empty.
    for (const char* bad : {"12", "12+x+", "+", "12++", "-5+", "1 2+", "99999999999+"})
        EXPECT_FALSE(decodeAnswer(bad, key).has_value()) << bad;
    EXPECT_EQ(decodeAnswer("", key), "");
}

TEST(AnswerCode, PowerIsExactNearTheModulusLimit) {
    // modulus - 1 is congruent to -1, so its 1000th power is 1; the loop gets that value by
    // repeated 64-bit multiplication, and modularPower must match it without overflowing near
    // 2^22.
    const uint32_t modulus = (1u << 22) - 3;
    uint64_t expected = 1;
    for (int i = 0; i < 1000; ++i) expected = expected * (modulus - 1) % modulus;
    EXPECT_EQ(modularPower(modulus - 1, 1000, modulus), expected);
}

}  // namespace
}  // namespace quarnell
