/*
 * Collects the facts of every exam item and quiz item of an assembled bank folder and prints four
 * Markdown tables to standard output. rowsOf groups those facts into rows: one per exam in the
 * bank's order, then an All exams row, and finally the quiz row. The print functions read the rows
 * in that order, and printTopics depends on the last two being All exams and the quiz. Rows hold
 * pointers into the fact vectors, which runStats keeps alive until printing ends.
 */
#include "tools/qbank/StatsCommand.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "tools/qbank/Arguments.h"
#include "tools/qbank/BalanceChecks.h"
#include "tools/qbank/BankAssembler.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/ItemFacts.h"
#include "tools/qbank/ToolError.h"
#include "util/AppFolder.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAllExams = "All exams";

// One row of the tables: an exam, the quiz, or all exam items of the bank.
struct Row {
    std::string name;
    std::string minutes;
    std::vector<const ItemFacts*> items;
};

std::string percent(double part, double whole) {
    char text[16];
    // Rounded to a whole percent: 1 of 3 gives "33 %", and a whole of 0 gives "0 %" instead of
    // dividing by zero.
    std::snprintf(text, sizeof text, "%.0f %%", whole == 0 ? 0.0 : 100.0 * part / whole);
    return text;
}

int marksOf(const Row& row) {
    int marks = 0;
    for (const ItemFacts* item : row.items) marks += item->marks;
    return marks;
}

// The exam times the program reads from the System file beside the bank folder.
struct ExamTimes {
    // "-" stays when the System file cannot be loaded or lacks the element.
    std::string trial = "-";
    std::string test = "-";
};

ExamTimes examTimes(const fs::path& bankFolder) {
    // The System file is resolved through AppFolder from the folder that holds the bank folder,
    // not from the bank folder itself.
    const fs::path system =
        AppFolder(fs::absolute(bankFolder).parent_path()).resolve("Database/System.xml");
    pugi::xml_document doc;
    ExamTimes times;
    if (!doc.load_file(system.c_str())) return times;
    if (const auto trial = doc.select_node("//TrialTime")) times.trial = trial.node().text().get();
    if (const auto test = doc.select_node("//TestTime")) times.test = test.node().text().get();
    return times;
}

std::vector<Row> rowsOf(const AssembledBank& bank, const std::vector<ItemFacts>& examFacts,
                        const std::vector<ItemFacts>& quizFacts, const ExamTimes& times) {
    std::vector<Row> rows;
    const pugi::xpath_node_set exams = bankAssessments(bank.questionBank());
    const std::vector<std::string> names = examNames(exams);
    for (size_t e = 0; e < exams.size(); ++e) {
        // The trial exam shows the trial time and every other exam the test time; an exam's items
        // are those whose assessment node is that exam's node.
        Row row{names[e], names[e] == kTrialTitle ? times.trial : times.test, {}};
        for (const ItemFacts& item : examFacts) {
            if (item.item.assessment == exams[e].node()) row.items.push_back(&item);
        }
        rows.push_back(std::move(row));
    }
    // An item can sit in several exams, so All exams keeps only the first fact of each ident; its
    // minutes stay empty.
    Row all{kAllExams, "", {}};
    std::set<std::string> seen;
    for (const ItemFacts& item : examFacts) {
        if (seen.insert(item.item.ident).second) all.items.push_back(&item);
    }
    rows.push_back(std::move(all));
    Row quiz{kQuizName, "", {}};
    for (const ItemFacts& item : quizFacts) quiz.items.push_back(&item);
    rows.push_back(std::move(quiz));
    return rows;
}

void printHeader(std::ostream& out, const std::vector<std::string>& columns) {
    out << '|';
    for (const std::string& column : columns) out << ' ' << column << " |";
    out << "\n|";
    for (size_t k = 0; k < columns.size(); ++k) out << "---|";
    out << '\n';
}

