/*
 * Gathers per-item facts for later checks and statistics: the kind from the `type` attribute, the
 * maximum marks, the domain, exam topic and level attributes and, for choice items, the key
 * positions. Key positions follow the option order of optionIdents, which the option lengths use
 * too.
 */
#include "tools/qbank/ItemFacts.h"

#include <algorithm>

#include "questions/ItemReading.h"
#include "tools/qbank/MarkChecks.h"

namespace quarnell::qbank {

namespace {

size_t characterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // This counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", stored
        // as two bytes, counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void readChoice(ItemFacts& facts) {
    const std::vector<std::string> idents = optionIdents(facts.item.node);
    facts.optionCount = idents.size();
    for (const std::string& answer : varequalTexts(facts.item.node)) {
        const auto found = std::find(idents.begin(), idents.end(), trimSpaces(answer));
        // The answer is matched with spaces trimmed; an answer naming no option is dropped, and
        // duplicates each add a position.
        if (found != idents.end()) facts.keys.push_back(found - idents.begin());
    }
    std::sort(facts.keys.begin(), facts.keys.end());
    std::vector<size_t> lengths;
    for (const pugi::xpath_node label : facts.item.node.select_nodes(kOptionsPath)) {
        lengths.push_back(characterCount(nodeText(label.node().child("material"))));
    }
    if (lengths.empty()) return;
    const auto longest = std::max_element(lengths.begin(), lengths.end());
    // A tie for longest gives false; for example, lengths 5, 9 and 9 have no single longest
    // option.
    const bool alone = std::count(lengths.begin(), lengths.end(), *longest) == 1;
    const size_t position = longest - lengths.begin();
    facts.longestIsKey =
        alone && std::find(facts.keys.begin(), facts.keys.end(), position) != facts.keys.end();
}

}  // namespace

std::vector<ItemFacts> itemFacts(const std::vector<BankItem>& items) {
    std::vector<ItemFacts> all;
    for (const BankItem& item : items) {
        ItemFacts facts;
        facts.item = item;
        facts.kind = kindOf(item.node.attribute("type").value());
        // An unknown type leaves kind empty and marks at 0; marks fall back to 0 when none can be
        // read.
        if (facts.kind) facts.marks = itemMaxMarks(item.node, *facts.kind).value_or(0);
        facts.domain = item.node.attribute("topic").value();
        facts.examtopic = item.node.attribute("examtopic").value();
        facts.level = item.node.attribute("level").value();
        if (facts.kind == Kind::SingleChoice || facts.kind == Kind::MultipleChoice) {
            readChoice(facts);
        }
        all.push_back(std::move(facts));
    }
    return all;
}

std::string keyLetters(const std::vector<size_t>& keys) {
    std::string letters;
    for (const size_t key : keys) {
        if (!letters.empty()) letters += '+';
        // A position counts from 'A', so keys {1, 3} give "B+D".
        letters += static_cast<char>('A' + key);
    }
    return letters;
}

}  // namespace quarnell::qbank
