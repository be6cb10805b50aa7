/*
 * Helpers that several question kinds share for reading an item: parsing its XML, cleaning label
 * text, totalling its setvar marks, collecting varequal texts and fetching correct answers from
 * the answer bank. matchesCorrectAnswer ties them together: the caller passes the item's varequal
 * texts and a match predicate, and the answer source decides whether those texts or the decoded
 * pieces of the bank entry are tested.
 */
#include "questions/ItemReading.h"

#include <algorithm>
#include <limits>

#include "content/AppState.h"
#include "util/MarkNumbers.h"
#include "util/TextTrim.h"
#include "util/XmlText.h"

namespace quarnell {

pugi::xml_node loadItem(pugi::xml_document& doc, std::string_view xmlQuestion) {
    if (!doc.load_buffer(xmlQuestion.data(), xmlQuestion.size())) return {};
    return doc.child("item");
}

std::string_view withoutLeadingLineFeed(std::string_view text) {
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    return text;
}

std::string labelText(std::string_view text) {
    return replaceAll(std::string(withoutLeadingLineFeed(text)), "\t", "     ");
}

int16_t sumItemMarks(pugi::xml_node item, MarkedActions counted) {
    int16_t sum = 0;
    for (const pugi::xpath_node condition : item.select_nodes("resprocessing/respcondition")) {
        const pugi::xml_node setvar = condition.node().child("setvar");
        if (!setvar) continue;
        const auto marks = exactInt16(trimSpaces(nodeText(setvar)));
        // A mark that does not read as a number stops the summing here, even when its action would
        // not have counted, because the action is checked only afterwards.
        if (!marks) break;
        const std::string_view action = setvar.attribute("action").value();
        // Add always counts; Set counts only under AddAndSet; any other action is skipped without
        // ending the loop.
        if (action != "Add" && (action != "Set" || counted != MarkedActions::AddAndSet)) continue;
        // Widening to int catches overflow: a sum of 32760 plus a mark of 10 gives 32770, above
        // 32767, so the loop stops and 32760 is returned.
        const int widened = sum + *marks;
        if (widened > std::numeric_limits<int16_t>::max() ||
            widened < std::numeric_limits<int16_t>::min()) {
            break;
        }
        sum = static_cast<int16_t>(widened);
    }
    return sum;
}

std::vector<std::string> varequalTexts(pugi::xml_node item) {
    std::vector<std::string> texts;
    for (const pugi::xpath_node varequal :
         item.child("resprocessing").select_nodes("respcondition/conditionvar/varequal")) {
        texts.push_back(nodeText(varequal.node()));
    }
    return texts;
}

std::optional<std::string> bankAnswer(const AppState& app, std::string_view ident) {
    const auto entry = app.answerBank.entryFor(ident);
    if (!entry) return std::nullopt;
    return decodeAnswer(*entry, app.settings.answerKey);
}

std::vector<std::optional<std::string>> bankAnswers(const AppState& app, std::string_view ident) {
    std::vector<std::optional<std::string>> answers;
    const auto entry = app.answerBank.entryFor(ident);
    if (!entry) return answers;
    std::string_view rest = *entry;
    while (true) {
        const size_t tilde = rest.find('~');
        // Each piece between tildes is trimmed and decoded on its own: the entry "a ~ b" yields
        // the decoded "a" and the decoded "b".
        answers.push_back(decodeAnswer(trimSpaces(rest.substr(0, tilde)), app.settings.answerKey));
        if (tilde == std::string_view::npos) return answers;
        rest.remove_prefix(tilde + 1);
    }
}

std::optional<bool> matchesCorrectAnswer(const AppState& app, AnswerSource answers,
                                         std::string_view ident,
                                         const std::vector<std::string>& itemAnswers,
                                         const std::function<bool(std::string_view)>& matches) {
    // The item's varequal count decides even in bank mode: with none, nothing is returned whatever
    // the bank holds, and a bank piece that failed to decode never matches.
    if (itemAnswers.empty()) return std::nullopt;
    if (answers == AnswerSource::AnswerBank) {
        // An item with several accepted answers has them all in its entry, "~" between them.
        const auto answers = bankAnswers(app, ident);
        return std::any_of(answers.begin(), answers.end(),
                           [&matches](const auto& answer) { return answer && matches(*answer); });
    }
    return std::any_of(itemAnswers.begin(), itemAnswers.end(), matches);
}

}  // namespace quarnell
