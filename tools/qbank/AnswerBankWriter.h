#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/qbank/ItemKinds.h"

namespace quarnell::qbank {

// The authoring exponent of the answer bank. It pairs with ContentSettings' default answer key
// {65537, 3979961}: (c^939377)^65537 mod 3979961 gives back every byte c, so the program decodes
// what this tool writes. A publisher who changes the key in quarnell.ini needs its own exponent.
inline constexpr uint32_t kAnswerEncodingExponent = 939377;

// The correct answers the full exams take from the answer bank, without the spaces around them:
// every `varequal` of a multiple-choice or fill-in-the-blank item; only the first one of a
// single-choice item, which decodes its entry as one answer.
std::vector<std::string> bankedAnswers(pugi::xml_node item, Kind kind);

// One `ANS` text: each answer encoded with the default answer key's modulus, joined by "~".
std::string encodedEntry(const std::vector<std::string>& answers);

struct AnswerEntry {
    std::string ident;
    std::string encoded;
};

// One entry for each item of the full exams (first occurrence of each ident) whose kind scores
// from the answer bank, in document order.
std::vector<AnswerEntry> answerEntries(const pugi::xml_document& bank);

// The answer bank document: one `ANS ident="…"` per entry under the root `ANSWERS`.
std::string answerBankXml(const std::vector<AnswerEntry>& entries);

}  // namespace quarnell::qbank
