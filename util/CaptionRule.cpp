/*
 * Chains two exact-case replacements, so "Latest Test" becomes "Laexam Exam" as a control caption.
 */
#include "util/CaptionRule.h"

#include "util/XmlText.h"

namespace quarnell {

std::string windowCaptionWording(std::string_view caption) {
    return replaceAll(replaceAll(std::string(caption), "Test", "Exam"), "QUAR", "Quar");
}

std::string controlCaptionWording(std::string_view caption) {
    return replaceAll(replaceAll(std::string(caption), "Test", "Exam"), "test", "exam");
}

}  // namespace quarnell
