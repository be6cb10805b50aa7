#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

// One entry box of the customized-exam grid: how many questions of an objective and level the
// pool holds.
struct PoolCell {
    std::string objective;
    std::string level;
    int available = 0;

    // objective;level:available
    std::string tag() const;
};

// The questions a customized exam is composed from: every item of every practice exam, each
// tagged with whether a saved report holds an answer to it. Rebuilt each time the builder
// opens, so the counts follow the latest saves.
class CustomExamPool {
  public:
    static constexpr std::string_view kExamTitle = "Cutomized Test";

    // Copies the practice exams ("PracticeTest" assessments) of the question bank: the first with
    // all its children, then the items of the others. reportStore is the store document.
    CustomExamPool(const pugi::xml_document& questionBank, const pugi::xml_document& reportStore);

    // Objectives in first-seen order, each once, letter case ignored.
    const std::vector<std::string>& objectives() const { return objectives_; }
    // "Expert", "Intermediate", "Beginner", then any other level in first-seen order, each once,
    // letter case ignored.
    const std::vector<std::string>& levels() const { return levels_; }
    // The grid's entry boxes, level by level and within a level objective by objective.
    const std::vector<PoolCell>& cells() const { return cells_; }

    // The pool document: root `assessment`, every item with its `attempted` child.
    const pugi::xml_document& pool() const { return pool_; }

    // Builds the exam into `exam` and returns the node the runner takes as its assessment: the
    // pool's first `objectives` and `outcomes_processing` and first two `assessfeedback`, then
    // for each cell k the first wanted[k] pool items of its objective and level. The items leave
    // the pool.
    pugi::xml_node createCustomXML(const std::vector<int>& wanted, pugi::xml_document& exam);

  private:
    void insertAttemptedTags(const pugi::xml_document& reportStore);
    void loadTopicLevel();
    void appendQuestions(const PoolCell& cell, int count, pugi::xml_node container);

    pugi::xml_document pool_;
    std::vector<std::string> objectives_;
    std::vector<std::string> levels_;
    std::vector<PoolCell> cells_;
};

}  // namespace quarnell
