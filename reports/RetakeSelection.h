#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

// Which questions of a result the candidate takes again.
enum class RetakeChoice {
    WrongAndUnanswered,  // every answer that did not score as correct
    Marked,              // the questions marked during the exam
};

// The questions of one result document that a retake asks again, in the order the result lists
// them, with what the retake is called and where its questions are found.
class RetakeSelection {
  public:
    // Nothing when the text does not parse as a result document.
    static std::optional<RetakeSelection> from(std::string_view resultText, RetakeChoice choice);

    // The `QID`s of the chosen answers.
    const std::vector<std::string>& questionIds() const { return questionIds_; }
    bool empty() const { return questionIds_.empty(); }
    // "Retake of Practice Test 2": the type the retake's result is saved under.
    const std::string& retakeType() const { return retakeType_; }
    // "Practice Test 2": the exam whose questions are retaken ("Quiz" for a quiz).
    const std::string& examType() const { return examType_; }
    // The minutes of a retake of a retake, as its result recorded them.
    std::optional<int16_t> recordedMinutes() const { return recordedMinutes_; }

    // The share of the original minutes the chosen questions earn, rounded up to a whole
    // minute and never less than one.
    int16_t minutes(int16_t originalMinutes) const;

  private:
    std::vector<std::string> questionIds_;
    int totalQuestions_ = 0;
    std::string retakeType_;
    std::string examType_;
    std::optional<int16_t> recordedMinutes_;
};

}  // namespace quarnell
