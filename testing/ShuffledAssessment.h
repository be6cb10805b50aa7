#pragma once

#include <pugixml.hpp>
#include <random>

namespace quarnell {

// One attempt's own order: a copy of the assessment with its items shuffled, and within them the
// options of the choice items and the selections of the text drag-and-drop items. Scoring, the
// saved answers, the review and the answer bank go by idents and by the selections' texts, so
// an attempt in any order scores and saves alike. The pieces of a diagram drag-and-drop keep
// their order: its saved answer counts them by position. Everything else of the assessment
// (outcome tests, feedback) is copied as it is. Returns the copy's assessment in `into`.
pugi::xml_node shuffledAssessment(pugi::xml_node assessment, pugi::xml_document& into,
                                  std::mt19937& random);

}  // namespace quarnell
