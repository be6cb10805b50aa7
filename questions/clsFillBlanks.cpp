/*
 * Reads a fill-in item (stem, explanation, accepted `varequal` texts and its added marks), follows
 * the answer box as the candidate types, and scores and saves that text as one CDATA response. The
 * box feeds typedAnswer_ when the question is left or its response is taken. calculateResponse
 * then compares typedAnswer_, lower-cased and with surrounding spaces trimmed, against each
 * accepted answer. show puts a saved response back into the box through the same change path, so a
 * restored answer counts as attempted.
 */
#include "questions/clsFillBlanks.h"

#include <algorithm>
#include <cctype>

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

// Each byte goes through unsigned char, so std::tolower never receives a negative value.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A reader joins the sections of a split "]]>" back into the typed text.
std::string characterData(std::string_view text) {
    return "<![CDATA[" + cdataBody(std::string(text)) + "]]>";
}

}  // namespace

clsFillBlanks::clsFillBlanks(const AppState& app, QuestionMode mode) : clsQuestion(app, mode) {}

bool clsFillBlanks::initializeQuestion(std::string_view xmlQuestion) {
    pugi::xml_document doc;
    const pugi::xml_node item = loadItem(doc, xmlQuestion);
    if (!item) return false;
    readItemAttributes(item);
    const pugi::xml_node presentation = item.child("presentation");
    myExplanation = nodeText(presentation.select_node(".//explanation/mattext").node());
    myQuestion_ = withoutLeadingLineFeed(
        unescapeXml(nodeText(presentation.select_node(".//mattext").node())));
    itemAnswers_ = varequalTexts(item);
    maxMarks_ = sumItemMarks(item, MarkedActions::AddOnly);
    return true;
}

clsQuestion::Shown clsFillBlanks::show() {
    return currentXML.empty() ? Shown::Ok : restoreAnswer();
}

clsQuestion::Shown clsFillBlanks::restoreAnswer() {
    pugi::xml_document saved;
    // An unreadable saved fragment leaves the box and myResponse_ as they were.
    if (!saved.load_buffer(currentXML.data(), currentXML.size())) {
        return Shown::SavedAnswerUnreadable;
    }
    const pugi::xml_node response = saved.select_node("Your_Answer/Responses/Response").node();
    // Without a Response element, the previous myResponse_ is put back in the box.
    if (response) myResponse_ = nodeText(response);
    setAnswerBox(myResponse_);
    return Shown::Ok;
}

void clsFillBlanks::typeAnswer(std::string_view text) {
    setAnswerBox(withoutXmlForbiddenCharacters(text));
}

// Like the window's answer box, only a real change raises the change notification.
void clsFillBlanks::setAnswerBox(std::string_view text) {
    if (answerBox_ == text) return;
    answerBox_ = text;
    txtYourAns_Change();
}

// An emptied box does not withdraw an answer already recorded: it is written again and comes
// back on the next visit; only Reset withdraws it.
void clsFillBlanks::EraseForm() {
    if (!answerBox_.empty()) typedAnswer_ = trimSpaces(answerBox_);
    clsQuestion::EraseForm();
    // Once the fragment is kept, typedAnswer_ takes the box's trimmed text and the box is emptied
    // for the next show.
    typedAnswer_ = trimSpaces(answerBox_);
    answerBox_.clear();
}

std::string clsFillBlanks::responseSoFar() {
    // Takes the box's text as EraseForm would, but keeps no fragment and leaves the box as it is.
    if (!answerBox_.empty()) typedAnswer_ = trimSpaces(answerBox_);
    return getXML();
}

std::string clsFillBlanks::getXML() {
    calculateResponse();
    return responseFragment("<Response>" + characterData(typedAnswer_) + "</Response>");
}

void clsFillBlanks::calculateResponse() {
    myMarks_ = 0;
    // An untouched question scores 0 with no verdict. Any other state, Correct included, drops
    // back to Attempted before the comparison.
    if (isAttempted == AnswerState::Unattempted) return;
    isAttempted = AnswerState::Attempted;
    const std::string typed = lowerCase(trimSpaces(typedAnswer_));
    // Example: typed "  Paris " and accepted "paris" both become "paris" and match. When
    // matchesCorrectAnswer gives no result, isCorrect is left as it was and the marks stay 0.
    const auto matched = matchesCorrectAnswer(
        app_, mode_.answers, qid_, itemAnswers_,
        [&typed](std::string_view accepted) { return typed == lowerCase(trimSpaces(accepted)); });
    if (!matched) return;
    isCorrect = *matched ? AnswerState::Correct : AnswerState::Wrong;
    if (*matched) {
        myMarks_ = maxMarks_;
        isAttempted = AnswerState::Correct;
    }
}

std::vector<std::string> clsFillBlanks::acceptedAnswerLines() const {
    std::vector<std::string> lines;
    if (mode_.answersInItems()) {
        for (const std::string& answer : itemAnswers_) lines.push_back(labelText(answer));
    } else {
        for (const auto& answer : bankAnswers(app_, qid_)) {
            if (answer) lines.push_back(labelText(trimSpaces(*answer)));
        }
    }
    return lines;
}

void clsFillBlanks::Reset() {
    myMarks_ = 0;
    isCorrect = AnswerState::None;
    answerBox_.clear();
    typedAnswer_.clear();
    isAttempted = AnswerState::Unattempted;
    currentXML.clear();
}

}  // namespace quarnell
