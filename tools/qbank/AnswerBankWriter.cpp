/*
 * Builds the answer bank document from a question bank. answerEntries picks the full-exam items
 * through bankItems and fullExamItems and skips any whose type is unknown or does not score from
 * the bank. For each remaining item, bankedAnswers reads the trimmed correct answers, and
 * encodedEntry encodes them one by one and joins them into one entry. answerBankXml then writes
 * every entry as an ANS element under ANSWERS.
 */
#include "tools/qbank/AnswerBankWriter.h"

#include <sstream>

#include "content/ContentSettings.h"
#include "questions/AnswerCode.h"
#include "questions/QuestionFactory.h"
#include "tools/qbank/BankItems.h"

namespace quarnell::qbank {

std::vector<std::string> bankedAnswers(pugi::xml_node item, Kind kind) {
    std::vector<std::string> answers;
    for (const std::string& text : varequalTexts(item)) {
        answers.emplace_back(trimSpaces(text));
        if (kind == Kind::SingleChoice) break;
    }
    return answers;
}

std::string encodedEntry(const std::vector<std::string>& answers) {
    // The modulus comes from a default-constructed ContentSettings, so entries match the default
    // answer key, not a key changed in settings.
    const uint32_t modulus = ContentSettings{}.answerKey.modulus;
    std::string entry;
    for (const std::string& answer : answers) {
        // The separator goes only between answers, so a single answer yields no ~.
        if (!entry.empty()) entry += '~';
        entry += encodeAnswer(answer, kAnswerEncodingExponent, modulus);
    }
    return entry;
}

std::vector<AnswerEntry> answerEntries(const pugi::xml_document& bank) {
    std::vector<AnswerEntry> entries;
    for (const BankItem& item : fullExamItems(bankItems(bank))) {
        const auto kind = kindOf(item.node.attribute("type").value());
        if (!kind || !takesAnswersFromBank(*kind)) continue;
        const std::vector<std::string> answers = bankedAnswers(item.node, *kind);
        // An item with no varequal gets no entry at all.
        if (!answers.empty()) entries.push_back({item.ident, encodedEntry(answers)});
    }
    return entries;
}

std::string answerBankXml(const std::vector<AnswerEntry>& entries) {
    pugi::xml_document answerBank;
    pugi::xml_node root = answerBank.append_child("ANSWERS");
    for (const AnswerEntry& entry : entries) {
        pugi::xml_node answer = root.append_child("ANS");
        answer.append_attribute("ident") = entry.ident.c_str();
        answer.text() = entry.encoded.c_str();
    }
    std::ostringstream xml;
    // Two-space indentation and no XML declaration.
    answerBank.save(xml, "  ", pugi::format_indent | pugi::format_no_declaration);
    return xml.str();
}

}  // namespace quarnell::qbank
