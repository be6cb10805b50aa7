#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "questions/ItemReading.h"
#include "questions/clsQuestion.h"

namespace quarnell {

struct AppState;

// Every question below is made in the given mode (where its correct answers come from, review).

// The question object of the item's kind, filled from the item (its saved answer cleared first).
// The `type` attribute is compared exactly, letter case included. Throws ContentError "qe5" with
// the suffix ":  & " and the type for a type that has no class here.
std::unique_ptr<clsQuestion> createQuestion(const AppState& app, pugi::xml_node item,
                                            QuestionMode mode);

// One question per `item` child of the assessment, in document order.
std::vector<std::unique_ptr<clsQuestion>> buildQuestionList(const AppState& app,
                                                            pugi::xml_node assessment,
                                                            QuestionMode mode);

// The question a saved answer of an exam of testType belongs to (the answer review); nullptr
// when the question bank holds no item with that identifier.
std::unique_ptr<clsQuestion> getQuestionObject(const AppState& app, std::string_view testType,
                                               int16_t id, QuestionMode mode);

// The quiz question with that identifier; nullptr when the quiz bank holds none. The type is
// not needed: quiz identifiers are unique in the whole quiz bank.
std::unique_ptr<clsQuestion> getQuizQuestionObject(const AppState& app, std::string_view type,
                                                   int16_t id, QuestionMode mode);

// The quiz questions of objective T_Type ("All": every objective), in file order. Throws
// ContentError (fixed text) for an item whose identifier is not a 16-bit whole number, or whose
// identifier finds no item (a number written with leading zeros).
std::vector<std::unique_ptr<clsQuestion>> setQuestions(const AppState& app, std::string_view T_Type,
                                                       QuestionMode mode);

}  // namespace quarnell
