/*
 * Lints the answer bank against the full-exam items. checkBankedAnswerCount warns where a
 * single-choice item lists more than one varequal. checkAnswerBank finds each bank-scored item's
 * ANS entry by ident and decodes it with the default answer key. It reports an error when the
 * entry is missing or fails to decode, when its answer count differs from the item's varequals, or
 * when an answer is no option or accepted answer. Every finding goes to the shared LintProblems,
 * tagged with the item's place.
 */
#include "tools/qbank/AnswerChecks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "content/ContentSettings.h"
#include "questions/AnswerCode.h"
#include "questions/QuestionFactory.h"
#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/TextCase.h"

namespace quarnell::qbank {

namespace {

// Element label used in every answer bank error.
constexpr const char* kEntryElement = "answer bank ANS";

std::optional<std::string> entryFor(const pugi::xml_document& answerBank,
                                    const std::string& ident) {
    // find_node walks the whole document depth first, so the first ANS with a matching ident wins
    // and any later duplicate is never checked.
    const pugi::xml_node entry = answerBank.find_node([&ident](pugi::xml_node node) {
        return std::string_view(node.name()) == "ANS" && ident == node.attribute("ident").value();
    });
    if (!entry) return std::nullopt;
    // Surrounding spaces are trimmed; an empty ANS yields an empty entry, not nullopt.
    return std::string(trimSpaces(nodeText(entry)));
}

bool isAcceptedAnswer(pugi::xml_node item, std::string_view answer) {
    const std::vector<std::string> accepted = varequalTexts(item);
    return std::any_of(accepted.begin(), accepted.end(), [answer](const std::string& text) {
        // Both sides are trimmed and lower-cased, so letter case and outer spaces do not matter.
        return lowerCase(trimSpaces(text)) == lowerCase(trimSpaces(answer));
    });
}

// Single choice decodes the whole entry as one answer.
void checkSingleAnswer(const BankItem& item, const std::string& entry, LintProblems& problems) {
    // A failed decode and an answer that names no option are reported as separate errors.
    const auto answer = decodeAnswer(entry, ContentSettings{}.answerKey);
    if (!answer) {
        problems.error(item.place, kEntryElement,
                       inQuotes(entry) + " does not decode to one answer");
    } else if (!namesAnOption(item.node, *answer)) {
        problems.error(item.place, kEntryElement,
                       "decodes to " + inQuotes(*answer) + ", which is no option of the item");
    }
}

// Multiple choice and fill in the blanks decode one answer per `varequal`, separated by "~".
void checkAnswerList(const BankItem& item, Kind kind, const std::string& entry,
                     LintProblems& problems) {
    const auto answers = decodeAnswers(entry, ContentSettings{}.answerKey);
    if (!answers) {
        problems.error(item.place, kEntryElement, inQuotes(entry) + " does not decode");
        return;
    }
    // A count mismatch does not stop the per-answer checks, so a short entry also reports each
    // wrong answer it holds.
    const size_t expected = varequalTexts(item.node).size();
    if (answers->size() != expected) {
        problems.error(item.place, kEntryElement,
                       "holds " + std::to_string(answers->size()) + " answers, the item " +
                           std::to_string(expected));
    }
    for (const std::string& answer : *answers) {
        // Only these two kinds check each answer; any other kind sent here is checked only for
        // decoding and count.
        if (kind == Kind::MultipleChoice && !namesAnOption(item.node, answer)) {
            problems.error(item.place, kEntryElement,
                           "decodes to " + inQuotes(answer) + ", which is no option of the item");
        } else if (kind == Kind::FillInBlanks && !isAcceptedAnswer(item.node, answer)) {
            problems.error(item.place, kEntryElement,
                           "decodes to " + inQuotes(answer) + ", which is no answer of the item");
        }
    }
}

}  // namespace

void checkBankedAnswerCount(const std::vector<BankItem>& fullExamItems, LintProblems& problems) {
    for (const BankItem& item : fullExamItems) {
        const auto kind = kindOf(item.node.attribute("type").value());
        // kind is optional, so an unknown type compares unequal and is skipped.
        if (kind != Kind::SingleChoice) continue;
        const std::vector<std::string> answers = varequalTexts(item.node);
        if (answers.size() < 2) continue;
        problems.warning(item.place, kVarequalPath,
                         "the full exams accept only the first of " +
                             std::to_string(answers.size()) + " answers, " +
                             inQuotes(trimSpaces(answers.front())));
    }
}

void checkAnswerBank(const std::vector<BankItem>& fullExamItems,
                     const pugi::xml_document& answerBank, LintProblems& problems) {
    for (const BankItem& item : fullExamItems) {
        const auto kind = kindOf(item.node.attribute("type").value());
        // Items with an unknown type, or a kind that does not score from the bank, are left out.
        if (!kind || !takesAnswersFromBank(*kind)) continue;
        const auto entry = entryFor(answerBank, item.ident);
        if (!entry) {
            problems.error(item.place, kEntryElement, "missing: the item can never score");
        } else if (*kind == Kind::SingleChoice) {
            checkSingleAnswer(item, *entry, problems);
        } else {
            checkAnswerList(item, *kind, *entry, problems);
        }
    }
}

}  // namespace quarnell::qbank
