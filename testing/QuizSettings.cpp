/*
 * Reads the quiz bank's item topics once into two lists. The first holds every item's topic in
 * order and is used for counting; the second holds the distinct topics with "All" appended, for
 * the dialog. The file also checks the typed seconds per question and the time box's keystrokes
 * against the same two-character limit.
 */
#include "testing/QuizSettings.h"

#include <algorithm>

#include "testing/QuestionFactory.h"
#include "util/MarkNumbers.h"
#include "testing/DigitEntry.h"

namespace quarnell {

namespace {

constexpr size_t kTimeDigits = 2;

}  // namespace

QuizSettings::QuizSettings(const pugi::xml_document& quizBank) {
    for (const pugi::xml_node item :
         quizBank.child("QuizQuestionBank").child("Main").children("item")) {
        std::string topic = item.attribute("topic").value();
        if (std::find(objectives_.begin(), objectives_.end(), topic) == objectives_.end()) {
            objectives_.push_back(topic);
        }
        itemTopics_.push_back(std::move(topic));
    }
    // An item topic spelled exactly "All" is listed as well, but questionCount counts every item
    // for that text.
    objectives_.emplace_back(kAll);
}

int QuizSettings::questionCount(std::string_view objective) const {
    // "All" is compared before trimming. So " All " is trimmed and then counts only the items
    // whose topic is "All".
    if (objective == kAll) return static_cast<int>(itemTopics_.size());
    const std::string_view chosen = trimSpaces(objective);
    return static_cast<int>(std::count(itemTopics_.begin(), itemTopics_.end(), chosen));
}

std::optional<int16_t> QuizSettings::secondsPerQuestion(std::string_view typed) {
    const std::string_view text = trimSpaces(typed);
    const std::optional<int16_t> seconds = wholeInt16(text);
    // The length check comes after parsing. "099" parses as 99 but is refused because it has three
    // characters.
    if (!seconds || *seconds <= 0 || text.size() > kTimeDigits) return std::nullopt;
    return seconds;
}

bool QuizSettings::acceptsTimeKey(std::string_view boxText, char key) {
    return acceptsDigitKey(boxText, key, kTimeDigits);
}

}  // namespace quarnell
