/*
 * Classifies a question by the item type text it keeps, and decides which kinds score and keep
 * their answer when the runner moves away.
 */
#include "testing/QuestionKind.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace quarnell {

namespace {

// These are the same type texts as the factory's table; any other text maps to Unknown.
constexpr std::pair<std::string_view, QuestionKind> kKindOfType[] = {
    {"HOT SPOT", QuestionKind::HotSpot},
    {"Drag Drop", QuestionKind::DiagramDragDrop},
    {"Text Drag Drop", QuestionKind::TextDragDrop},
    {"CCNA Network", QuestionKind::Simulation},
    {"Single Choice", QuestionKind::SingleChoice},
    {"Multiple Choice", QuestionKind::MultipleChoice},
    {"Fill In Blanks", QuestionKind::FillInBlanks},
};

}  // namespace

QuestionKind kindOf(const clsQuestion& question) {
    const auto entry =
        std::find_if(std::begin(kKindOfType), std::end(kKindOfType),
                     [&](const auto& pair) { return pair.first == question.qqtype; });
    return entry == std::end(kKindOfType) ? QuestionKind::Unknown : entry->second;
}

void leaveQuestion(clsQuestion& question) {
    switch (kindOf(question)) {
        case QuestionKind::SingleChoice:
        case QuestionKind::MultipleChoice:
        case QuestionKind::FillInBlanks:
            // EraseForm is called only for the three form-based kinds; hot spot, both
            // drag-and-drops, simulation and unknown kinds fall through untouched.
            question.EraseForm();
            break;
        default:
            break;
    }
}

}  // namespace quarnell
