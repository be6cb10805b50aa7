#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

// What the quiz settings dialog offers and accepts: the objectives of the quiz bank, how many
// questions each holds, and the seconds per question.
class QuizSettings {
  public:
    static constexpr std::string_view kAll = "All";
    static constexpr std::string_view kInvalidTime =
        "Please enter a valid time setting.\nValid value is between 1-99.";

    // Reads the items under the quiz bank's `QuizQuestionBank/Main`; the bank need not outlive
    // this object.
    explicit QuizSettings(const pugi::xml_document& quizBank);

    // The objectives in first-seen order, each once (letter case counts), then "All". The first
    // entry is preselected.
    const std::vector<std::string>& objectives() const { return objectives_; }
    // The number of quiz questions of the chosen objective (compared without the blanks around
    // the chosen text), or of all of them for "All".
    int questionCount(std::string_view objective) const;

    // The seconds per question typed: a whole number 1..99 of at most two characters.
    static std::optional<int16_t> secondsPerQuestion(std::string_view typed);
    // The time box takes digits up to two characters, and Backspace.
    static bool acceptsTimeKey(std::string_view boxText, char key);

  private:
    std::vector<std::string> itemTopics_;
    std::vector<std::string> objectives_;
};

}  // namespace quarnell