void printRow(std::ostream& out, const std::vector<std::string>& cells) {
    out << '|';
    for (const std::string& cell : cells) out << ' ' << cell << " |";
    out << '\n';
}

struct KindColumn {
    Kind kind;
    const char* title;
};

// Sets the order of the kind columns; an item of a kind not listed counts under Items but in no
// kind column.
constexpr KindColumn kKindColumns[] = {
    {Kind::SingleChoice, "Single"},    {Kind::MultipleChoice, "Multiple"},
    {Kind::FillInBlanks, "Fill-in"},   {Kind::HotSpot, "Hot spot"},
    {Kind::TextDragDrop, "Text drag"}, {Kind::DragDrop, "Diagram drag"},
    {Kind::Simulation, "Simulation"},
};

void printSizes(std::ostream& out, const std::vector<Row>& rows) {
    out << "### Items, marks, minutes and kinds\n\n";
    std::vector<std::string> columns = {"Exam", "Items", "Marks", "Minutes"};
    for (const KindColumn& column : kKindColumns) columns.emplace_back(column.title);
    printHeader(out, columns);
    for (const Row& row : rows) {
        std::vector<std::string> cells = {row.name, std::to_string(row.items.size()),
                                          std::to_string(marksOf(row)), row.minutes};
        for (const KindColumn& column : kKindColumns) {
            size_t count = 0;
            for (const ItemFacts* item : row.items) count += item->kind == column.kind;
            cells.push_back(std::to_string(count));
        }
        printRow(out, cells);
    }
    out << '\n';
}

void printDomains(std::ostream& out, const std::vector<Row>& rows, const BankCatalogue& catalogue) {
    out << "### Domains: share of the items / of the marks (weight)\n\n";
    std::vector<std::string> columns = {"Exam"};
    for (const Domain& domain : catalogue.domains()) {
        columns.push_back(domain.name + " (" + std::to_string(domain.weight) + " %)");
    }
    printHeader(out, columns);
    for (const Row& row : rows) {
        std::vector<std::string> cells = {row.name};
        const int marks = marksOf(row);
        for (const Domain& domain : catalogue.domains()) {
            size_t items = 0;
            int domainMarks = 0;
            for (const ItemFacts* item : row.items) {
                if (item->domain != domain.name) continue;
                ++items;
                domainMarks += item->marks;
            }
            // Each cell reads items: share of the row's items / share of its marks; 4 items with 6
            // marks in a row of 20 items and 30 marks give "4: 20 % / 20 %".
            cells.push_back(std::to_string(items) + ": " + percent(items, row.items.size()) +
                            " / " + percent(domainMarks, marks));
        }
        printRow(out, cells);
    }
    out << '\n';
}

void printLevelsAndKeys(std::ostream& out, const std::vector<Row>& rows) {
    out << "### Levels and keys\n\n";
    printHeader(
        out, {"Exam", "Beginner", "Intermediate", "Expert", "Single-choice keys A / B / C / D / E+",
              "Most common multiple-choice keys", "Longest option is a key"});
    for (const Row& row : rows) {
        std::map<std::string, size_t> levels;
        // Five buckets for key positions A to D and E+; a single-choice item counts here only when
        // it has exactly one key.
        std::vector<size_t> positions(5);
        std::map<std::string, size_t> keySets;
        size_t singles = 0, multiples = 0, choices = 0, longest = 0;
        for (const ItemFacts* item : row.items) {
            ++levels[item->level];
            if (item->kind == Kind::SingleChoice && item->keys.size() == 1) {
                // Key index 0 lands in the A bucket, and indexes 4 and higher all go to the fifth
                // bucket, E+.
                ++positions[std::min<size_t>(item->keys.front(), 4)];
                ++singles;
            }
            if (item->kind == Kind::MultipleChoice) {
                ++keySets[keyLetters(item->keys)];
                ++multiples;
            }
            if (item->kind == Kind::SingleChoice || item->kind == Kind::MultipleChoice) {
                ++choices;
                // Both choice kinds count towards the share of items whose longest option is a
                // key.
                longest += item->longestIsKey;
            }
        }
        std::string keys;
        for (const size_t count : positions) {
            keys += (keys.empty() ? "" : " / ") + percent(count, singles);
        }
        std::string mostCommon = "-";
        size_t most = 0;
        // The map runs in sorted letter order and only a strictly larger count replaces the
        // leader, so a tie goes to the letters that sort first; with no multiple-choice item the
        // cell stays "-".
        for (const auto& [letters, count] : keySets) {
            if (count > most) {
                most = count;
                mostCommon = letters + " " + percent(count, multiples);
            }
        }
        // Levels other than Beginner, Intermediate and Expert are counted but get no column.
        printRow(out, {row.name, std::to_string(levels["Beginner"]),
                       std::to_string(levels["Intermediate"]), std::to_string(levels["Expert"]),
                       keys, mostCommon, percent(longest, choices)});
    }
    out << '\n';
}

