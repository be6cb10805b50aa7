/*
 * Checks the two rewordings of a caption, one for windows and one for controls, which turn "Test"
 * into "Exam" by different rules.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "util/CaptionRule.h"

namespace quarnell {
namespace {

struct CaptionCase {
    std::string_view caption;
    std::string_view asWindow;
    std::string_view asControl;
};

// The cases show that only the control rule changes a lowercase "test", even inside a word
// ("Latest", "Retest"), and that neither rule touches "TEST".
constexpr CaptionCase kCaptionCases[] = {
    {"Latest Tests", "Latest Exams", "Laexam Exams"},
    {"TEST", "TEST", "TEST"},
    {"Practice Test 1", "Practice Exam 1", "Practice Exam 1"},
    {"QUARNELL Test Center", "QuarNELL Exam Center", "QUARNELL Exam Center"},
    {"Retest the Testbed", "Retest the Exambed", "Reexam the Exambed"},
    {"Testest", "Examest", "Examest"},
    {"quar test", "quar test", "quar exam"},
    {"", "", ""},
};

TEST(CaptionRule, WindowAndControlCaptionsFollowTheirOwnRule) {
    for (const CaptionCase& c : kCaptionCases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(windowCaptionWording(c.caption), c.asWindow);
        EXPECT_EQ(controlCaptionWording(c.caption), c.asControl);
    }
}

}  // namespace
}  // namespace quarnell
