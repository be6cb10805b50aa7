#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace quarnell {

// What a result document records about the attempt beyond its exam's type, on its
// `TestResponse` element: a studied attempt (`Studied="yes"`), and for a retake of what an
// earlier result missed the minutes it was given (`Minutes`), from which its own retakes are
// proportioned. A retake's type is its exam's type after "Retake of ". Results without these
// marks, all those saved before they existed among them, are plain exams.
struct ResultKind {
    bool studied = false;
    std::optional<int16_t> minutes;

    // The attributes that follow `Type` in the opening tag, each after a blank; "" for a plain
    // exam, whose document stays as it always was.
    std::string attributesText() const;
    // The same attributes on an element of a document being built (an unfinished run's).
    void appendTo(pugi::xml_node element) const;
    // The marks of a stored or listed `TestResponse` element, or of an element appendTo wrote.
    static ResultKind of(pugi::xml_node testResponse);

    bool operator==(const ResultKind&) const = default;

    static constexpr std::string_view kRetakePrefix = "Retake of ";
};

// The exams whose results are read apart: the quiz's questions come from the quiz bank, the
// Trial exam numbers its questions on its own; both read their correct answers from the items.
inline constexpr std::string_view kQuizExamType = "Quiz";
inline constexpr std::string_view kTrialExamType = "Trial Test";

// The type of a retake of a result of this type: a retake of a retake is a retake of the same
// exam.
std::string retakeTypeOf(std::string_view resultType);
// The exam whose questions a result of this type holds: the type without its blanks and without
// "Retake of ".
std::string examTypeOf(std::string_view resultType);

}  // namespace quarnell
