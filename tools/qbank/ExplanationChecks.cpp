#include "tools/qbank/ExplanationChecks.h"

#include <regex>
#include <sstream>
#include <string>

#include "questions/ItemReading.h"

namespace quarnell::qbank {

namespace {

constexpr size_t kFewestWords = 60;
constexpr size_t kMostWords = 160;

// The explanation the answer review shows: the choice, fill-in and picture kinds keep it in
// `explanation`, the simulation in `Explanation`.
std::string explanationOf(pugi::xml_node item) {
    for (const char* path : {"presentation/explanation/mattext", "presentation/Explanation/mattext",
                             ".//explanation/mattext"}) {
        if (const pugi::xml_node found = item.select_node(path).node()) return nodeText(found);
    }
    return {};
}

// The words of the text, and the text with its white space runs made single spaces.
std::string singleSpaced(const std::string& text, size_t& words) {
    std::istringstream in(text);
    std::string word;
    std::string joined;
    words = 0;
    while (in >> word) {
        joined += (joined.empty() ? "" : " ") + word;
        ++words;
    }
    return joined;
}

// An option named by its place ("the second option", "answer C") is another option once an
// attempt shuffles them; an explanation names options by what they say.
std::string optionNamedByPlace(const std::string& text) {
    static const std::regex byPlace(
        R"(\b([Tt]he (first|second|third|fourth|fifth|sixth|last) (option|answer|choice))\b|)"
        R"(\b([Oo]ption|[Aa]nswer|[Cc]hoice) [A-F]\b)");
    std::smatch found;
    return std::regex_search(text, found, byPlace) ? found.str() : std::string();
}

}  // namespace

void checkExplanations(const std::vector<BankItem>& items, const BankCatalogue& catalogue,
                       LintProblems& problems) {
    for (const BankItem& item : items) {
        const std::string number = item.node.attribute("examtopic").value();
        const ExamTopic* topic = catalogue.topic(number);
        if (!topic) continue;  // the assembler reported it
        size_t words = 0;
        const std::string text = singleSpaced(explanationOf(item.node), words);
        const std::string ending = "Exam topic " + number + ": " + topic->title + ".";
        if (!text.ends_with(ending)) {
            problems.error(item.place, "explanation", "does not end with " + inQuotes(ending));
        }
        if (const std::string named = optionNamedByPlace(text); !named.empty()) {
            problems.error(item.place, "explanation",
                           inQuotes(named) + " names an option by its place, which shuffling changes");
        }
        if (words < kFewestWords || words > kMostWords) {
            problems.error(item.place, "explanation",
                           std::to_string(words) + " words, " + std::to_string(kFewestWords) +
                               " to " + std::to_string(kMostWords) + " wanted");
        }
    }
}

}  // namespace quarnell::qbank
