#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell::qbank {

// The seven item types that have a question class, compared exactly, letter case included.
enum class Kind {
    SingleChoice,
    MultipleChoice,
    FillInBlanks,
    HotSpot,
    TextDragDrop,
    DragDrop,
    Simulation
};

std::optional<Kind> kindOf(std::string_view type);

// Single choice, multiple choice and fill in the blanks score the full exams against the
// answer bank; the other kinds always score from the item.
bool takesAnswersFromBank(Kind kind);

// The whole text, spaces around it ignored, as a 16-bit whole number.
std::optional<int16_t> toInt16(std::string_view text);

// Whether every text is a 16-bit whole number.
bool allInt16(const std::vector<std::string_view>& texts);

// The n-th attribute (from 1) of the node, whatever its name: the simulation reads its maximum
// marks from the item's sixth.
pugi::xml_attribute nthAttribute(pugi::xml_node node, size_t n);

// The first target area (`resprocessing/respcondition`) of a diagram item with that title,
// which names the piece the area belongs to.
pugi::xml_node firstAreaTitled(pugi::xml_node item, std::string_view title);

// The idents of a choice item's options, as the options show them (their first attribute
// without a leading line feed), in document order.
std::vector<std::string> optionIdents(pugi::xml_node item);

// Whether the answer, without the spaces around it, is the ident of one of the item's options.
bool namesAnOption(pugi::xml_node item, std::string_view answer);

inline constexpr const char* kOptionsPath =
    "presentation/response_lid/render_choice/response_label";
inline constexpr const char* kVarequalPath = "resprocessing/respcondition/conditionvar/varequal";

}  // namespace quarnell::qbank
