/*
 * Turns a question bank or quiz bank document into flat BankItem records for the checks to
 * iterate. Assessment names come from examNames, computed once per call and indexed alongside the
 * assessments. Each record carries a place string for messages, and fullExamItems then narrows a
 * bank's records to those the full exams use.
 */
#include "tools/qbank/BankItems.h"

#include <set>
#include <string_view>

namespace quarnell::qbank {

namespace {

std::string itemPlace(const std::string& ident, const std::string& exam, size_t position) {
    // Positions count from 1 within one assessment, so the second unnamed item gives "item #2
    // (PracticeTest 1)".
    if (ident.empty()) return "item #" + std::to_string(position) + " (" + exam + ")";
    return "item " + ident + " (" + exam + ")";
}

}  // namespace

std::string examPlace(const std::string& exam) { return "exam " + exam; }

pugi::xpath_node_set bankAssessments(const pugi::xml_document& bank) {
    return bank.select_nodes("MainQuestionBank/questestinterop/assessment");
}

std::vector<std::string> examNames(const pugi::xpath_node_set& assessments) {
    std::vector<std::string> names;
    int practiceNumber = 0;
    for (const pugi::xpath_node assessment : assessments) {
        const std::string title = assessment.node().attribute("title").value();
        // Only an exact "PracticeTest" title is numbered, by order of appearance: PracticeTest,
        // Trial Test, PracticeTest give "PracticeTest 1", "Trial Test", "PracticeTest 2".
        if (title == kPracticeTitle) {
            names.push_back(title + " " + std::to_string(++practiceNumber));
        } else {
            names.push_back(title.empty() ? "untitled exam" : title);
        }
    }
    return names;
}

std::vector<BankItem> bankItems(const pugi::xml_document& bank) {
    const pugi::xpath_node_set assessments = bankAssessments(bank);
    const std::vector<std::string> names = examNames(assessments);
    std::vector<BankItem> items;
    for (size_t a = 0; a < assessments.size(); ++a) {
        const pugi::xml_node assessment = assessments[a].node();
        const bool inTrial = std::string_view(assessment.attribute("title").value()) == kTrialTitle;
        // Restarts for each assessment.
        size_t position = 0;
        for (const pugi::xml_node item : assessment.children("item")) {
            const std::string ident = item.attribute("ident").value();
            items.push_back({item, assessment, ident, names[a], inTrial,
                             itemPlace(ident, names[a], ++position)});
        }
    }
    return items;
}

std::vector<BankItem> quizItems(const pugi::xml_document& quiz) {
    std::vector<BankItem> items;
    size_t position = 0;
    for (const pugi::xpath_node found : quiz.select_nodes("QuizQuestionBank/Main/item")) {
        const pugi::xml_node item = found.node();
        const std::string ident = item.attribute("ident").value();
        // The record's assessment is the item's parent, the Main element, and quiz items are never
        // marked as Trial.
        items.push_back({item, item.parent(), ident, kQuizName, false,
                         itemPlace(ident, kQuizName, ++position)});
    }
    return items;
}

std::vector<BankItem> fullExamItems(const std::vector<BankItem>& items) {
    std::vector<BankItem> full;
    std::set<std::string> seen;
    for (const BankItem& item : items) {
        // Trial items are dropped before their ident is recorded, so an ident seen only in the
        // Trial exam does not block a later copy; items without an ident all share the empty
        // ident, so only the first of them is kept.
        if (!item.inTrial && seen.insert(item.ident).second) full.push_back(item);
    }
    return full;
}

}  // namespace quarnell::qbank
