/*
 * Reads the maximum marks of each item the way its kind scores them, and checks the marks and the
 * exam totals against the 16-bit range. Each kind is routed by `readMaxMarks` to a setvar sum, to
 * an attribute, or to the diagram rule. Every reader returns a `MarksReading`, whose faults feed
 * `checkItemMarks` and whose marks feed `itemMaxMarks`. `checkExamTotals` then sums `itemMaxMarks`
 * per exam and over the practice exams. Any fault clears the marks, so an item with faults always
 * contributes 0 to a total.
 */
#include "tools/qbank/MarkChecks.h"

#include <limits>
#include <string>
#include <string_view>

#include "testing/QuestionFactory.h"
#include "tools/qbank/TextCase.h"

namespace quarnell::qbank {

namespace {

// What reading an item's marks found: the marks, or the faults that keep them from being read.
struct MarksReading {
    struct Fault {
        std::string element;
        std::string message;
    };
    std::optional<int> marks;
    std::vector<Fault> faults;

    // Clearing the marks keeps a faulty reading from also reporting a number. Callers see either
    // marks or faults.
    void fail(std::string element, std::string message) {
        faults.push_back({std::move(element), std::move(message)});
        marks.reset();
    }
};

constexpr const char* kSetvarPath = "resprocessing/respcondition/setvar";

bool fitsInt16(int value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

std::string notAMark(std::string_view text) {
    return inQuotes(text) + " is not a whole number from -32768 to 32767";
}

std::string beyond16Bits(const std::string& what, int sum) {
    return what + " add up to " + std::to_string(sum) + ", beyond 16 bits";
}

// The sum of the `setvar` marks whose action counts for the kind.
MarksReading readSetvarMarks(pugi::xml_node item, bool countsSet) {
    // Starts at 0 so that the counted marks can be added up in place.
    MarksReading reading{0, {}};
    bool anyCounted = false;
    // k counts every respcondition, including those without a setvar, so the number in a message
    // matches the condition's position in the item.
    size_t k = 0;
    for (const pugi::xpath_node condition : item.select_nodes("resprocessing/respcondition")) {
        ++k;
        const pugi::xml_node setvar = condition.node().child("setvar");
        if (!setvar) continue;
        const std::string text = nodeText(setvar);
        const auto marks = toInt16(text);
        // A setvar that is not a 16-bit number is a fault whatever its action, and it stops the
        // reading at the first such setvar.
        if (!marks) {
            reading.fail(numberedElement("resprocessing/respcondition", k) + "/setvar",
                         notAMark(text));
            return reading;
        }
        const std::string_view action = setvar.attribute("action").value();
        // "Add" always counts, and "Set" counts only for single choice. For example, conditions
        // with Add 2 and Set 3 give 5 for single choice and 2 for multiple choice. Any other
        // action is skipped.
        if (action != "Add" && (action != "Set" || !countsSet)) continue;
        anyCounted = true;
        *reading.marks += *marks;
        // The sum is checked after each addition, so the fault reports the first partial sum that
        // leaves the range. For example, 30000 then 5000 reports 35000.
        if (!fitsInt16(*reading.marks)) {
            reading.fail(kSetvarPath, beyond16Bits("the marks", *reading.marks));
            return reading;
        }
    }
    // Raised only when no setvar had a counted action. Conditions that exist but use other actions
    // still leave the item without marks.
    if (!anyCounted) {
        reading.fail(kSetvarPath, countsSet ? "missing (the marks, action \"Add\" or \"Set\")"
                                            : "missing (the marks, action \"Add\")");
    }
    return reading;
}

MarksReading readAttributeMarks(pugi::xml_attribute attribute, const std::string& element) {
    // Default-constructed, so the marks stay empty unless the attribute parses.
    MarksReading reading;
    if (!attribute) {
        reading.fail(element, "missing (the maximum marks)");
    } else if (const auto marks = toInt16(attribute.value())) {
        reading.marks = *marks;
    } else {
        reading.fail(element, notAMark(attribute.value()));
    }
    return reading;
}

// Each piece scores the marks of the first area titled with its ident; the item is right only
// when they add up to MaxMarks exactly.
void checkPieceMarks(pugi::xml_node item, int maxMarks, MarksReading& reading) {
    // Pieces whose ident has no titled area are skipped and add nothing. For example, MaxMarks 4
    // with areas 1, 1 and 1 gives 3, and the fault is reported.
    int sum = 0;
    for (const pugi::xpath_node piece :
         item.select_nodes("presentation/response_xy/render_hotspot/response_label")) {
        const std::string ident = piece.node().attribute("ident").value();
        const pugi::xml_node area = firstAreaTitled(item, ident);
        if (!area) continue;
        const std::string text = nodeText(area.child("setvar"));
        const auto marks = toInt16(text);
        // A bad area ends the check without the sum comparison, so only that fault is reported.
        if (!marks) {
            reading.fail("resprocessing/respcondition[@title='" + ident + "']/setvar",
                         notAMark(text));
            return;
        }
        sum += *marks;
    }
    if (sum != maxMarks) {
        reading.fail("@MaxMarks", std::to_string(maxMarks) + ", but the pieces' areas give " +
                                      std::to_string(sum) +
                                      ": the item can never be answered correctly");
    }
}

// The diagram check runs only when MaxMarks could be read.
MarksReading readDragDropMarks(pugi::xml_node item) {
    MarksReading reading = readAttributeMarks(item.attribute("MaxMarks"), "@MaxMarks");
    if (!reading.marks) return reading;
    checkPieceMarks(item, *reading.marks, reading);
    // Only a reading that survived the piece check is changed. EvalComp is compared trimmed and
    // upper-cased, so " yes " counts as YES; anything else makes the item worth 1 mark.
    if (reading.marks && upperCase(trimSpaces(item.attribute("EvalComp").value())) != "YES") {
        reading.marks = 1;
    }
    return reading;
}

MarksReading readMaxMarks(pugi::xml_node item, Kind kind) {
    switch (kind) {
        case Kind::SingleChoice:
            return readSetvarMarks(item, true);
        case Kind::MultipleChoice:
        case Kind::FillInBlanks:
        case Kind::HotSpot:
            return readSetvarMarks(item, false);
        case Kind::TextDragDrop:
            return readAttributeMarks(item.attribute("MaxMarks"), "@MaxMarks");
        case Kind::DragDrop:
            return readDragDropMarks(item);
        case Kind::Simulation: {
            const pugi::xml_attribute sixth = nthAttribute(item, 6);
            // An item with fewer than six attributes is named "@*", giving "@* (the sixth
            // attribute)".
            const std::string element = sixth ? "@" + std::string(sixth.name()) : "@*";
            return readAttributeMarks(sixth, element + " (the sixth attribute)");
        }
    }
    // Reached only for a Kind outside the listed enumerators. The reading then has neither marks
    // nor faults.
    return {};
}

void checkTotal(const std::string& place, int total, LintProblems& problems) {
    if (!fitsInt16(total)) {
        problems.error(place, "item", beyond16Bits("the items' maximum marks", total));
    }
}

}  // namespace

std::optional<int> itemMaxMarks(pugi::xml_node item, Kind kind) {
    return readMaxMarks(item, kind).marks;
}

// Every fault becomes an error at the item's place. Successful readings add nothing.
void checkItemMarks(const BankItem& item, Kind kind, LintProblems& problems) {
    for (const auto& fault : readMaxMarks(item.node, kind).faults) {
        problems.error(item.place, fault.element, fault.message);
    }
}

void checkExamTotals(const std::vector<BankItem>& items, LintProblems& problems) {
    // Items come exam by exam, so each exam's total ends where the next exam starts.
    pugi::xml_node currentExam;
    int examTotal = 0;
    int practiceTotal = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const BankItem& item = items[i];
        // The total restarts whenever the assessment node changes. An exam whose items are not
        // contiguous would therefore be summed as two separate runs.
        if (item.assessment != currentExam) {
            currentExam = item.assessment;
            examTotal = 0;
        }
        const auto kind = kindOf(item.node.attribute("type").value());
        // An unknown type or unreadable marks counts as 0. Those items are reported elsewhere and
        // do not inflate the total.
        const int marks = kind ? itemMaxMarks(item.node, *kind).value_or(0) : 0;
        examTotal += marks;
        if (std::string_view(item.assessment.attribute("title").value()) == kPracticeTitle) {
            practiceTotal += marks;
        }
        // The total is checked once, at the last item of each run. For example, two items of 20000
        // in one exam give 40000, which is reported.
        const bool examEnds = i + 1 == items.size() || items[i + 1].assessment != currentExam;
        if (examEnds) checkTotal(examPlace(item.exam), examTotal, problems);
    }
    // The practice total spans every assessment with the practice title, even across separate
    // runs, and is checked even when it is 0.
    checkTotal("the practice exams together", practiceTotal, problems);
}

}  // namespace quarnell::qbank
