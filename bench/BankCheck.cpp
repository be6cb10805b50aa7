/*
 * Checks a generated question bank, as loaded into AppState, against what BankGenerator says it
 * holds. It checks that the System file lists the practice exams and the Product file carries the
 * bank key, then walks the bank's assessments in order beside the generator's list, stopping at
 * the first one missing or out of place. Each item must build through createQuestion with its
 * ident and type unchanged and positive marks; outside "Trial Test", its answer-bank entry must
 * decode with the settings answer key to the answers SyntheticItem::make gives for that ident.
 * Problems come back as sentences; an empty list means the bank passed.
 */
#include "BankCheck.h"

#include <exception>
#include <map>
#include <string_view>

#include "SyntheticItem.h"
#include "content/AnswerCode.h"
#include "testing/QuestionFactory.h"

namespace quarnell::bench {

namespace {

// The answer bank's entries by ident; the program looks them up one at a time, which would make
// checking a large bank quadratic.
std::map<std::string, std::string, std::less<>> entriesByIdent(const AppState& app) {
    std::map<std::string, std::string, std::less<>> entries;
    for (const pugi::xml_node answer :
         app.answerBank.document().document_element().children("ANS")) {
        // emplace keeps the first entry for an ident; a later duplicate leaves it unchanged.
        entries.emplace(answer.attribute("ident").value(), answer.text().get());
    }
    return entries;
}

void checkItem(const AppState& app, pugi::xml_node item, std::vector<std::string>& problems) {
    const std::string ident = item.attribute("ident").value();
    try {
        // A default QuestionMode builds each item as the plain reading of its XML.
        const auto question = createQuestion(app, item, QuestionMode{});
        if (question->qid() != ident || question->qqtype != item.attribute("type").value() ||
            question->getMaxMarks() <= 0) {
            problems.push_back("item " + ident + " (" + question->qqtype +
                               ") is not read as written");
        }
    } catch (const std::exception& error) {
        // Any standard exception from building the item becomes one problem, and the walk goes on
        // to the next item.
        problems.push_back("item " + ident + ": " + error.what());
    }
}

void checkAnswers(const AppState& app, std::string_view ident,
                  const std::map<std::string, std::string, std::less<>>& entries,
                  std::vector<std::string>& problems) {
    // The ident is read as a number: "42" asks SyntheticItem::make(42) for the answers item 42 was
    // generated with.
    const SyntheticItem expected =
        SyntheticItem::make(static_cast<int16_t>(std::stoi(std::string(ident))));
    // Items whose synthetic form has no bank answers need no entry, so the lookup is skipped.
    if (expected.bankAnswers.empty()) return;
    // The transparent comparator lets find take the string_view ident without building a string.
    const auto entry = entries.find(ident);
    if (entry == entries.end()) {
        problems.push_back("item " + std::string(ident) + " has no answer-bank entry");
    } else if (decodeAnswers(entry->second, app.settings.answerKey) != expected.bankAnswers) {
        problems.push_back("the answer-bank entry of item " + std::string(ident) +
                           " does not decode to its answers");
    }
}

}  // namespace

std::vector<std::string> BankCheck::problems(const AppState& app, const BankGenerator& bank) {
    std::vector<std::string> problems;
    const auto practice = app.system.practiceCaption();
    // A missing practice caption and a wrong exam count give the same problem.
    if (!practice || practice->count != BankGenerator::kPracticeTests) {
        problems.push_back("the System file does not list the practice exams");
    }
    if (app.product.encryption != BankGenerator::kQuestionBankKey) {
        problems.push_back("the Product file does not carry the question-bank pass word");
    }
    const auto entries = entriesByIdent(app);
    const pugi::xml_node bankRoot =
        app.contentStore.domQBank().child("MainQuestionBank").child("questestinterop");
    // One iterator moves through the bank in step with the expected list, so order matters and
    // assessments past the end of that list are not looked at.
    auto assessment = bankRoot.children("assessment").begin();
    for (const BankGenerator::Assessment& expected : bank.assessments()) {
        if (assessment == bankRoot.children("assessment").end() ||
            expected.title != assessment->attribute("title").value()) {
            problems.push_back("assessment \"" + std::string(expected.title) + "\" is missing");
            // The walk stops here, because every later assessment would be compared with the wrong
            // one.
            return problems;
        }
        // Items of the "Trial Test" assessment get the question check but no answer-bank check.
        const bool usesAnswerBank = expected.title != "Trial Test";
        int items = 0;
        for (const pugi::xml_node item : assessment->children("item")) {
            ++items;
            checkItem(app, item, problems);
            if (usesAnswerBank)
                checkAnswers(app, item.attribute("ident").value(), entries, problems);
        }
        // The count is compared after every item has been checked, so item problems are listed
        // before the count problem.
        if (items != expected.itemCount) {
            problems.push_back("assessment \"" + std::string(expected.title) + "\" holds " +
                               std::to_string(items) + " items instead of " +
                               std::to_string(expected.itemCount));
        }
        ++assessment;
    }
    return problems;
}

}  // namespace quarnell::bench
