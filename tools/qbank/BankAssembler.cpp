#include "tools/qbank/BankAssembler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/MarkChecks.h"
#include "tools/qbank/SourceItems.h"
#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

namespace {

// A source item placed in its domain, ready to be ordered.
struct PlacedItem {
    // The source item, whose XML node stays valid only while the collector's documents live.
    SourceItem source;
    // Index into the catalogue's domains, taken from the file's exam topic.
    size_t domain = 0;
    int ident = 0;
};

// The ident as the program looks it up: decimal, no leading zeros, 1 to 32767.
std::optional<int> identNumber(std::string_view text) {
    // The length limit of five digits keeps stoi within int before the range check. Example: "007"
    // and "0" fail on the leading zero, and "40000" fails the range.
    if (text.empty() || text.size() > 5 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int number = std::stoi(std::string(text));
    return number <= 32767 ? std::optional<int>(number) : std::nullopt;
}

bool isLevel(std::string_view level) {
    return level == "Beginner" || level == "Intermediate" || level == "Expert";
}

std::vector<fs::path> itemFiles(const fs::path& itemsFolder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(itemsFolder, error), end; !error && it != end;
         it.increment(error)) {
        // Only regular files ending in ".xml" count; other entries in items/ are ignored.
        if (it->is_regular_file() && it->path().extension() == ".xml") files.push_back(it->path());
    }
    if (error) throw ToolError("cannot list " + itemsFolder.string() + ": " + error.message());
    // Sorted by path so that the files, and the "#n" numbers of items without an ident, follow the
    // same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// Each domain's items spread evenly over the sequence: the i-th of a domain's n items sits at
// (2i + 1) / 2n of the way; ties go to the lower domain.
std::vector<PlacedItem> mixedOrder(std::vector<PlacedItem> items) {
    // The sort by domain comes before the stable sort below, so equal fractions keep the lower
    // domain first.
    std::sort(items.begin(), items.end(), [](const PlacedItem& a, const PlacedItem& b) {
        return std::tie(a.domain, a.ident) < std::tie(b.domain, b.ident);
    });
    std::map<size_t, long> domainCounts;
    for (const PlacedItem& item : items) ++domainCounts[item.domain];
    struct Slot {
        long numerator;
        long denominator;
        const PlacedItem* item;
    };
    std::vector<Slot> slots;
    std::map<size_t, long> seen;
    for (const PlacedItem& item : items) {
        // Example: domain 0 with two items gets 1/4 and 3/4, and domain 1 with one item gets 1/2,
        // giving the order d0, d1, d0.
        slots.push_back({2 * seen[item.domain]++ + 1, 2 * domainCounts[item.domain], &item});
    }
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        // Comparing by cross-multiplication in long avoids floating rounding between equal
        // fractions.
        return a.numerator * b.denominator < b.numerator * a.denominator;
    });
    std::vector<PlacedItem> ordered;
    for (const Slot& slot : slots) ordered.push_back(*slot.item);
    return ordered;
}

int examMaxMarks(pugi::xml_node assessment) {
    int total = 0;
    for (const pugi::xml_node item : assessment.children("item")) {
        const auto kind = kindOf(item.attribute("type").value());
        // Items of an unknown type, or without a maximum, add nothing to the total.
        if (kind) total += itemMaxMarks(item, *kind).value_or(0);
    }
    return total;
}

// The outcome marks from the exam's maximum: a percentage names the first mark of its band
// (rounded up); "LTE" takes the mark below it.
void computeOutcomes(pugi::xml_node assessment, const std::string& code) {
    const int maxMarks = examMaxMarks(assessment);
    pugi::xml_node decvar = assessment.select_node("outcomes_processing/outcomes/decvar").node();
    // The maxvalue attribute is created when absent, then set to the summed marks of the items
    // appended before this call.
    if (!decvar.attribute("maxvalue")) decvar.append_attribute("maxvalue");
    decvar.attribute("maxvalue") = maxMarks;
    for (const pugi::xpath_node found : assessment.select_nodes(
             "outcomes_processing/outcomes_feedback_test/test_variable/variable_test[@percent]")) {
        pugi::xml_node test = found.node();
        const int percent = test.attribute("percent").as_int(-1);
        if (percent < 0 || percent > 100) {
            throw ToolError("exams.xml: exam " + code + ": variable_test/@percent " +
                            inQuotes(test.attribute("percent").value()) +
                            " is no whole number from 0 to 100");
        }
        // This integer form rounds up. Example: 70 % of 37 marks is 25.9, so (2590 + 99) / 100
        // gives 26; with "LTE" the value written is 25.
        const int bandStart = (percent * maxMarks + 99) / 100;
        const bool below = std::string_view(test.attribute("testoperator").value()) == "LTE";
        // The percent attribute is replaced by the computed mark as the element's text.
        test.remove_attribute("percent");
        test.text().set(below ? bandStart - 1 : bandStart);
    }
}

void addDeclaration(pugi::xml_document& doc) {
    pugi::xml_node declaration = doc.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
}

// Reads the items of one topic file into the collection, reporting what cannot be used.
class ItemCollector {
  public:
    ItemCollector(const BankCatalogue& catalogue, LintProblems& problems)
        : catalogue_(catalogue), problems_(problems) {}

