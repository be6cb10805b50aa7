#pragma once

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell::qbank {

enum class Severity { Error, Warning };

// One fault of the question bank: where it is ("item 1001 (Trial Test)"), the element or
// attribute at fault and what is wrong with it.
struct LintProblem {
    Severity severity;
    std::string place;
    std::string element;
    std::string message;
};

// How problems quote a text of the bank: "text".
std::string inQuotes(std::string_view text);

// How problems name the k-th of several elements: "resprocessing/respcondition 2".
std::string numberedElement(const std::string& path, size_t k);

// The problems found so far, in the order found.
class LintProblems {
  public:
    void error(const std::string& place, const std::string& element, const std::string& message);
    void warning(const std::string& place, const std::string& element, const std::string& message);

    // Adds the other's problems after these.
    void append(const LintProblems& other);

    const std::vector<LintProblem>& all() const { return problems_; }
    size_t errorCount() const;
    // The places that have at least one error.
    std::set<std::string> placesWithErrors() const;
    size_t warningCount() const { return problems_.size() - errorCount(); }

    // One line per problem, then "<what>: N items, E errors, W warnings".
    void print(std::ostream& out, const std::string& what, size_t itemCount) const;

  private:
    std::vector<LintProblem> problems_;
};

}  // namespace quarnell::qbank
