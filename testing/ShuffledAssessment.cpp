/*
 * Copies the assessment into a reset document and reorders the copy with the caller's generator.
 * The items are shuffled first, then the parts inside each item through arrangeItem. One Arrange
 * function does all of it and leaves lists of zero or one node as they are.
 */
#include "testing/ShuffledAssessment.h"

#include <algorithm>
#include <vector>

#include "testing/ItemOrder.h"

namespace quarnell {

pugi::xml_node shuffledAssessment(pugi::xml_node assessment, pugi::xml_document& into,
                                  std::mt19937& random) {
    into.reset();
    const pugi::xml_node copy = into.append_copy(assessment);
    const Arrange shuffle = [&random](std::vector<pugi::xml_node>& nodes) {
        if (nodes.size() > 1) std::shuffle(nodes.begin(), nodes.end(), random);
    };
    arrangeChildren(copy, "item", shuffle);
    for (const pugi::xml_node item : copy.children("item")) arrangeItem(item, shuffle);
    return copy;
}

}  // namespace quarnell
