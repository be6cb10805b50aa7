#include "testing/ShuffledAssessment.h"

#include <algorithm>
#include <vector>

#include "questions/clsDragAndDrop.h"

namespace quarnell {

namespace {

// The children of that name trade places among themselves; the others stay where they are.
void shuffleChildren(pugi::xml_node parent, const char* name, std::mt19937& random) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : parent.children(name)) children.push_back(child);
    if (children.size() < 2) return;
    const std::vector<pugi::xml_node> places = children;
    std::shuffle(children.begin(), children.end(), random);
    // A copy of each child in the place it takes, then the originals go.
    for (size_t k = 0; k < places.size(); ++k) parent.insert_copy_before(children[k], places[k]);
    for (const pugi::xml_node original : places) parent.remove_child(original);
}

void shuffleSelect(pugi::xml_node item, const char* parentPath, const char* name,
                   std::mt19937& random) {
    for (const pugi::xpath_node parent : item.select_nodes(parentPath)) {
        shuffleChildren(parent.node(), name, random);
    }
}

// The pieces of a diagram stay in the item's order, as their saved answer counts them by
// position; each is given its place in the palette instead.
void givePalettePlaces(pugi::xml_node item, std::mt19937& random) {
    for (const pugi::xpath_node hotspot :
         item.select_nodes("presentation/response_xy/render_hotspot")) {
        std::vector<pugi::xml_node> pieces;
        for (const pugi::xml_node piece : hotspot.node().children("response_label")) {
            pieces.push_back(piece);
        }
        if (pieces.size() < 2) continue;
        std::shuffle(pieces.begin(), pieces.end(), random);
        for (size_t place = 0; place < pieces.size(); ++place) {
            pieces[place].remove_attribute(clsDragAndDrop::kPalettePlace);
            pieces[place].append_attribute(clsDragAndDrop::kPalettePlace) = place;
        }
    }
}

}  // namespace

pugi::xml_node shuffledAssessment(pugi::xml_node assessment, pugi::xml_document& into,
                                  std::mt19937& random) {
    into.reset();
    const pugi::xml_node copy = into.append_copy(assessment);
    shuffleChildren(copy, "item", random);
    for (const pugi::xml_node item : copy.children("item")) {
        shuffleSelect(item, "presentation/response_lid/render_choice", "response_label", random);
        shuffleSelect(item, "presentation/response_lid/render_right_choice", "flow_mat", random);
        givePalettePlaces(item, random);
    }
    return copy;
}

}  // namespace quarnell
