/*
 * Reads a single-choice item into a ChoiceItem (stem, explanation, exhibit picture, options and
 * correct `varequal` texts), then tracks which option is selected while the question is shown.
 * show restores that selection from currentXML. EraseForm and responseSoFar copy the selected
 * option's trimmed ident into chosenAnswer_, which getXML scores and writes. In review mode,
 * isCorrectChoice picks the option to colour, from the item or the answer bank.
 */
#include "questions/clsSingleChoice.h"

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "util/XmlText.h"

namespace quarnell {

ChoiceItem ChoiceItem::read(pugi::xml_node item) {
    ChoiceItem read;
    const pugi::xml_node presentation = item.child("presentation");
    read.explanation = nodeText(presentation.select_node("explanation/mattext").node());
    read.picture = presentation.select_node("render_exhibit/material/matimage")
                       .node()
                       .attribute("uri")
                       .value();
    read.stem = withoutLeadingLineFeed(
        unescapeXml(nodeText(presentation.select_node("material/mattext").node())));
    for (const pugi::xpath_node label :
         item.select_nodes("presentation/response_lid/render_choice/response_label")) {
        const pugi::xml_node option = label.node();
        // The ident is the label's first attribute, whatever its name.
        read.options.push_back(
            {std::string(withoutLeadingLineFeed(option.first_attribute().value())),
             labelText(nodeText(option.select_node("material/mattext").node()))});
    }
    read.itemAnswers = varequalTexts(item);
    return read;
}

clsSingleChoice::clsSingleChoice(const AppState& app, QuestionMode mode) : clsQuestion(app, mode) {}

bool clsSingleChoice::initializeQuestion(std::string_view xmlQuestion) {
    pugi::xml_document doc;
    const pugi::xml_node item = loadItem(doc, xmlQuestion);
    if (!item) return false;
    readItemAttributes(item);
    item_ = ChoiceItem::read(item);
    myExplanation = item_.explanation;
    showPicture = item_.picture;
    myQuestion_ = item_.stem;
    maxMarks_ = sumItemMarks(item, MarkedActions::AddAndSet);
    return true;
}

clsQuestion::Shown clsSingleChoice::show() {
    // Cleared first, so an option selected earlier does not survive if the saved answer names
    // none.
    selected_.reset();
    return currentXML.empty() ? Shown::Ok : restoreAnswer();
}

// Only the first saved response counts: a single choice holds one answer.
clsQuestion::Shown clsSingleChoice::restoreAnswer() {
    pugi::xml_document saved;
    if (!saved.load_buffer(currentXML.data(), currentXML.size())) {
        return Shown::SavedAnswerUnreadable;
    }
    const pugi::xml_node response = saved.select_node("Your_Answer/Responses/Response").node();
    if (!response) return Shown::Ok;
    const std::string answer = nodeText(response);
    // Matching is exact and untrimmed. If several options share the ident, the last one stays
    // selected, and any match marks the question attempted.
    for (size_t k = 0; k < item_.options.size(); ++k) {
        if (item_.options[k].ident == answer) selectOption(k);
    }
    return Shown::Ok;
}

void clsSingleChoice::selectOption(size_t k) {
    // An out-of-range index leaves both the selection and the attempted state unchanged.
    if (k >= item_.options.size()) return;
    selected_ = k;
    isAttempted = AnswerState::Attempted;
}

void clsSingleChoice::EraseForm() {
    // With nothing selected, chosenAnswer_ keeps its previous value, so leaving the question
    // without selecting keeps the earlier answer.
    if (selected_) chosenAnswer_ = trimSpaces(item_.options[*selected_].ident);
    clsQuestion::EraseForm();
    selected_.reset();
}

std::string clsSingleChoice::responseSoFar() {
    if (selected_) chosenAnswer_ = trimSpaces(item_.options[*selected_].ident);
    return getXML();
}

std::string clsSingleChoice::getXML() {
    calculateResponse();
    return responseFragment("<Response>" + escapeXml(chosenAnswer_) + "</Response>");
}

// An item without correct answers scores 0 and keeps its verdict.
void clsSingleChoice::calculateResponse() {
    myMarks_ = 0;
    // An unattempted question scores 0, and its verdict is left alone.
    if (isAttempted == AnswerState::Unattempted) return;
    // A verdict from an earlier scoring is taken back to Attempted, so a changed answer is judged
    // afresh.
    isAttempted = AnswerState::Attempted;
    const std::string_view chosen = trimSpaces(chosenAnswer_);
    const auto matched = matchesCorrectAnswer(
        app_, mode_.answers, qid_, item_.itemAnswers,
        [chosen](std::string_view correct) { return chosen == trimSpaces(correct); });
    if (!matched) return;
    isCorrect = *matched ? AnswerState::Correct : AnswerState::Wrong;
    if (*matched) {
        myMarks_ = maxMarks_;
        isAttempted = AnswerState::Correct;
    }
}

// The review colours the option of the first `varequal`, or of the answer bank's entry.
bool clsSingleChoice::isCorrectChoice(std::string_view caption) const {
    std::optional<std::string> correct;
    // When correct answers are not kept in the items, the answer bank's entry for this question
    // decides.
    if (!mode_.answersInItems()) {
        correct = bankAnswer(app_, qid_);
    } else if (!item_.itemAnswers.empty()) {
        correct = item_.itemAnswers.front();
    }
    // The option caption is compared exactly against the trimmed correct text; with no correct
    // text, no option is marked as correct.
    return correct && caption == trimSpaces(*correct);
}

bool clsSingleChoice::showsAsCorrect(size_t k) const {
    return mode_.review && k < item_.options.size() && isCorrectChoice(item_.options[k].ident);
}

uint32_t clsSingleChoice::optionBackColour(size_t k) const {
    return showsAsCorrect(k) ? OptionColours::kCorrectInReview : OptionColours::kPlain;
}

void clsSingleChoice::Reset() {
    myMarks_ = 0;
    isCorrect = AnswerState::None;
    // Unlike the hot-spot question, this Reset also drops the saved fragment and the recorded
    // answer.
    currentXML.clear();
    chosenAnswer_.clear();
    selected_.reset();
    isAttempted = AnswerState::Unattempted;
}

}  // namespace quarnell
