/*
 * Checks one item against what its kind's question class reads. A table per kind lists paths that
 * must select something, where an attribute path also needs a value. After those, each kind gets
 * its own shape checks: option idents and answers, the hot-spot rectangle, or the drag-and-drop
 * and simulation checks in their own files. Fill-in-the-blanks items have only their table.
 */
#include "tools/qbank/ItemChecks.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "testing/QuestionFactory.h"
#include "tools/qbank/DragItemChecks.h"
#include "tools/qbank/SimulationChecks.h"

namespace quarnell::qbank {

namespace {

// A path below the item that must select something; an attribute must also have a value.
struct Requirement {
    const char* path;
    const char* purpose;
};

// The paths are XPath below the item; "presentation//mattext" in the fill table accepts question
// text at any depth under `presentation`.
constexpr Requirement kChoiceNeeds[] = {
    {"presentation/material/mattext", "the question text"},
    {kOptionsPath, "the options"},
    {kVarequalPath, "the correct answer"},
};
constexpr Requirement kFillNeeds[] = {
    {"presentation//mattext", "the question text"},
    {kVarequalPath, "the accepted answers"},
};
constexpr Requirement kHotSpotNeeds[] = {
    {"presentation/response_xy/material/mattext", "the question text"},
    {"presentation/response_xy/render_hotspot/material/matimage/@uri", "the picture"},
    {"presentation/response_xy/render_hotspot/response_label", "the answer rectangle"},
};
constexpr Requirement kTextDragNeeds[] = {
    {"presentation/material/mattext", "the question text"},
    {"presentation/response_lid/render_left_choice/flow_mat", "the statements"},
    {"presentation/response_lid/render_right_choice/flow_mat", "the selections"},
    {"resprocessing/respcondition/conditionvar/@uri", "the answer picture"},
    {kVarequalPath, "the answers of the boxes"},
};
constexpr Requirement kDragNeeds[] = {
    {"presentation/material/mattext", "the question text"},
    {"presentation/response_xy/render_hotspot/material/matimage/@uri", "the diagram"},
    {"presentation/response_xy/render_hotspot/response_label", "the pieces"},
    {"resprocessing/respcondition/conditionvar/varinside", "the target areas"},
};
constexpr Requirement kSimulationNeeds[] = {
    {"presentation", "the scenario"},
    {"presentation/Explanation/@image", "the answer picture"},
    {"presentation/SupportedCommands/Track/Step", "the command track"},
};

std::span<const Requirement> requirementsOf(Kind kind) {
    switch (kind) {
        case Kind::SingleChoice:
        case Kind::MultipleChoice:
            return kChoiceNeeds;
        case Kind::FillInBlanks:
            return kFillNeeds;
        case Kind::HotSpot:
            return kHotSpotNeeds;
        case Kind::TextDragDrop:
            return kTextDragNeeds;
        case Kind::DragDrop:
            return kDragNeeds;
        case Kind::Simulation:
            return kSimulationNeeds;
    }
    // This is reached only for a Kind value outside the enumerators, and it yields no
    // requirements.
    return {};
}

void checkRequirement(const BankItem& item, const Requirement& need, LintProblems& problems) {
    const pugi::xpath_node found = item.node.select_node(need.path);
    const std::string purpose = std::string(" (") + need.purpose + ")";
    if (!found) {
        problems.error(item.place, need.path, "missing" + purpose);
    } else if (found.attribute() && std::string_view(found.attribute().value()).empty()) {
        problems.error(item.place, need.path, "empty" + purpose);
    }
}

// Each piece of the text, split at every separator.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The find starts at the current start each round. On the last piece `end` is npos, and
    // `substr` clamps the length to what remains.
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For example, "1,2,,4" gives "1", "2", "" and "4"; an empty text gives one empty piece,
        // which later fails toInt16.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

void checkOptions(const BankItem& item, LintProblems& problems) {
    size_t k = 0;
    for (const pugi::xpath_node option : item.node.select_nodes(kOptionsPath)) {
        const std::string element = numberedElement(kOptionsPath, ++k);
        // The ident is the option's first attribute whatever its name, the same rule optionIdents
        // uses.
        if (std::string_view(option.node().first_attribute().value()).empty()) {
            problems.error(item.place, element, "has no ident (its first attribute)");
        }
        if (!option.node().select_node("material/mattext")) {
            problems.error(item.place, element + "/material/mattext", "missing (the option text)");
        }
    }
    // Each answer is matched, spaces around it ignored, against the option idents, so one naming a
    // missing option is reported.
    for (const std::string& answer : varequalTexts(item.node)) {
        if (!namesAnOption(item.node, answer)) {
            problems.error(item.place, kVarequalPath,
                           inQuotes(answer) + " names no option of the item");
        }
    }
}

// Four whole numbers separated by commas: left, top, width and height in picture pixels.
void checkAnswerRectangle(const BankItem& item, LintProblems& problems) {
    const char* path = "presentation/response_xy/render_hotspot/response_label";
    const pugi::xml_node label = item.node.select_node(path).node();
    // A missing label is already reported by the table, so no second error is given here.
    if (!label) return;
    const std::string text = nodeText(label);
    const auto pieces = splitAt(text, ',');
    // For example, "10,20,30" has three pieces and is reported, and "10,20,30,x" fails the number
    // test.
    if (pieces.size() != 4 || !allInt16(pieces)) {
        problems.error(item.place, path, inQuotes(text) + " is not X,Y,width,height in pixels");
    }
}

}  // namespace

void checkItemStructure(const BankItem& item, Kind kind, LintProblems& problems) {
    // The table checks run first, so the shape checks below can rely on any reported absence
    // already being listed.
    for (const Requirement& need : requirementsOf(kind)) checkRequirement(item, need, problems);
    switch (kind) {
        case Kind::SingleChoice:
        case Kind::MultipleChoice:
            checkOptions(item, problems);
            break;
        case Kind::FillInBlanks:
            break;
        case Kind::HotSpot:
            checkAnswerRectangle(item, problems);
            break;
        case Kind::TextDragDrop:
            checkTextDragDrop(item, problems);
            break;
        case Kind::DragDrop:
            checkDragDrop(item, problems);
            break;
        case Kind::Simulation:
            checkSimulation(item, problems);
            break;
    }
}

}  // namespace quarnell::qbank
