/*
 * Builds a customized exam from the practice assessments of the question bank. The constructor
 * merges every assessment titled PracticeTest into one pool document, the first whole and later
 * ones by items only, then tags each item with whether any saved answer names it. It lists
 * distinct objectives and levels and counts items per level and objective into cells.
 * createCustomXML later moves the header parts and, for each cell given a wanted count, the first
 * matching items out of the pool into a new exam, so what one build takes is gone for the next.
 */
#include "testing/CustomExamPool.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <unordered_set>
#include <utility>

namespace quarnell {

namespace {

constexpr std::string_view kPracticeTitle = "PracticeTest";
// These levels come first and in this order even when no item uses them, so their cells exist with
// a count of 0.
constexpr std::string_view kFixedLevels[] = {"Expert", "Intermediate", "Beginner"};

std::string upperCased(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// A list of distinct values in first-seen order, letter case ignored (isUnique). Each spelling
// is upper-cased once, however many items repeat it.
class DistinctList {
  public:
    // The list's existing entries are seeded, so an item level spelled "expert" adds nothing
    // beside "Expert".
    explicit DistinctList(std::vector<std::string>& list) : list_(list) {
        for (const std::string& entry : list_) upperSeen_.insert(upperCased(entry));
    }
    void add(std::string_view value) {
        // These views point into the pool's attribute texts, which are not changed while
        // loadTopicLevel runs; an exact repeat skips the upper-casing.
        if (!spellingsSeen_.insert(value).second) return;
        // The first spelling seen is the one listed.
        if (upperSeen_.insert(upperCased(value)).second) list_.emplace_back(value);
    }

  private:
    std::vector<std::string>& list_;
    std::unordered_set<std::string_view> spellingsSeen_;
    std::unordered_set<std::string> upperSeen_;
};

// The QIDs of every saved answer, at any depth of the store, found in one walk. The texts stay
// in the store document.
std::unordered_set<std::string_view> answeredQuestionIds(const pugi::xml_document& reportStore) {
    // The walker visits every node under the root, so answers nested at any depth are found.
    struct Walker : pugi::xml_tree_walker {
        std::unordered_set<std::string_view> ids;
        bool for_each(pugi::xml_node& node) override {
            if (std::strcmp(node.name(), "Your_Answer") == 0) {
                ids.emplace(node.attribute("QID").value());
            }
            return true;
        }
    } walker;
    pugi::xml_node store = reportStore.root();
    store.traverse(walker);
    // The views point into reportStore, which must outlive the set; it is used only inside
    // insertAttemptedTags.
    return std::move(walker.ids);
}

bool holds(pugi::xml_node item, std::string_view objective, std::string_view level) {
    // Matching is exact, letter case included.
    return item.attribute("topic").value() == objective && item.attribute("level").value() == level;
}

// Moves the first `count` children of that name from one document to another.
void moveChildren(pugi::xml_node from, const char* name, int count, pugi::xml_node to) {
    // The next sibling is taken before the child is removed, since the removed node can no longer
    // lead to it.
    for (pugi::xml_node child = from.child(name); child && count > 0; --count) {
        const pugi::xml_node following = child.next_sibling(name);
        to.append_copy(child);
        from.remove_child(child);
        child = following;
    }
}

}  // namespace

std::string PoolCell::tag() const {
    return objective + ";" + level + ":" + std::to_string(available);
}

CustomExamPool::CustomExamPool(const pugi::xml_document& questionBank,
                               const pugi::xml_document& reportStore) {
    pugi::xml_node root;
    const pugi::xml_node exams = questionBank.child("MainQuestionBank").child("questestinterop");
    for (const pugi::xml_node exam : exams.children("assessment")) {
        if (exam.attribute("title").value() != kPracticeTitle) continue;
        if (!root) {
            // Only the first practice assessment brings its headers; later ones add just their
            // items.
            root = pool_.append_copy(exam);
            continue;
        }
        for (const pugi::xml_node item : exam.children("item")) root.append_copy(item);
    }
    insertAttemptedTags(reportStore);
    loadTopicLevel();
}

void CustomExamPool::insertAttemptedTags(const pugi::xml_document& reportStore) {
    const auto answered = answeredQuestionIds(reportStore);
    // With no practice assessment the pool is empty, first_child is null and nothing is tagged.
    for (pugi::xml_node item : pool_.first_child().children("item")) {
        const bool attempted = answered.contains(item.attribute("ident").value());
        // Each item gets an attempted child whose value is "true" or "false".
        item.append_child("attempted").append_attribute("value") = attempted ? "true" : "false";
    }
}

void CustomExamPool::loadTopicLevel() {
    for (const std::string_view level : kFixedLevels) levels_.emplace_back(level);
    DistinctList objectives(objectives_);
    DistinctList levels(levels_);
    // The items of each exact topic and level, counted in the same pass.
    std::map<std::pair<std::string_view, std::string_view>, int> counts;
    for (const pugi::xml_node item : pool_.first_child().children("item")) {
        const std::string_view topic = item.attribute("topic").value();
        const std::string_view level = item.attribute("level").value();
        objectives.add(topic);
        levels.add(level);
        // Counts are keyed by the exact topic and level texts, while the lists below hold the
        // first spelling seen.
        ++counts[{topic, level}];
    }
    // Cells run level by level: with objectives A and B they go Expert A, Expert B, Intermediate A
    // and so on, and wanted follows the same order.
    for (const std::string& level : levels_) {
        for (const std::string& objective : objectives_) {
            const auto count = counts.find({objective, level});
            cells_.push_back({objective, level, count == counts.end() ? 0 : count->second});
        }
    }
}

pugi::xml_node CustomExamPool::createCustomXML(const std::vector<int>& wanted,
                                               pugi::xml_document& exam) {
    exam.reset();
    pugi::xml_node assessment = exam.append_child("assessment");
    assessment.append_attribute("title") = std::string(kExamTitle).c_str();
    pugi::xml_node container = assessment.append_child("qticomment");
    container.append_child(pugi::node_pcdata).set_value("A Complex Assessment example.");

    pugi::xml_node root = pool_.first_child();
    // One objectives, one outcomes_processing and two assessfeedback nodes leave the pool for the
    // exam's qticomment container, which is also returned.
    moveChildren(root, "objectives", 1, container);
    moveChildren(root, "outcomes_processing", 1, container);
    moveChildren(root, "assessfeedback", 2, container);
    // Cells beyond wanted's length get nothing, and extra entries in wanted are ignored.
    for (size_t k = 0; k < cells_.size() && k < wanted.size(); ++k) {
        if (wanted[k] > 0) appendQuestions(cells_[k], wanted[k], container);
    }
    return container;
}

void CustomExamPool::appendQuestions(const PoolCell& cell, int count, pugi::xml_node container) {
    pugi::xml_node root = pool_.first_child();
    // The first matching items in pool order are taken; a cell holding fewer than count gives all
    // it has.
    for (pugi::xml_node item = root.child("item"); item && count > 0;) {
        const pugi::xml_node following = item.next_sibling("item");
        if (holds(item, cell.objective, cell.level)) {
            container.append_copy(item);
            root.remove_child(item);
            --count;
        }
        item = following;
    }
}

}  // namespace quarnell
