#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace quarnell {

// The marks of one objective (topic) of a result.
struct ObjectiveTotal {
    std::string name;
    int16_t totalMarks = 0;
    int16_t myMarks = 0;

    bool operator==(const ObjectiveTotal&) const = default;
};

// The marks of a result document per objective, in first-seen order: the case-study
// sub-answers first, then the answers. Objectives whose names differ only in letter case are
// one objective, named as first seen; an answer's topic is also matched without the blanks
// around it. Marks are read as 16-bit numbers (halves to even); a mark that is not a number
// counts 0, and sums stop at the 16-bit limit.
std::vector<ObjectiveTotal> collectObjectiveTotals(const pugi::xml_document& result);

}  // namespace quarnell
