#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "questions/QuestionMode.h"
#include "util/NodeXml.h"
#include "util/TextTrim.h"

namespace quarnell {

struct AppState;

// What several question kinds read from an item alike.

// The `item` element of an item's XML, parsed into doc; empty when the text is not well-formed
// or holds no `item`.
pugi::xml_node loadItem(pugi::xml_document& doc, std::string_view xmlQuestion);

std::string_view withoutLeadingLineFeed(std::string_view text);

// A text as an option or answer label shows it: no leading line feed, every tab as five spaces.
std::string labelText(std::string_view text);

// The `setvar` actions that count towards the maximum marks.
enum class MarkedActions { AddOnly, AddAndSet };

// The sum of the item's `resprocessing/respcondition/setvar` marks whose action counts. A mark
// that is not a 16-bit number, or that would carry the sum beyond 16 bits, ends the summing; the
// sum reached so far stays.
int16_t sumItemMarks(pugi::xml_node item, MarkedActions counted);

// The texts of the `varequal` elements of the item's first `resprocessing`, in document order.
std::vector<std::string> varequalTexts(pugi::xml_node item);

// The item's answer-bank entry decoded as one answer; nothing when the bank has no entry for
// the identifier or the entry does not decode.
std::optional<std::string> bankAnswer(const AppState& app, std::string_view ident);

// Scoring against the correct answers of the item's `varequal` elements, in order: each is its
// own text when answers come from the items, otherwise each answer of the answer bank's entry
// (a bank written with one answer per entry reads as before). Whether one of them matches;
// nothing when the item has no `varequal`.
std::optional<bool> matchesCorrectAnswer(const AppState& app, AnswerSource answers,
                                         std::string_view ident,
                                         const std::vector<std::string>& itemAnswers,
                                         const std::function<bool(std::string_view)>& matches);

// The "~"-separated answers of the item's answer-bank entry, each decoded on its own (nothing
// for a piece that does not decode); empty when the bank has no entry for the identifier.
std::vector<std::optional<std::string>> bankAnswers(const AppState& app, std::string_view ident);

}  // namespace quarnell
