#include "content/ResultKind.h"

#include "util/MarkNumbers.h"
#include "util/TextTrim.h"

namespace quarnell {

namespace {

constexpr std::string_view kStudied = "yes";

}  // namespace

std::string ResultKind::attributesText() const {
    std::string text;
    if (studied) text += " Studied=\"" + std::string(kStudied) + "\"";
    if (minutes) text += " Minutes=\"" + std::to_string(*minutes) + "\"";
    return text;
}

ResultKind ResultKind::of(pugi::xml_node testResponse) {
    ResultKind kind;
    kind.studied = testResponse.attribute("Studied").value() == kStudied;
    kind.minutes = wholeInt16(testResponse.attribute("Minutes").value());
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
