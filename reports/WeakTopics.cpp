/*
 * Builds the topic ranking and the drill from a question bank and a store of saved results. The
 * bank is indexed first, because reading the attempts looks answers up in it and seeds every bank
 * topic as unseen. Trial items get an index of their own because their idents are numbered apart.
 * The attempts are then summed into per-topic marks and sorted weakest first. The drill walks the
 * bank order twice, using the sets of idents gathered along the way.
 */
#include "reports/WeakTopics.h"

#include <algorithm>
#include <tuple>

#include "content/AnswerState.h"
#include "content/ResultKind.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"

namespace quarnell {

namespace {

std::string topicOf(pugi::xml_node item) {
    const std::string_view examTopic = item.attribute("examtopic").value();
    return std::string(examTopic.empty() ? item.attribute("topic").value() : examTopic);
}

int marksOf(pugi::xml_node answer, const char* name) {
    // A missing child, or text that roundedInt16 does not turn into a number, counts as 0 marks.
    return roundedInt16(nodeText(answer.child(name))).value_or(0);
}

// Weakest first; ties lose more marks first, then go by name; unseen topics last, by name.
bool weakerThan(const TopicStanding& a, const TopicStanding& b) {
    if (a.seen != b.seen) return a.seen;
    if (!a.seen) return a.topic < b.topic;
    // a.my / a.max < b.my / b.max, without division.
    const long left = static_cast<long>(a.myMarks) * b.maxMarks;
    const long right = static_cast<long>(b.myMarks) * a.maxMarks;
    if (left != right) return left < right;
    const int lostA = a.maxMarks - a.myMarks;
    const int lostB = b.maxMarks - b.myMarks;
    // The lost marks are swapped so the larger loss comes first: 2/4 and 5/10 tie at 20, and 5/10
    // (5 lost) comes first.
    return std::tie(lostB, a.topic) < std::tie(lostA, b.topic);
}

}  // namespace

double TopicStanding::share() const {
    return maxMarks > 0 ? static_cast<double>(myMarks) / maxMarks : 0.0;
}

WeakTopics::WeakTopics(const pugi::xml_document& store, const pugi::xml_document& questionBank) {
    indexBank(questionBank);
    readAttempts(store);
}

void WeakTopics::indexBank(const pugi::xml_document& questionBank) {
    for (const pugi::xpath_node found : questionBank.select_nodes("//assessment")) {
        const pugi::xml_node assessment = found.node();
        const bool trial = kTrialExamType == assessment.attribute("title").value();
        for (const pugi::xml_node item : assessment.children("item")) {
            const std::string ident = item.attribute("ident").value();
            auto& index = trial ? trialItems_ : items_;
            // A repeated ident keeps its first item and is not added to the bank order again.
            if (!index.emplace(ident, Item{item, topicOf(item)}).second) continue;
            if (!trial) bankOrder_.push_back(ident);
        }
    }
}

const WeakTopics::Item* WeakTopics::itemOf(bool trial, const std::string& ident) const {
    const auto& index = trial ? trialItems_ : items_;
    const auto found = index.find(ident);
    return found == index.end() ? nullptr : &found->second;
}

void WeakTopics::readAttempts(const pugi::xml_document& store) {
    std::vector<pugi::xml_node> attempts;
    for (const pugi::xml_node result : store.child("FinalTestResponse").children("TestResponse")) {
        const std::string type = examTypeOf(result.attribute("Type").value());
        if (type == kQuizExamType) continue;
        for (const pugi::xml_node answer : result.children("Your_Answer")) {
            // Every non-trial answer of a non-quiz result counts as answered, studied results
            // included, since this runs before the studied check below.
            if (type != kTrialExamType) answeredEver_.insert(answer.attribute("QID").value());
        }
        if (!ResultKind::of(result).studied) attempts.push_back(result);
    }
    // Keeps only the last kLastAttempts non-studied results, in store order.
    if (attempts.size() > kLastAttempts)
        attempts.erase(attempts.begin(), attempts.end() - kLastAttempts);

    std::map<std::string, TopicStanding> standings;
    // Seeding every bank topic gives topics that were never answered an unseen standing, so they
    // are ranked too.
    for (const auto& [ident, item] : items_) standings[item.topic].topic = item.topic;
    for (const auto& [ident, item] : trialItems_) standings[item.topic].topic = item.topic;
    for (const pugi::xml_node result : attempts) {
        const bool trial = examTypeOf(result.attribute("Type").value()) == kTrialExamType;
        for (const pugi::xml_node answer : result.children("Your_Answer")) {
            const std::string ident = answer.attribute("QID").value();
            const Item* item = itemOf(trial, ident);
            const std::string topic =
                item ? item->topic : nodeText(answer.child("QSetting").child("topic"));
            TopicStanding& standing = standings[topic];
            standing.topic = topic;
            standing.seen = true;
            standing.maxMarks += marksOf(answer, "maxMarks");
            standing.myMarks += marksOf(answer, "myMarks");
            const bool correct =
                answerStateFrom(nodeText(answer.child("isAttempted"))) == AnswerState::Correct;
            if (!correct && !trial) gotWrong_.insert(ident);
        }
    }
    for (auto& [topic, standing] : standings) ranking_.push_back(standing);
    std::stable_sort(ranking_.begin(), ranking_.end(), weakerThan);
}

std::vector<std::string> WeakTopics::drilledTopics() const {
    std::vector<std::string> topics;
    for (const TopicStanding& standing : ranking_) {
        // Seen topics sort before unseen ones, so the first unseen topic ends the list.
        if (!standing.seen || topics.size() == kDrilledTopics) break;
        topics.push_back(standing.topic);
    }
    return topics;
}

std::vector<pugi::xml_node> WeakTopics::drillItems(size_t count) const {
    const std::vector<std::string> topics = drilledTopics();
    const auto drilled = [&](const std::string& ident) {
        const Item* item = itemOf(false, ident);
        // Never null here: bankOrder_ holds only idents that went into items_.
        return std::find(topics.begin(), topics.end(), item->topic) != topics.end();
    };
    std::vector<pugi::xml_node> chosen;
    // Wrong answers come only from non-trial attempts, whose idents are all in answeredEver_, so
    // the second pass never picks an item the first pass picked.
    for (const bool wrongPass : {true, false}) {
        for (const std::string& ident : bankOrder_) {
            // A count of 0 returns nothing; the check comes before each ident so the list stops at
            // exactly count items.
            if (chosen.size() == count) return chosen;
            const bool wanted =
                wrongPass ? gotWrong_.contains(ident) : !answeredEver_.contains(ident);
            if (wanted && drilled(ident)) chosen.push_back(itemOf(false, ident)->node);
        }
    }
    return chosen;
}

}  // namespace quarnell
