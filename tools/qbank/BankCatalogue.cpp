/*
 * Reads the bank's "exams.xml" once and answers lookups from it. read parses the file into a
 * shared document, copies each domain and its exam topics into plain vectors, and throws when the
 * file lacks domains or exam headers. Domains and topics are then served from those vectors, while
 * exams(), exam(), shapeOf() and bankShape() read the document's nodes on each call. Sharing the
 * document keeps the catalogue copyable and keeps the nodes it hands out valid while any copy
 * lives.
 */
#include "tools/qbank/BankCatalogue.h"

#include <algorithm>

#include "questions/ItemReading.h"
#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"

namespace quarnell::qbank {

namespace {

// Where the exam headers lie; the error for a file without headers also quotes this path.
constexpr const char* kExamsPath = "bank/questestinterop/assessment";

}  // namespace

BankCatalogue BankCatalogue::read(const std::filesystem::path& examsFile) {
    BankCatalogue catalogue;
    catalogue.doc_ = std::make_shared<pugi::xml_document>();
    parseXmlInput(*catalogue.doc_, readInputFile(examsFile), examsFile.string());
    for (const pugi::xpath_node found : catalogue.doc_->select_nodes("bank/domains/domain")) {
        const pugi::xml_node domain = found.node();
        // A missing name reads as "" and a missing number or weight as 0.
        catalogue.domains_.push_back({domain.attribute("name").value(),
                                      domain.attribute("number").as_int(),
                                      domain.attribute("weight").as_int()});
        for (const pugi::xml_node topic : domain.children("examtopic")) {
            // The topic's domain is the index of the domain just pushed, so the third domain's
            // topics get 2.
            catalogue.topics_.push_back({topic.attribute("number").value(), nodeText(topic),
                                         catalogue.domains_.size() - 1});
        }
    }
    // Domains alone are not enough: a file with domains but no bank/questestinterop/assessment
    // also throws.
    if (catalogue.domains_.empty() || catalogue.exams().empty()) {
        throw ToolError(examsFile.string() + " holds no bank/domains/domain or no " + kExamsPath);
    }
    return catalogue;
}

const ExamTopic* BankCatalogue::topic(std::string_view number) const {
    const auto found = std::find_if(topics_.begin(), topics_.end(),
                                    [number](const ExamTopic& t) { return t.number == number; });
    return found == topics_.end() ? nullptr : &*found;
}

const Domain* BankCatalogue::domainNamed(std::string_view name) const {
    const auto found = std::find_if(domains_.begin(), domains_.end(),
                                    [name](const Domain& d) { return d.name == name; });
    return found == domains_.end() ? nullptr : &*found;
}

ExamShape BankCatalogue::shapeOf(pugi::xml_node exam) {
    // Each missing count reads as 0, and weighted is true only for the exact text "yes", so "Yes"
    // counts as false.
    return {exam.attribute("items").as_int(),
            exam.attribute("perdomain").as_int(),
            std::string_view(exam.attribute("weighted").value()) == "yes",
            exam.attribute("hotspots").as_int(),
            exam.attribute("textdragdrops").as_int(),
            exam.attribute("dragdrops").as_int(),
            exam.attribute("simulations").as_int()};
}

BankShape BankCatalogue::bankShape() const {
    const pugi::xml_node bank = doc_->child("bank");
    return {bank.attribute("examitems").as_int(), bank.attribute("topicitems").as_int(),
            bank.attribute("quizperdomain").as_int(),
            std::string_view(bank.attribute("alllevels").value()) == "yes"};
}

std::vector<pugi::xml_node> BankCatalogue::exams() const {
    std::vector<pugi::xml_node> exams;
    for (const pugi::xpath_node found : doc_->select_nodes(kExamsPath)) {
        exams.push_back(found.node());
    }
    return exams;
}

pugi::xml_node BankCatalogue::exam(std::string_view code) const {
    for (const pugi::xml_node exam : exams()) {
        // The first header whose exams attribute equals the code wins; the empty node returned
        // otherwise tests false.
        if (exam.attribute("exams").value() == code) return exam;
    }
    return {};
}

bool BankCatalogue::knowsCode(std::string_view code) const {
    // "Q" passes even though no header carries it.
    return code == kQuizCode || exam(code);
}

std::string BankCatalogue::codeList() const {
    std::string list;
    for (const pugi::xml_node exam : exams()) {
        // For headers T and D the list reads "T, D, or Q".
        list += std::string(exam.attribute("exams").value()) + ", ";
    }
    return list + "or " + std::string(kQuizCode);
}

}  // namespace quarnell::qbank
