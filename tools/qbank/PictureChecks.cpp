/*
 * Lists the picture files an item loads, by the kind of the item, and reports those that are
 * missing from the question-image folder. `picturesOf` pairs each file name with the element path
 * that names it, for use in messages. `checkPictures` then resolves each name through the
 * AppFolder and reports every one that does not exist.
 */
#include "tools/qbank/PictureChecks.h"

#include <string_view>

#include "util/TextFile.h"
#include "util/XmlText.h"

namespace quarnell::qbank {

namespace {

constexpr const char* kExhibitPath = "presentation/render_exhibit/material/matimage/@uri";
constexpr const char* kRenderHotspotPicturePath =
    "presentation/response_xy/render_hotspot/material/matimage/@uri";
constexpr const char* kPiecesPath = "presentation/response_xy/render_hotspot/response_label";
constexpr const char* kTextDragAnswerPath = "resprocessing/respcondition/conditionvar/@uri";
constexpr const char* kSimulationAnswerPath = "presentation/Explanation/@image";

// When the path matches nothing, pugixml yields an empty attribute, whose value is the empty
// string. `checkPictures` skips that empty string.
std::string valueAt(pugi::xml_node item, const char* path) {
    return item.select_node(path).attribute().value();
}

// The picture that shows the solution of a hot spot or diagram: net.gif gives net1.gif.
std::string solutionPicture(const std::string& picture) { return replaceAll(picture, ".", "1."); }

void addQuestionAndSolution(pugi::xml_node item, std::vector<PictureUse>& uses) {
    // The answer picture is added even when the question picture is empty. Its derived name is
    // then checked like any other.
    const std::string picture = valueAt(item, kRenderHotspotPicturePath);
    uses.push_back({kRenderHotspotPicturePath, picture});
    uses.push_back(
        {std::string(kRenderHotspotPicturePath) + " (answer picture)", solutionPicture(picture)});
}

void addPieces(pugi::xml_node item, std::vector<PictureUse>& uses) {
    size_t k = 0;
    for (const pugi::xpath_node piece : item.select_nodes(kPiecesPath)) {
        // The numbering starts at 1, giving for example ".../response_label
        // 1/material/matimage/@uri". A piece without a picture contributes an empty name.
        uses.push_back({numberedElement(kPiecesPath, ++k) + "/material/matimage/@uri",
                        piece.node().select_node("material/matimage/@uri").attribute().value()});
    }
}

}  // namespace

std::vector<PictureUse> picturesOf(pugi::xml_node item, Kind kind) {
    std::vector<PictureUse> uses;
    switch (kind) {
        case Kind::SingleChoice:
        case Kind::MultipleChoice:
            uses.push_back({kExhibitPath, valueAt(item, kExhibitPath)});
            break;
        case Kind::FillInBlanks:
            // Fill-in-the-blank items load no pictures.
            break;
        case Kind::HotSpot:
            addQuestionAndSolution(item, uses);
            break;
        case Kind::TextDragDrop:
            uses.push_back({kTextDragAnswerPath, valueAt(item, kTextDragAnswerPath)});
            break;
        case Kind::DragDrop:
            addQuestionAndSolution(item, uses);
            addPieces(item, uses);
            break;
        case Kind::Simulation:
            uses.push_back({kSimulationAnswerPath, valueAt(item, kSimulationAnswerPath)});
            break;
    }
    return uses;
}

void checkPictures(const BankItem& item, Kind kind, const AppFolder& pictures,
                   LintProblems& problems) {
    for (const PictureUse& use : picturesOf(item.node, kind)) {
        // A name that is absent is no picture here; the structure checks report required ones.
        if (use.file.empty() || fileExists(pictures.resolve(use.file))) continue;
        problems.error(
            item.place, use.element,
            "picture " + inQuotes(use.file) + " not found in " + pictures.root().string());
    }
}

}  // namespace quarnell::qbank
