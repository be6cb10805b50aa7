/*
 * Checks item idents, which the exams use to find an item again. One check requires each ident to
 * be exactly the decimal text of a 16-bit number. The other walks the items in bank order,
 * remembering the first holder of each ident across the whole bank and within each scope (the
 * Trial exam or the full exams), and compares later holders with the first by their printed XML.
 */
#include "tools/qbank/IdentChecks.h"

#include <map>
#include <sstream>
#include <string>

#include "tools/qbank/ItemKinds.h"

namespace quarnell::qbank {

namespace {

std::string xmlOf(pugi::xml_node node) {
    std::ostringstream xml;
    // `format_raw` prints with no indentation or line breaks, so two items match only if their XML
    // text is identical, spacing and attribute order included.
    node.print(xml, "", pugi::format_raw);
    return xml.str();
}

bool sameQuestion(const BankItem& a, const BankItem& b) { return xmlOf(a.node) == xmlOf(b.node); }

void reportDifferent(const BankItem& item, const BankItem& first, LintProblems& problems) {
    problems.error(
        item.place, "ident",
        "also names a different question, " + first.place + ", which the exams find first");
}

}  // namespace

void checkIdentText(const BankItem& item, LintProblems& problems) {
    if (!item.node.attribute("ident")) {
        problems.error(item.place, "ident", "missing");
        return;
    }
    const auto number = toInt16(item.ident);
    // The parsed number must print back as the same text; "007" parses to 7, which prints as "7"
    // and is reported.
    if (!number || std::to_string(*number) != item.ident) {
        problems.error(item.place, "ident",
                       inQuotes(item.ident) +
                           " is not a whole number from -32768 to 32767 written without "
                           "leading zeros");
    }
}

void checkIdentReuse(const std::vector<BankItem>& items, LintProblems& problems) {
    std::map<std::string, const BankItem*> firstAnywhere;
    std::map<std::string, const BankItem*> firstInTrial;
    std::map<std::string, const BankItem*> firstInFullExams;
    for (const BankItem& item : items) {
        if (item.ident.empty()) continue;
        // The item is recorded before the lookup below, so `at` always finds an entry.
        firstAnywhere.try_emplace(item.ident, &item);
        auto& firstInScope = item.inTrial ? firstInTrial : firstInFullExams;
        const auto [first, isFirst] = firstInScope.try_emplace(item.ident, &item);
        // A later item in the same scope with different XML is an error, because lookups in that
        // scope reach the first one.
        if (!isFirst && !sameQuestion(item, *first->second)) {
            reportDifferent(item, *first->second, problems);
        }
        // A Trial item before the full exams' item shadows it in their answer review.
        const BankItem& shadow = *firstAnywhere.at(item.ident);
        // Only the first full-exam holder of an ident is warned about, and only when a different
        // Trial item comes earlier in the bank.
        if (!item.inTrial && isFirst && shadow.inTrial && !sameQuestion(item, shadow)) {
            problems.warning(item.place, "ident",
                             "also names a different question of the Trial exam, " + shadow.place +
                                 ", which the answer review of this exam finds first");
        }
    }
}

}  // namespace quarnell::qbank
