/*
 * Table tests for the XML text helpers unescapeXml, replaceAll and withoutXmlForbiddenCharacters;
 * each case pairs an input with the exact expected output.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "util/XmlText.h"

namespace quarnell {
namespace {

struct UnescapeCase {
    std::string_view text;
    std::string_view unescaped;
};

// Only lower-case &amp;, &lt; and &gt; are unescaped, with &amp; first. So &amp;lt; becomes &lt;
// and then <, while &amp;amp; loses only one level. Upper-case or mixed-case forms and &quot; stay
// as they are, and bare < and & pass through unchanged.
constexpr UnescapeCase kUnescapeCases[] = {
    {"&amp;lt;", "<"},
    {"&amp;gt;", ">"},
    {"&lt;b&gt;bold&lt;/b&gt;", "<b>bold</b>"},
    {"R1 &amp; R2", "R1 & R2"},
    {"&amp;amp;", "&amp;"},  // one level per call
    {"&AMP; &Lt; &quot;", "&AMP; &Lt; &quot;"},
    {"a < b && c > d", "a < b && c > d"},
    {"", ""},
};

TEST(XmlText, UnescapesAmpersandFirstThenAngleBrackets) {
    for (const UnescapeCase& c : kUnescapeCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(unescapeXml(std::string(c.text)), c.unescaped);
    }
}

TEST(XmlText, ReplaceAllDoesNotScanWhatItPutIn) {
    // The inserted text is not searched again, so replacing a with aa ends. An empty pattern
    // leaves the text unchanged.
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("Test Test", "Test", "Exam"), "Exam Exam");
}

TEST(XmlText, TypedTextLosesOnlyWhatXmlCannotHold) {
    using namespace std::string_literals;
    // NUL and other control characters below space are dropped, except tab, newline and carriage
    // return. The two byte sequences in the xyz case are removed whole, and a sequence cut short
    // at the end of the text is kept as it is.
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"a\0b"s, "ab"},
        {"\x01\x08\x0B\x0C\x1F\x7F"s, "\x7F"},  // DEL is allowed
        {"tab\tline\ncr\r", "tab\tline\ncr\r"},
        {"caf\xC3\xA9 \xEF\xBF\xBD", "caf\xC3\xA9 \xEF\xBF\xBD"},  // U+FFFD stays
        {"x\xEF\xBF\xBEy\xEF\xBF\xBFz", "xyz"},
        {"ends in \xEF\xBF", "ends in \xEF\xBF"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutXmlForbiddenCharacters(c.typed), c.kept);
    }
}

}  // namespace
}  // namespace quarnell
