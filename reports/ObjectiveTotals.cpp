/*
 * Sums the maximum and own marks of a result document per objective. Each answer node is passed to
 * addAnswer, which finds the objective by a case-insensitive name match or appends a new one. The
 * case-study sub-answers are visited before the top-level answers, so the spelling seen first is
 * the one that is kept.
 */
#include "reports/ObjectiveTotals.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "util/NodeXml.h"
#include "util/TextTrim.h"
#include "util/MarkNumbers.h"

namespace quarnell {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal returns false when the lengths differ, so only
    // same-length names can match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A missing or non-numeric mark reads as 0.
int16_t marksOf(pugi::xml_node answer, const char* name) {
    return roundedInt16(nodeText(answer.child(name))).value_or(0);
}

// Adds one answer's marks to its objective, or opens a new objective for it.
void addAnswer(std::vector<ObjectiveTotal>& totals, pugi::xml_node answer, bool ignoreBlanks) {
    const std::string topic = nodeText(answer.child("QSetting").child("topic"));
    const int16_t totalMarks = marksOf(answer, "maxMarks");
    const int16_t myMarks = marksOf(answer, "myMarks");
    const auto slot = std::find_if(totals.begin(), totals.end(), [&](const ObjectiveTotal& t) {
        // Blanks are trimmed only for top-level answers, and on both sides. Sub-answers match only
        // with their blanks exactly equal. A new objective keeps the topic untrimmed.
        return ignoreBlanks ? sameIgnoringCase(trimSpaces(t.name), trimSpaces(topic))
                            : sameIgnoringCase(t.name, topic);
    });
    if (slot == totals.end()) {
        // The field order is name, totalMarks, myMarks.
        totals.push_back({topic, totalMarks, myMarks});
        return;
    }
    // The sum is widened to int64 before saturating, so 32000 plus 1000 stops at 32767 instead of
    // wrapping.
    slot->totalMarks = saturatedInt16(int64_t{slot->totalMarks} + totalMarks);
    slot->myMarks = saturatedInt16(int64_t{slot->myMarks} + myMarks);
}

}  // namespace

std::vector<ObjectiveTotal> collectObjectiveTotals(const pugi::xml_document& result) {
    std::vector<ObjectiveTotal> totals;
    for (const pugi::xpath_node part :
         result.select_nodes("TestResponse/Your_Answer/CaseStudyResponse/Your_Answer")) {
        addAnswer(totals, part.node(), false);
    }
    for (const pugi::xml_node answer : result.child("TestResponse").children("Your_Answer")) {
        addAnswer(totals, answer, true);
    }
    return totals;
}

}  // namespace quarnell
