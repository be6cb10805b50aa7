#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

// Puts the nodes it is given in an order of its own; it neither adds nor drops any.
using Arrange = std::function<void(std::vector<pugi::xml_node>&)>;

// Hands the parent's children of that name to arrange and puts them in the order it leaves; the
// other children stay where they are.
void arrangeChildren(pugi::xml_node parent, const char* name, const Arrange& arrange);

// The parts of an item that an attempt may show in an order of its own are the options of a
// choice, the selections of a text drag-and-drop and the pieces in a diagram's palette (the
// pieces themselves stay where they are, as their saved answer counts them by position; each is
// given its `palettePlace`).

// The attribute a reordered item carries with the order it is shown in, so a kept run can lay
// it out again as it was.
inline constexpr const char* kShownOrder = "shownOrder";

// Hands each of those groups of the item to arrange in the order shown, always in the same
// sequence, and lays the group out in the order arrange leaves it. The item then carries its new
// order in `kShownOrder`.
void arrangeItem(pugi::xml_node item, const Arrange& arrange);

// The order the item is shown in: each group's idents in shown order, apart by a space, the
// groups apart by "|"; "" for an item without such groups.
std::string shownOrderOf(pugi::xml_node item);

// Lays the item out in an order taken from shownOrderOf. An order that no longer fits the item
// (a group or an ident gone or added) leaves the item as it is and gives false.
bool showInOrder(pugi::xml_node item, std::string_view order);

}  // namespace quarnell
