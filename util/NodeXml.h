#pragma once

#include <pugixml.hpp>
#include <string>

namespace quarnell {

// The XML text of a node as the reports keep it: no indentation, no line breaks.
std::string xmlTextOf(pugi::xml_node node);

// All character data below the node, in document order.
std::string nodeText(pugi::xml_node node);

}  // namespace quarnell
