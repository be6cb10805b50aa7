/*
 * Checks how a result's kind is read back from a TestResponse element and written out as
 * attributes, and how exam type names map to their retake names and back. kindOf parses a fragment
 * and passes its TestResponse child to ResultKind::of, so every case goes through real XML.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "content/ResultKind.h"

namespace quarnell {
namespace {

ResultKind kindOf(const char* testResponse) {
    pugi::xml_document document;
    // A fragment that fails to parse fails the test, yet the empty document still reaches
    // ResultKind::of through a child lookup that finds nothing.
    EXPECT_TRUE(document.load_string(testResponse));
    return ResultKind::of(document.child("TestResponse"));
}

// Results saved before the marks existed read as plain exams.
TEST(ResultKindTest, MarksAreReadBackAndOlderResultsArePlain) {
    const ResultKind older =
        kindOf("<TestResponse Type=\"Practice Test 1\"><OverAll/></TestResponse>");
    EXPECT_FALSE(older.studied);
    EXPECT_FALSE(older.minutes);
    EXPECT_EQ(older.attributesText(), "");

    // Marks written by attributesText are appended to an open tag and parsed back, so the written
    // form must stay readable by of().
    const ResultKind written{true, 7};
    const std::string tag =
        "<TestResponse Type=\"Diagnostic Test\"" + written.attributesText() + "/>";
    const ResultKind read = kindOf(tag.c_str());
    EXPECT_TRUE(read.studied);
    EXPECT_EQ(read.minutes, 7);
    // Values other than the written marks, here "no" and "x", must not read as studied.
    EXPECT_FALSE(kindOf("<TestResponse Studied=\"no\" Minutes=\"x\"/>").studied);
}

TEST(ResultKindTest, RetakeTypesNameTheRetakenExamOnce) {
    struct Case {
        const char* type;
        const char* retake;
        const char* exam;
    };
    // The rows cover padding being trimmed and a type already named as a retake not gaining a
    // second prefix.
    for (const Case& row : {Case{"Practice Test 2", "Retake of Practice Test 2", "Practice Test 2"},
                            Case{" Quiz ", "Retake of Quiz", "Quiz"},
                            Case{"Retake of Trial Test", "Retake of Trial Test", "Trial Test"}}) {
        EXPECT_EQ(retakeTypeOf(row.type), row.retake) << row.type;
        EXPECT_EQ(examTypeOf(row.type), row.exam) << row.type;
    }
}

}  // namespace
}  // namespace quarnell