    void readFile(const fs::path& path) {
        const std::string name = "items/" + path.filename().string();
        // Each document sits behind a unique_ptr, so growing documents_ does not move it and the
        // nodes held in byExam_ stay valid.
        auto doc = std::make_unique<pugi::xml_document>();
        const std::string bytes = readInputFile(path);
        const pugi::xml_parse_result parsed = doc->load_buffer(bytes.data(), bytes.size());
        if (!parsed) {
            problems_.error(name, "file",
                            std::string("is not XML: ") + parsed.description() + " at byte " +
                                std::to_string(parsed.offset));
            // An unparsed file is not kept and none of its items are read.
            return;
        }
        const pugi::xml_node root = doc->child("items");
        const std::string examtopic = root.attribute("examtopic").value();
        const ExamTopic* topic = catalogue_.topic(examtopic);
        if (!topic) {
            problems_.error(name, "items/@examtopic",
                            inQuotes(examtopic) + " is no exam topic of exams.xml");
            return;
        }
        // A file named after another topic is an error, but its items are still read under the
        // topic it declares.
        if (path.stem().string() != examtopic) {
            problems_.error(name, "items/@examtopic",
                            "exam topic " + examtopic + " belongs in items/" + examtopic + ".xml");
        }
        for (const pugi::xml_node node : root.children()) {
            if (node.type() == pugi::node_element) readItem(node, name, *topic);
        }
        // Kept only when the topic is known; its items' nodes depend on this document living as
        // long as the collector.
        documents_.push_back(std::move(doc));
    }

    std::map<std::string, std::vector<PlacedItem>>& byExam() { return byExam_; }
    size_t count() const { return count_; }

  private:
    void readItem(pugi::xml_node node, const std::string& file, const ExamTopic& topic) {
        // Counted before any check, so the place number "#n" gives each item's position among all
        // items read, faulty ones included.
        ++count_;
        SourceItem source{node, topic.number, node.attribute("ident").value(),
                          node.attribute("exams").value(), ""};
        source.place = file + " " + node.name() + " " +
                       (source.ident.empty() ? "#" + std::to_string(count_) : source.ident);
        const auto ident = identNumber(source.ident);
        if (!ident) {
            problems_.error(source.place, "@ident",
                            inQuotes(source.ident) +
                                " is no decimal number from 1 to 32767 without leading zeros");
            return;
        }
        // The first item to claim an ident keeps it; each later one is reported and left out.
        if (!idents_.insert(*ident).second) {
            problems_.error(source.place, "@ident", "already used by another item");
            return;
        }
        if (!catalogue_.knowsCode(source.exams)) {
            problems_.error(
                source.place, "@exams",
                inQuotes(source.exams) + " names no exam (" + catalogue_.codeList() + ")");
            return;
        }
        const std::string_view level = node.attribute("level").value();
        // A bad level is reported, but the item is still kept.
        if (!isLevel(level)) {
            problems_.error(source.place, "@level",
                            inQuotes(level) + " is not Beginner, Intermediate or Expert");
        }
        if (node.attribute("topic")) {
            problems_.warning(source.place, "@topic",
                              "the build writes the domain of the file's exam topic instead");
        }
        // The domain comes from the file's exam topic, never from the item's own attributes.
        byExam_[source.exams].push_back({source, topic.domain, *ident});
    }

    const BankCatalogue& catalogue_;
    LintProblems& problems_;
    std::vector<std::unique_ptr<pugi::xml_document>> documents_;
    std::map<std::string, std::vector<PlacedItem>> byExam_;
    // Shared across all files, so idents must be unique in the whole bank.
    std::set<int> idents_;
    size_t count_ = 0;
};

}  // namespace

bool isBankFolder(const fs::path& folder) {
    std::error_code error;
    // Both checks share one error_code; the second runs only when exams.xml is a regular file.
    return fs::is_regular_file(folder / kExamsFile, error) &&
           fs::is_directory(folder / kItemsFolder, error);
}

AssembledBank::AssembledBank(const fs::path& bankFolder)
    : catalogue_(BankCatalogue::read(bankFolder / kExamsFile)) {
    const fs::path itemsFolder = bankFolder / kItemsFolder;
    std::error_code error;
    if (!fs::is_directory(itemsFolder, error)) {
        throw ToolError("no items folder " + itemsFolder.string());
    }
    ItemCollector collector(catalogue_, problems_);
    for (const fs::path& file : itemFiles(itemsFolder)) collector.readFile(file);
    sourceItems_ = collector.count();

    auto appendItems = [this, &collector](const std::string& code, pugi::xml_node parent) {
        // operator[] gives an empty list for an exam code that no item names, so such an exam gets
        // no items.
        for (const PlacedItem& item : mixedOrder(collector.byExam()[code])) {
            appendProgramItem(item.source, catalogue_.domains()[item.domain].name, parent,
                              problems_);
        }
    };
    addDeclaration(questionBank_);
    pugi::xml_node exams =
        questionBank_.append_child("MainQuestionBank").append_child("questestinterop");
    for (const pugi::xml_node header : catalogue_.exams()) {
        pugi::xml_node assessment = exams.append_copy(header);
        const std::string code = assessment.attribute("exams").value();
        // The shape attributes belong to the source format, so they are stripped from the copied
        // header before it is written.
        for (const char* attribute : kShapeAttributes) assessment.remove_attribute(attribute);
        appendItems(code, assessment);
        // Runs after appendItems, because the maximum marks are summed from the items now under
        // the assessment.
        computeOutcomes(assessment, code);
    }
    addDeclaration(quiz_);
    appendItems(std::string(kQuizCode),
                quiz_.append_child("QuizQuestionBank").append_child("Main"));
}

std::string documentText(const pugi::xml_document& doc) {
    std::ostringstream text;
    // Two-space indentation, in UTF-8, with the declaration added when the document was built.
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

}  // namespace quarnell::qbank
