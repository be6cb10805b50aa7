#pragma once

#include <cstddef>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace quarnell {

// How the candidate stands on one exam topic over the last attempts.
struct TopicStanding {
    std::string topic;  // the item's `examtopic` number, or its domain when the bank has none
    int maxMarks = 0;
    int myMarks = 0;
    bool seen = false;  // answered in one of the last attempts

    // The share of the marks earned, 0 .. 1; 0 for a topic not seen.
    double share() const;
};

// The exam topics ranked by the candidate's share of marks over the last saved attempts (studied
// attempts and quizzes left out), weakest first: ties go to the topic with more marks lost, then
// by name; topics the candidate has not met in those attempts follow, by name. The questions of
// the weakest topics that were got wrong in those attempts, or never answered in any saved
// result, make the drill. Trial questions, numbered on their own, are ranked but never drilled.
class WeakTopics {
  public:
    static constexpr size_t kLastAttempts = 5;
    static constexpr size_t kDrilledTopics = 3;

    WeakTopics(const pugi::xml_document& store, const pugi::xml_document& questionBank);

    const std::vector<TopicStanding>& ranking() const { return ranking_; }
    // The topics drilled: the weakest three seen.
    std::vector<std::string> drilledTopics() const;
    // Up to `count` items of the drilled topics, those got wrong first, then those never seen,
    // each in bank order.
    std::vector<pugi::xml_node> drillItems(size_t count) const;

  private:
    struct Item {
        pugi::xml_node node;
        std::string topic;
    };
    void indexBank(const pugi::xml_document& questionBank);
    void readAttempts(const pugi::xml_document& store);
    const Item* itemOf(bool trial, const std::string& ident) const;

    std::map<std::string, Item> trialItems_;
    std::map<std::string, Item> items_;
    std::vector<std::string> bankOrder_;  // idents of the drillable items
    std::set<std::string> answeredEver_;
    std::set<std::string> gotWrong_;
    std::vector<TopicStanding> ranking_;
};

}  // namespace quarnell
