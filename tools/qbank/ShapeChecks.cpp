/*
 * Checks the bank against the shape its catalogue asks for: each exam, then the bank as a whole,
 * and the System file's practice-exam count. Every shortfall goes through `ShortfallReport`, so
 * the same finding is an error for a complete bank and a warning for a partial one. `checkShape`
 * pairs each assembled exam with the catalogue header at the same index and passes that exam's
 * items to `checkExam`. `checkBankWide` then counts the exam items without duplicates, by topic,
 * by level and alongside the quiz items.
 */
#include "tools/qbank/ShapeChecks.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace quarnell::qbank {

namespace {

// The tolerance is in percentage points. A domain weighted 20 accepts shares from 17 to 23.
constexpr double kWeightTolerance = 3.0;  // points either side of a domain's weight

// Reports a shortfall with the severity the bank's completeness gives it.
class ShortfallReport {
  public:
    ShortfallReport(Completeness completeness, LintProblems& problems)
        : completeness_(completeness), problems_(problems) {}

    void operator()(const std::string& place, const std::string& element,
                    const std::string& message) const {
        if (completeness_ == Completeness::Complete) {
            problems_.error(place, element, message);
        } else {
            problems_.warning(place, element, message);
        }
    }

  private:
    Completeness completeness_;
    LintProblems& problems_;
};

std::string items(size_t count) {
    return std::to_string(count) + (count == 1 ? " item" : " items");
}

std::string percent(double value) {
    char text[32];
    // For example, 12.345 prints as "12.3 %".
    std::snprintf(text, sizeof text, "%.1f %%", value);
    return text;
}

struct Tally {
    size_t items = 0;
    int marks = 0;
};

void checkWeights(const BankCatalogue& catalogue, const std::map<std::string, Tally>& byDomain,
                  const Tally& total, const std::string& place, const ShortfallReport& report) {
    for (const Domain& domain : catalogue.domains()) {
        const auto found = byDomain.find(domain.name);
        // A catalogue domain that has no items gets a zero tally, so it is reported whenever its
        // weight exceeds the tolerance.
        const Tally tally = found == byDomain.end() ? Tally{} : found->second;
        const double itemShare = total.items == 0 ? 0 : 100.0 * tally.items / total.items;
        const double markShare = total.marks == 0 ? 0 : 100.0 * tally.marks / total.marks;
        // Both the item share and the mark share must lie within the tolerance. The 1e-9 lets a
        // share exactly 3 points away pass despite rounding. For example, with weight 20, 10 of 40
        // items is 25 %, which is reported.
        const bool off = std::fabs(itemShare - domain.weight) > kWeightTolerance + 1e-9 ||
                         std::fabs(markShare - domain.weight) > kWeightTolerance + 1e-9;
        if (!off) continue;
        report(place, "domain " + domain.name,
               percent(itemShare) + " of the items and " + percent(markShare) + " of the marks; " +
                   std::to_string(domain.weight) + " % +/- 3 wanted");
    }
}

struct KindNeed {
    Kind kind;
    // Points into ExamShape, so one loop checks each kind's minimum.
    int ExamShape::*least;
    const char* type;
};

constexpr KindNeed kKindNeeds[] = {
    {Kind::HotSpot, &ExamShape::hotSpots, "HOT SPOT"},
    {Kind::TextDragDrop, &ExamShape::textDragDrops, "Text Drag Drop"},
    {Kind::DragDrop, &ExamShape::dragDrops, "Drag Drop"},
    {Kind::Simulation, &ExamShape::simulations, "CCNA Network"},
};

void checkExam(const BankCatalogue& catalogue, const ExamShape& shape,
               const std::vector<const ItemFacts*>& examItems, const std::string& place,
               const ShortfallReport& report) {
    // A shape with 0 items asks for no count.
    if (shape.items > 0 && examItems.size() != static_cast<size_t>(shape.items)) {
        report(place, "item",
               items(examItems.size()) + ", " + std::to_string(shape.items) + " wanted");
    }
    // An exam nobody has written for yet needs no more lines than that.
    if (examItems.empty()) return;
    std::map<std::string, Tally> byDomain;
    std::map<Kind, int> byKind;
    Tally total;
    for (const ItemFacts* item : examItems) {
        Tally& tally = byDomain[item->domain];
        ++tally.items;
        tally.marks += item->marks;
        ++total.items;
        total.marks += item->marks;
        if (item->kind) ++byKind[*item->kind];
    }
    if (shape.perDomain > 0) {
        // Only catalogue domains are checked. Items of other domains count toward the total but
        // never get a line of their own.
        for (const Domain& domain : catalogue.domains()) {
            const size_t count = byDomain[domain.name].items;
            if (count == static_cast<size_t>(shape.perDomain)) continue;
            report(place, "domain " + domain.name,
                   items(count) + ", " + std::to_string(shape.perDomain) + " wanted");
        }
    }
    if (shape.weighted) checkWeights(catalogue, byDomain, total, place, report);
    for (const KindNeed& need : kKindNeeds) {
        const int least = shape.*need.least;
        // Items whose kind is unknown are not counted for any kind. A minimum of 0 always passes.
        if (byKind[need.kind] >= least) continue;
        report(place, std::string("type ") + need.type,
               items(byKind[need.kind]) + ", at least " + std::to_string(least) + " wanted");
    }
}

void checkBankWide(const BankCatalogue& catalogue, const std::vector<ItemFacts>& examItems,
                   const std::vector<ItemFacts>& quizItems, const ShortfallReport& report) {
    const BankShape shape = catalogue.bankShape();
    std::set<std::string> distinct;
    std::map<std::string, size_t> byTopic;
    std::map<std::string, std::set<std::string>> levels;
    for (const ItemFacts& item : examItems) {
        // An item used by several exams counts once, and only its first occurrence gives its topic
        // and level.
        if (!distinct.insert(item.item.ident).second) continue;
        ++byTopic[item.examtopic];
        levels[item.domain].insert(item.level);
    }
    if (distinct.size() < static_cast<size_t>(shape.examItems)) {
        report("the bank", "exam items",
               std::to_string(distinct.size()) + ", at least " + std::to_string(shape.examItems) +
                   " wanted");
    }
    for (const ExamTopic& topic : catalogue.topics()) {
        if (byTopic[topic.number] >= static_cast<size_t>(shape.topicItems)) continue;
        report("exam topic " + topic.number, "exam items",
               std::to_string(byTopic[topic.number]) + ", at least " +
                   std::to_string(shape.topicItems) + " wanted");
    }
    std::map<std::string, size_t> quizByDomain;
    // Quiz items are counted without removing duplicates.
    for (const ItemFacts& item : quizItems) ++quizByDomain[item.domain];
    for (const Domain& domain : catalogue.domains()) {
        if (quizByDomain[domain.name] < static_cast<size_t>(shape.quizPerDomain)) {
            report("domain " + domain.name, "quiz items",
                   std::to_string(quizByDomain[domain.name]) + ", at least " +
                       std::to_string(shape.quizPerDomain) + " wanted");
        }
        for (const char* level : {"Beginner", "Intermediate", "Expert"}) {
            // Level lines appear only when the shape asks for all levels, and only the levels of
            // exam items are considered.
            if (!shape.allLevels || levels[domain.name].contains(level)) continue;
            report("domain " + domain.name, "level", std::string("no exam item is ") + level);
        }
    }
}

}  // namespace

