/*
 * Writes a result's studied and minutes marks onto a `TestResponse` element, as attribute text or
 * as pugixml attributes, and reads them back with of. It also gets a result's exam and retake
 * types by trimming blanks and removing one "Retake of " prefix.
 */
#include "content/ResultKind.h"

#include "util/MarkNumbers.h"
#include "util/TextTrim.h"

namespace quarnell {

namespace {

constexpr const char* kStudiedAttribute = "Studied";
constexpr const char* kMinutesAttribute = "Minutes";
constexpr std::string_view kStudied = "yes";

}  // namespace

// No escaping is needed, since one value is a fixed word and the other is digits: a studied retake
// of 45 minutes gives ` Studied="yes" Minutes="45"`.
std::string ResultKind::attributesText() const {
    std::string text;
    if (studied)
        text += " " + std::string(kStudiedAttribute) + "=\"" + std::string(kStudied) + "\"";
    if (minutes)
        text += " " + std::string(kMinutesAttribute) + "=\"" + std::to_string(*minutes) + "\"";
    return text;
}

void ResultKind::appendTo(pugi::xml_node element) const {
    if (studied) element.append_attribute(kStudiedAttribute) = std::string(kStudied).c_str();
    if (minutes) element.append_attribute(kMinutesAttribute) = *minutes;
}

ResultKind ResultKind::of(pugi::xml_node testResponse) {
    ResultKind kind;
    // An absent attribute reads as "", so only an exact `yes` counts as studied.
    kind.studied = testResponse.attribute(kStudiedAttribute).value() == kStudied;
    kind.minutes = wholeInt16(testResponse.attribute(kMinutesAttribute).value());
    return kind;
}

std::string retakeTypeOf(std::string_view resultType) {
    return std::string(ResultKind::kRetakePrefix) + examTypeOf(resultType);
}

std::string examTypeOf(std::string_view resultType) {
    std::string_view type = trimBlanks(resultType);
    if (type.starts_with(ResultKind::kRetakePrefix)) {
        type = trimBlanks(type.substr(ResultKind::kRetakePrefix.size()));
    }
    return std::string(type);
}

}  // namespace quarnell
