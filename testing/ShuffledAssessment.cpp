#include "testing/ShuffledAssessment.h"

#include <algorithm>
#include <vector>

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

}  // namespace

pugi::xml_node shuffledAssessment(pugi::xml_node assessment, pugi::xml_document& into,
                                  std::mt19937& random) {
    into.reset();
    const pugi::xml_node copy = into.append_copy(assessment);
    shuffleChildren(copy, "item", random);
    for (const pugi::xml_node item : copy.children("item")) {
        shuffleSelect(item, "presentation/response_lid/render_choice", "response_label", random);
        shuffleSelect(item, "presentation/response_lid/render_right_choice", "flow_mat", random);
    }
    return copy;
}

}  // namespace quarnell
