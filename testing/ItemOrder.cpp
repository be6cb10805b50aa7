/*
 * Lays out the reorderable groups of an assessment item, and records or restores that order as
 * text. Every walk goes through forEachGroup, which visits the kGroups entries in table order, so
 * arrangeItem, shownOrderOf and showInOrder always meet the groups in the same sequence. Choice
 * options and text selections are moved within the document, while palette pieces stay put and
 * only get renumbered through their palette place attribute. showInOrder splits a saved order,
 * checks every group against it, and only then rearranges.
 */
#include "testing/ItemOrder.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <ranges>

#include "questions/clsDragAndDrop.h"

namespace quarnell {

namespace {

using Nodes = std::vector<pugi::xml_node>;

// With Moves, the members themselves are reordered among their siblings; with PalettePlaces, the
// members stay where they are and a place attribute carries the shown order.
enum class Layout { Moves, PalettePlaces };

struct Group {
    const char* parents;
    const char* member;
    Layout layout;
};

constexpr Group kGroups[] = {
    {"presentation/response_lid/render_choice", "response_label", Layout::Moves},
    {"presentation/response_lid/render_right_choice", "flow_mat", Layout::Moves},
    {"presentation/response_xy/render_hotspot", "response_label", Layout::PalettePlaces},
};

void forEachGroup(pugi::xml_node item,
                  const std::function<void(pugi::xml_node, const Group&)>& visit) {
    for (const Group& group : kGroups) {
        for (const pugi::xpath_node parent : item.select_nodes(group.parents)) {
            visit(parent.node(), group);
        }
    }
}

Nodes childrenNamed(pugi::xml_node parent, const char* name) {
    Nodes children;
    for (const pugi::xml_node child : parent.children(name)) children.push_back(child);
    return children;
}

// A palette shows its pieces by their places; pieces never given one, in the item's order.
Nodes shownMembers(pugi::xml_node parent, const Group& group) {
    Nodes members = childrenNamed(parent, group.member);
    if (group.layout == Layout::PalettePlaces) {
        std::stable_sort(members.begin(), members.end(), [](pugi::xml_node a, pugi::xml_node b) {
            // A piece without a place attribute sorts as UINT_MAX, so it comes after every placed
            // piece, and stable_sort keeps such pieces in item order.
            return a.attribute(clsDragAndDrop::kPalettePlace).as_uint(UINT_MAX) <
                   b.attribute(clsDragAndDrop::kPalettePlace).as_uint(UINT_MAX);
        });
    }
    return members;
}

// An option or a piece has an ident of its own; a selection, that of its text.
std::string_view identOf(pugi::xml_node member) {
    // The member itself comes first in descendant-or-self order; when no ident exists anywhere,
    // the result is empty.
    return member.select_node("descendant-or-self::*[@ident]/@ident").attribute().value();
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, separator)) {
        // "A  B" splits into A, "" and B, so a doubled separator yields an empty part.
        parts.emplace_back(part.begin(), part.end());
    }
    return parts;
}

// The members in the order of the kept idents; nothing when the idents are not theirs.
std::optional<Nodes> inKeptOrder(const Nodes& members, const std::vector<std::string_view>& idents) {
    if (idents.size() != members.size()) return std::nullopt;
    Nodes ordered;
    std::vector<bool> taken(members.size(), false);
    for (const std::string_view ident : idents) {
        // Each ident takes the first member not yet taken that has that ident, so repeated idents
        // match members one by one; members A B C with kept C A B give C A B.
        size_t k = 0;
        while (k < members.size() && (taken[k] || identOf(members[k]) != ident)) ++k;
        if (k == members.size()) return std::nullopt;
        taken[k] = true;
        ordered.push_back(members[k]);
    }
    return ordered;
}

void givePalettePlaces(Nodes& pieces) {
    for (size_t place = 0; place < pieces.size(); ++place) {
        pieces[place].remove_attribute(clsDragAndDrop::kPalettePlace);
        // Places run from 0 in shown order, and the old attribute is removed first so each piece
        // ends up with exactly one.
        pieces[place].append_attribute(clsDragAndDrop::kPalettePlace) = place;
    }
}

}  // namespace

void arrangeChildren(pugi::xml_node parent, const char* name, const Arrange& arrange) {
    Nodes children = childrenNamed(parent, name);
    // These are the positions before arrange. Copy k is inserted before the original in place k,
    // so once the originals are removed, copy k holds place k and other children stay put.
    const Nodes places = children;
    arrange(children);
    // An unchanged order leaves the document untouched.
    if (children == places) return;
    // A copy of each child in the place it takes, then the originals go.
    for (size_t k = 0; k < places.size(); ++k) parent.insert_copy_before(children[k], places[k]);
    for (const pugi::xml_node original : places) parent.remove_child(original);
}

void arrangeItem(pugi::xml_node item, const Arrange& arrange) {
    forEachGroup(item, [&arrange](pugi::xml_node parent, const Group& group) {
        if (group.layout == Layout::Moves) {
            arrangeChildren(parent, group.member, arrange);
            return;
        }
        Nodes pieces = shownMembers(parent, group);
        arrange(pieces);
        // The pieces arrive in shown order, so after arrange each piece's index becomes its new
        // place.
        givePalettePlaces(pieces);
    });
    // The stale order is dropped before recomputing, and an item with no groups gets no attribute.
    item.remove_attribute(kShownOrder);
    const std::string order = shownOrderOf(item);
    if (!order.empty()) item.append_attribute(kShownOrder) = order.c_str();
}

std::string shownOrderOf(pugi::xml_node item) {
    std::string order;
    bool firstGroup = true;
    forEachGroup(item, [&](pugi::xml_node parent, const Group& group) {
        if (!firstGroup) order += '|';
        firstGroup = false;
        bool firstMember = true;
        for (const pugi::xml_node member : shownMembers(parent, group)) {
            if (!firstMember) order += ' ';
            firstMember = false;
            order += identOf(member);
        }
    });
    return order;
}

bool showInOrder(pugi::xml_node item, std::string_view order) {
    std::vector<std::vector<std::string_view>> kept;
    for (const std::string_view group : splitAt(order, '|')) kept.push_back(splitAt(group, ' '));
    size_t group = 0;
    bool fits = true;
    // Every group is checked before anything changes, so a misfit leaves the item exactly as it
    // was.
    forEachGroup(item, [&](pugi::xml_node parent, const Group& kind) {
        fits = fits && group < kept.size() &&
               inKeptOrder(shownMembers(parent, kind), kept[group]).has_value();
        ++group;
    });
    // group counts the visited groups, so an item with fewer groups than the order is refused too.
    if (!fits || group != kept.size()) return false;
    group = 0;
    // kept[group++] lines up because arrangeItem visits groups in the same sequence as the check
    // pass, which already showed that every inKeptOrder here has a value.
    arrangeItem(item, [&](Nodes& members) { members = *inKeptOrder(members, kept[group++]); });
    return true;
}

}  // namespace quarnell
