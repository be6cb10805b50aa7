#include "util/NodeXml.h"

#include <sstream>

namespace quarnell {

std::string xmlTextOf(pugi::xml_node node) {
    std::ostringstream xml;
    node.print(xml, "", pugi::format_raw);
    return xml.str();
}

}  // namespace quarnell
