/*
 * Collects lint problems in the order they are found and formats them for the report. Free helpers
 * shape the quoting and numbering used inside messages. The `error` and `warning` calls append
 * entries. The counts and `print` are derived from the same list each time they are called, so
 * they always agree with it.
 */
#include "tools/qbank/LintProblems.h"

#include <algorithm>

namespace quarnell::qbank {

namespace {

// Adds the plural "s" for every count but 1: counted(1, "item") gives "1 item", and counted(0,
// "error") gives "0 errors".
std::string counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

// For example, numberedElement("resprocessing/respcondition", 2) gives
// "resprocessing/respcondition 2". Callers count k from 1.
std::string numberedElement(const std::string& path, size_t k) {
    return path + " " + std::to_string(k);
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

void LintProblems::error(const std::string& place, const std::string& element,
                         const std::string& message) {
    problems_.push_back({Severity::Error, place, element, message});
}

void LintProblems::warning(const std::string& place, const std::string& element,
                           const std::string& message) {
    problems_.push_back({Severity::Warning, place, element, message});
}

void LintProblems::append(const LintProblems& other) {
    problems_.insert(problems_.end(), other.problems_.begin(), other.problems_.end());
}

size_t LintProblems::errorCount() const {
    return static_cast<size_t>(std::count_if(problems_.begin(), problems_.end(), [](const auto& p) {
        return p.severity == Severity::Error;
    }));
}

// A set, so a place with several errors appears once, and the places come back sorted.
std::set<std::string> LintProblems::placesWithErrors() const {
    std::set<std::string> places;
    for (const LintProblem& problem : problems_) {
        if (problem.severity == Severity::Error) places.insert(problem.place);
    }
    return places;
}

// The summary line comes last and is printed even when there are no problems. It uses
// `warningCount`, which counts everything that is not an error.
void LintProblems::print(std::ostream& out, const std::string& what, size_t itemCount) const {
    for (const LintProblem& problem : problems_) {
        out << (problem.severity == Severity::Error ? "error: " : "warning: ") << problem.place
            << ": " << problem.element << ": " << problem.message << '\n';
    }
    out << what << ": " << counted(itemCount, "item") << ", " << counted(errorCount(), "error")
        << ", " << counted(warningCount(), "warning") << '\n';
}

}  // namespace quarnell::qbank