void printTopics(std::ostream& out, const std::vector<Row>& rows, const BankCatalogue& catalogue) {
    out << "### Exam topics: exam items / quiz items\n\n";
    // Exam counts come from the All exams row, so an item in several exams counts once for its
    // topic.
    const Row& all = rows[rows.size() - 2];
    const Row& quiz = rows.back();
    std::map<std::string, size_t> examCounts;
    std::map<std::string, size_t> quizCounts;
    for (const ItemFacts* item : all.items) ++examCounts[item->examtopic];
    for (const ItemFacts* item : quiz.items) ++quizCounts[item->examtopic];
    printHeader(out, {"Domain", "Topics with exam items", "By topic"});
    for (size_t d = 0; d < catalogue.domains().size(); ++d) {
        size_t topics = 0;
        size_t covered = 0;
        std::string byTopic;
        for (const ExamTopic& topic : catalogue.topics()) {
            // topic.domain is an index into the catalogue's domains, matched against the loop
            // position d.
            if (topic.domain != d) continue;
            ++topics;
            // A topic is covered when it has at least one exam item; each entry reads the topic
            // number, then exam items / quiz items.
            covered += examCounts[topic.number] > 0;
            byTopic += (byTopic.empty() ? "" : ", ") + topic.number + " " +
                       std::to_string(examCounts[topic.number]) + "/" +
                       std::to_string(quizCounts[topic.number]);
        }
        printRow(out, {catalogue.domains()[d].name,
                       std::to_string(covered) + " of " + std::to_string(topics), byTopic});
    }
}

}  // namespace

int runStats(const std::vector<std::string>& args) {
    const Arguments parsed = Arguments::parse(args, {1, {}, {}});
    const fs::path folder = parsed.positional(0);
    if (!isBankFolder(folder)) {
        throw ToolError(folder.string() + " is no bank folder (exams.xml and items/)");
    }
    const AssembledBank bank(folder);
    const std::vector<ItemFacts> examFacts = itemFacts(bankItems(bank.questionBank()));
    const std::vector<ItemFacts> quizFacts = itemFacts(quizItems(bank.quiz()));
    const std::vector<Row> rows = rowsOf(bank, examFacts, quizFacts, examTimes(folder));
    // The tables go to a string first, so an exception while building them leaves standard output
    // empty.
    std::ostringstream out;
    printSizes(out, rows);
    printDomains(out, rows, bank.catalogue());
    printLevelsAndKeys(out, rows);
    printTopics(out, rows, bank.catalogue());
    std::cout << out.str();
    // The fault count goes only to stderr, and the command still returns 0.
    if (bank.problems().errorCount() > 0) {
        std::cerr << "qbank stats: " << bank.problems().errorCount()
                  << " items with faults are left out (qbank lint lists them)\n";
    }
    return 0;
}

}  // namespace quarnell::qbank
