/*
 * Maps item type text to a Kind and holds small shared readers used across the checks: a trimmed
 * 16-bit parse, attribute access by position, area lookup by title and option idents.
 */
#include "tools/qbank/ItemKinds.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "testing/QuestionFactory.h"

namespace quarnell::qbank {

namespace {

// Matching is exact, so "Drag Drop" never matches "Text Drag Drop" and letter case must agree.
constexpr std::pair<std::string_view, Kind> kTypes[] = {
    {"Single Choice", Kind::SingleChoice},  {"Multiple Choice", Kind::MultipleChoice},
    {"Fill In Blanks", Kind::FillInBlanks}, {"HOT SPOT", Kind::HotSpot},
    {"Text Drag Drop", Kind::TextDragDrop}, {"Drag Drop", Kind::DragDrop},
    {"CCNA Network", Kind::Simulation},
};

}  // namespace

std::optional<Kind> kindOf(std::string_view type) {
    const auto found = std::find_if(std::begin(kTypes), std::end(kTypes),
                                    [type](const auto& entry) { return entry.first == type; });
    if (found == std::end(kTypes)) return std::nullopt;
    return found->second;
}

bool takesAnswersFromBank(Kind kind) {
    return kind == Kind::SingleChoice || kind == Kind::MultipleChoice || kind == Kind::FillInBlanks;
}

std::optional<int16_t> toInt16(std::string_view text) {
    text = trimSpaces(text);
    int16_t value = 0;
    // `from_chars` takes no leading '+', and a value outside -32768 to 32767 sets
    // result_out_of_range, so both give nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must consume the whole trimmed text; "12a" stops early and is rejected.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool allInt16(const std::vector<std::string_view>& texts) {
    return std::all_of(texts.begin(), texts.end(), [](auto text) { return toInt16(text); });
}

pugi::xml_attribute nthAttribute(pugi::xml_node node, size_t n) {
    pugi::xml_attribute attribute = node.first_attribute();
    // A value of n at 0 or 1 gives the first attribute; n of 6 takes five steps, and fewer
    // attributes give a null attribute.
    for (size_t i = 1; i < n && attribute; ++i) attribute = attribute.next_attribute();
    return attribute;
}

pugi::xml_node firstAreaTitled(pugi::xml_node item, std::string_view title) {
    // Only the first `resprocessing` child is searched; no matching title gives a null node.
    for (const pugi::xml_node area : item.child("resprocessing").children("respcondition")) {
        if (title == area.attribute("title").value()) return area;
    }
    return {};
}

std::vector<std::string> optionIdents(pugi::xml_node item) {
    std::vector<std::string> idents;
    for (const pugi::xpath_node option : item.select_nodes(kOptionsPath)) {
        idents.emplace_back(withoutLeadingLineFeed(option.node().first_attribute().value()));
    }
    return idents;
}

bool namesAnOption(pugi::xml_node item, std::string_view answer) {
    const std::vector<std::string> idents = optionIdents(item);
    // The idents are read again on each call and compared with the trimmed answer.
    return std::find(idents.begin(), idents.end(), trimSpaces(answer)) != idents.end();
}

}  // namespace quarnell::qbank
