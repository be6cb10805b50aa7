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
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("Test Test", "Test", "Exam"), "Exam Exam");
}

}  // namespace
}  // namespace quarnell
