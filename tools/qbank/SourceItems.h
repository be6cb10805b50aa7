#pragma once

#include <pugixml.hpp>
#include <string>

#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// One item as an author wrote it in "bank/items/<topic>.xml": a compact <choice> or <fill>, or a
// full <item> as the program reads it (without topic, with exams).
struct SourceItem {
    pugi::xml_node node;
    std::string examtopic;
    std::string ident;
    std::string exams;
    // How problems name it: "items/1.6.xml choice 11001".
    std::string place;
};

// Writes the program's form of the item as the last child of parent: option idents A, B, C...
// in the order written, "Single Choice" for one key and "Multiple Choice" for more (the stem then
// ends "(Choose two.)"), one mark for a choice or fill-in item, `topic` the domain and
// `examtopic` the item's exam topic. Attributes keep their order after ident, type and topic,
// because a simulation reads its marks from the sixth. False, with the faults reported, when
// the item cannot be made.
bool appendProgramItem(const SourceItem& source, const std::string& domain, pugi::xml_node parent,
                       LintProblems& problems);

}  // namespace quarnell::qbank
