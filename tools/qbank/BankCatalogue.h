#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell::qbank {

// One of the six domains of the exam: the items' `topic`, and its share of an exam in percent.
struct Domain {
    std::string name;
    int number = 0;
    int weight = 0;
};

// One exam topic ("3.4") and the domain it belongs to (an index into the domains).
struct ExamTopic {
    std::string number;
    std::string title;
    size_t domain = 0;
};

// What a complete bank asks of one exam; 0 / false where it asks nothing.
struct ExamShape {
    int items = 0;
    int perDomain = 0;
    bool weighted = false;
    int hotSpots = 0;
    int textDragDrops = 0;
    int dragDrops = 0;
    int simulations = 0;
};

// What a complete bank asks of the whole bank.
struct BankShape {
    int examItems = 0;
    int topicItems = 0;
    int quizPerDomain = 0;
    bool allLevels = false;
};

// The attributes of the exam headers that only the checks read; the build drops them.
inline constexpr const char* kShapeAttributes[] = {"exams",     "items",      "perdomain",
                                                   "weighted",  "hotspots",   "textdragdrops",
                                                   "dragdrops", "simulations"};

// The code items use to name the quiz bank instead of an exam.
inline constexpr std::string_view kQuizCode = "Q";

// The bank's "exams.xml": the domains with their exam topics, and the headers of the exams,
// each with the code its items name ("T", "D", "P1".."P6", "F").
class BankCatalogue {
  public:
    // Throws ToolError when the file cannot be read, is not XML or lacks domains or exams.
    static BankCatalogue read(const std::filesystem::path& examsFile);

    const std::vector<Domain>& domains() const { return domains_; }
    const std::vector<ExamTopic>& topics() const { return topics_; }
    const ExamTopic* topic(std::string_view number) const;
    const Domain* domainNamed(std::string_view name) const;

    // The shape of the exam header (one of exams()).
    static ExamShape shapeOf(pugi::xml_node exam);
    BankShape bankShape() const;

    // The exam headers in their order, `exams` attribute still on them.
    std::vector<pugi::xml_node> exams() const;
    // The header of the exam with that code; empty when there is none.
    pugi::xml_node exam(std::string_view code) const;
    // Whether items may name the code: an exam's code or the quiz bank's.
    bool knowsCode(std::string_view code) const;
    // The codes of the exams, in order, for messages: "T, D, P1, ..., F or Q".
    std::string codeList() const;

  private:
    std::shared_ptr<pugi::xml_document> doc_;
    std::vector<Domain> domains_;
    std::vector<ExamTopic> topics_;
};

}  // namespace quarnell::qbank
