#pragma once

#include <pugixml.hpp>
#include <random>

namespace quarnell {

// One attempt's own order: a copy of the assessment with its items shuffled, and within them the
// options of the choice items, the selections of the text drag-and-drop items and the places of
// the diagram pieces in their palette. Scoring, the saved answers, the review and the answer
// bank go by idents, by the selections' texts and by the pieces' indexes in the item (which
// stay in order, each piece given a `palettePlace`), so an attempt in any order scores and
// saves alike. Each reordered item carries the order it is shown in (`kShownOrder`). Everything else of the assessment (outcome tests, feedback) is copied as it is.
// Returns the copy's assessment in `into`.
pugi::xml_node shuffledAssessment(pugi::xml_node assessment, pugi::xml_document& into,
                                  std::mt19937& random);

}  // namespace quarnell