void checkShape(const BankCatalogue& catalogue, const pugi::xpath_node_set& exams,
                const std::vector<ItemFacts>& examItems, const std::vector<ItemFacts>& quizItems,
                Completeness completeness, LintProblems& problems) {
    const ShortfallReport report(completeness, problems);
    const std::vector<pugi::xml_node> headers = catalogue.exams();
    const std::vector<std::string> names = examNames(exams);
    // Exams and headers are paired by index. The loop stops at the shorter list, so an exam with
    // no header, or a header with no exam, is never checked.
    for (size_t e = 0; e < exams.size() && e < headers.size(); ++e) {
        std::vector<const ItemFacts*> inExam;
        for (const ItemFacts& item : examItems) {
            // Membership is decided by identity with the assessment node, not by title.
            if (item.item.assessment == exams[e].node()) inExam.push_back(&item);
        }
        checkExam(catalogue, BankCatalogue::shapeOf(headers[e]), inExam, examPlace(names[e]),
                  report);
    }
    checkBankWide(catalogue, examItems, quizItems, report);
}

void checkPracticeCount(const std::filesystem::path& systemFile, const pugi::xpath_node_set& exams,
                        Completeness completeness, LintProblems& problems) {
    pugi::xml_document system;
    if (!system.load_file(systemFile.c_str()))
        return;  // the build reports a System file it cannot read
    const pugi::xml_attribute count =
        system.select_node("//CAPTION/TEST[@type='PracticeTest']/@Count").attribute();
    size_t practice = 0;
    for (const pugi::xpath_node exam : exams) {
        // An assessment counts as practice only when its title equals kPracticeTitle exactly.
        practice += std::string_view(exam.node().attribute("title").value()) == kPracticeTitle;
    }
    // A missing Count attribute is never reported. A Count that is not a number reads as 0 through
    // pugixml, so it is reported whenever the bank holds practice exams. For example, Count "3"
    // with two practice assessments is reported.
    if (!count || count.as_int() == static_cast<int>(practice)) return;
    ShortfallReport(completeness, problems)(
        "the System file", "CAPTION/TEST[@type='PracticeTest']/@Count",
        inQuotes(count.value()) + " practice exams announced, the bank holds " +
            std::to_string(practice));
}

}  // namespace quarnell::qbank
