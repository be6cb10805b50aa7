/*
 * Checks behind the customized-exam form: the status texts of a pool cell, the over-limit and OK
 * messages, and the totals of typed counts, each reading entries through wholeInt16.
 */
#include "testing/CustomExamForm.h"

#include <cstdint>

#include "testing/QuestionFactory.h"
#include "util/MarkNumbers.h"
#include "testing/DigitEntry.h"

namespace quarnell::custom_exam_form {

std::array<std::string, 3> statusPanels(const PoolCell& cell) {
    return {"Objective = " + cell.objective, "Level = " + cell.level,
            "Maximum Questions = " + std::to_string(cell.available)};
}

std::optional<std::string> maximumMessage(const PoolCell& cell, std::string_view entry) {
    if (trimSpaces(entry).empty()) return std::nullopt;
    const std::optional<int16_t> wanted = wholeInt16(entry);
    // An entry that wholeInt16 refuses gets the same message as one over the limit; with 4
    // available, "7" is refused and "4" passes.
    if (wanted && *wanted <= cell.available) return std::nullopt;
    return "Objective \"" + cell.objective + "\" has a maximum of " +
           std::to_string(cell.available) + " \"" + cell.level +
           "\" level questions.\n\nPlease see the status bar for more information.";
}

int wantedQuestions(std::string_view entry) { return wholeInt16(entry).value_or(0); }

int16_t totalQuestions(const std::vector<std::string>& entries) {
    int64_t total = 0;
    for (const std::string& entry : entries) total += wantedQuestions(entry);
    // The sum runs in 64 bits, so many large entries cannot overflow before being held at the
    // 16-bit limit.
    return saturatedInt16(total);
}

std::optional<int16_t> minutes(std::string_view typed) { return wholeInt16(typed); }

std::string_view okRefusal(std::string_view totalBox, std::string_view timeBox) {
    // The question count is checked first, so two empty boxes give kNoQuestions.
    if (wholeInt16(totalBox).value_or(0) <= 0) return kNoQuestions;
    if (wholeInt16(timeBox).value_or(0) <= 0) return kNoTime;
    return {};
}

// Each key is judged against empty text with no maximum.
bool acceptsKey(char key) { return acceptsDigitKey({}, key, std::nullopt); }

}  // namespace quarnell::custom_exam_form
