#include "util/NodeXml.h"

#include <sstream>

namespace quarnell {

std::string xmlTextOf(pugi::xml_node node) {
    std::ostringstream xml;
    node.print(xml, "", pugi::format_raw);
    return xml.str();
}

// The walk goes down and back up through parent links instead of recursing, so content nested
// many thousands deep cannot exhaust the stack.
std::string nodeText(pugi::xml_node node) {
    const auto isCharacterData = [](pugi::xml_node n) {
        return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
    };
    if (isCharacterData(node)) return node.value();
    std::string text;
    for (pugi::xml_node current = node.first_child(); current;) {
        if (isCharacterData(current)) text += current.value();
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        current = current == node ? pugi::xml_node() : current.next_sibling();
    }
    return text;
}

}  // namespace quarnell
