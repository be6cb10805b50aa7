/*
 * Holds a choice item read by ChoiceItem::read and one checked flag per option, in the options'
 * order. show clears every flag, then checks the options whose ident a saved Response names;
 * toggleOption flips one flag. getXML scores the flags against the correct answers, which come
 * from the item's `varequal` texts or the answer bank depending on the mode, and writes the
 * checked idents sorted. The same correctness test drives the review colours, the prompt and the
 * over-checking notice.
 */
#include "questions/clsMultipleChoice.h"

#include <algorithm>
#include <vector>

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "util/XmlText.h"

namespace quarnell {

clsMultipleChoice::clsMultipleChoice(const AppState& app, QuestionMode mode)
    : clsQuestion(app, mode) {}

bool clsMultipleChoice::initializeQuestion(std::string_view xmlQuestion) {
    pugi::xml_document doc;
    const pugi::xml_node item = loadItem(doc, xmlQuestion);
    if (!item) return false;
    readItemAttributes(item);
    item_ = ChoiceItem::read(item);
    myExplanation = item_.explanation;
    showPicture = item_.picture;
    myQuestion_ = item_.stem;
    maxMarks_ = sumItemMarks(item, MarkedActions::AddOnly);
    checked_.assign(item_.options.size(), false);
    return true;
}

clsQuestion::Shown clsMultipleChoice::show() {
    checked_.assign(item_.options.size(), false);
    return currentXML.empty() ? Shown::Ok : restoreAnswer();
}

clsQuestion::Shown clsMultipleChoice::restoreAnswer() {
    pugi::xml_document saved;
    // When the saved fragment is unreadable, every option stays unchecked.
    if (!saved.load_buffer(currentXML.data(), currentXML.size())) {
        return Shown::SavedAnswerUnreadable;
    }
    for (const pugi::xpath_node response : saved.select_nodes("Your_Answer/Responses/Response")) {
        const std::string answer = nodeText(response.node());
        for (size_t k = 0; k < item_.options.size(); ++k) {
            // A Response naming no option, or naming an option already checked, changes nothing;
            // only a newly checked option marks the question attempted.
            if (item_.options[k].ident != answer || checked_[k]) continue;
            checked_[k] = true;
            isAttempted = AnswerState::Attempted;
        }
    }
    return Shown::Ok;
}

void clsMultipleChoice::toggleOption(size_t k) {
    if (k >= checked_.size()) return;
    checked_[k] = !checked_[k];
    isAttempted = AnswerState::Attempted;
}

void clsMultipleChoice::EraseForm() {
    clsQuestion::EraseForm();
    checked_.assign(item_.options.size(), false);
}

std::string clsMultipleChoice::responseSoFar() { return getXML(); }

std::string clsMultipleChoice::getXML() { return responseFragment(scoreSelections()); }

// Full marks when every correct answer is matched by a checked option and no more options are
// checked than matches were found. An item without correct answers never scores, so a question
// left untouched cannot come out "correct".
std::string clsMultipleChoice::scoreSelections() {
    const auto correct = correctAnswers();
    isCorrect = AnswerState::Wrong;
    // Each scoring starts from Unattempted and becomes Attempted only if some option is checked,
    // so a question with every check cleared saves as unattempted.
    isAttempted = AnswerState::Unattempted;
    std::vector<std::string_view> chosen;
    size_t matches = 0;
    for (size_t k = 0; k < item_.options.size(); ++k) {
        if (!checked_[k]) continue;
        const std::string& caption = item_.options[k].ident;
        isAttempted = AnswerState::Attempted;
        chosen.push_back(trimSpaces(caption));
        // For each checked option, adds the number of correct answers whose trimmed text equals
        // its ident; empty bank entries never match.
        matches += std::count_if(correct.begin(), correct.end(), [&](const auto& answer) {
            return answer && trimSpaces(*answer) == caption;
        });
    }
    const size_t checked = chosen.size();
    // The answers are written by ident, so a shuffled attempt saves what the item's order saves.
    std::sort(chosen.begin(), chosen.end());
    std::string responses;
    for (const std::string_view caption : chosen) {
        responses.append("<Response>")
            .append(escapeXml(std::string(caption)))
            .append("</Response>");
    }
    // Example: correct answers A and C. Checking A and C gives matches 2 and checked 2, so full
    // marks. Checking A, B and C gives matches 2 and checked 3, so 0 marks. Checking only A gives
    // matches 1 of 2, so 0 marks.
    if (!correct.empty() && matches == correct.size() && checked <= matches) {
        myMarks_ = maxMarks_;
        isCorrect = AnswerState::Correct;
        isAttempted = AnswerState::Correct;
    } else {
        myMarks_ = 0;
    }
    return responses;
}

// One correct answer per `varequal`: its text, or the answer bank's piece in the same place.
std::vector<std::optional<std::string>> clsMultipleChoice::correctAnswers() const {
    if (mode_.answersInItems()) {
        return {item_.itemAnswers.begin(), item_.itemAnswers.end()};
    }
    auto pieces = bankAnswers(app_, qid_);
    // The bank's pieces are cut, or padded with empty entries, to the item's `varequal` count; a
    // padded entry matches no option.
    pieces.resize(item_.itemAnswers.size());
    return pieces;
}

// The review and the count look at every answer the item or the bank entry names.
bool clsMultipleChoice::isCorrectChoice(std::string_view caption) const {
    if (mode_.answersInItems()) {
        // In item mode an ident must equal a `varequal` text exactly; bank pieces are compared
        // after trimming.
        return std::find(item_.itemAnswers.begin(), item_.itemAnswers.end(), caption) !=
               item_.itemAnswers.end();
    }
    const auto pieces = bankAnswers(app_, qid_);
    return std::any_of(pieces.begin(), pieces.end(), [caption](const auto& piece) {
        return piece && trimSpaces(*piece) == caption;
    });
}

bool clsMultipleChoice::showsAsCorrect(size_t k) const {
    return mode_.review && k < item_.options.size() && isCorrectChoice(item_.options[k].ident);
}

uint32_t clsMultipleChoice::optionBackColour(size_t k) const {
    return showsAsCorrect(k) ? OptionColours::kCorrectInReview : OptionColours::kPlain;
}

// Counts options, not answers: an option counts once however many answers name it, and an answer
// that names no option adds nothing.
int16_t clsMultipleChoice::correctCount() const {
    return static_cast<int16_t>(std::count_if(
        item_.options.begin(), item_.options.end(),
        [this](const ChoiceOption& option) { return isCorrectChoice(option.ident); }));
}

std::string clsMultipleChoice::answerPrompt() const {
    return "Choose " + std::to_string(correctCount());
}

std::string clsMultipleChoice::choicesCaptionSuffix() const {
    return " [ " + std::to_string(correctCount()) + " Correct Answers ]";
}

std::string clsMultipleChoice::overCheckedNotice() const {
    const auto asked = static_cast<size_t>(correctCount());
    const auto checked = static_cast<size_t>(std::count(checked_.begin(), checked_.end(), true));
    // Example: two correct options and three checked give "You have selected 3 answers; this item
    // asks for 2."
    if (asked == 0 || checked <= asked) return {};
    return "You have selected " + std::to_string(checked) + " answers; this item asks for " +
           std::to_string(asked) + ".";
}

void clsMultipleChoice::Reset() {
    myMarks_ = 0;
    isCorrect = AnswerState::None;
    checked_.assign(item_.options.size(), false);
    isAttempted = AnswerState::Unattempted;
}

}  // namespace quarnell
