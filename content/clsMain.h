#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "content/clsCryptAPI.h"
#include "util/AppFolder.h"

namespace quarnell {

// The content store: the question bank and the quiz bank for the whole run, and the look-ups
// the rest of the program asks of them. Question objects are made from the items it returns by
// the factory in questions/.
class clsMain {
public:
    // Loads "/Database/QuestionBank.qdt" with the question-bank pass word. Throws ContentError:
    // the scrambler's error when the file is missing, "qe1" when it does not parse.
    void loadQuestionBank(clsCryptAPI& crypt, const AppFolder& folder, std::string_view qbankKey);

    // Loads "/Database/Quiz.qdt". False without error when the file is missing; throws
    // ContentError "qe2" when it does not parse (the quiz is then not offered).
    bool loadQuiz(clsCryptAPI& crypt, const AppFolder& folder, std::string_view qbankKey);

    // The first assessment titled ttype, or an empty node.
    pugi::xml_node getQuestionXML(std::string_view ttype) const;
    // The id-th (one-based) assessment titled "PracticeTest", or an empty node.
    pugi::xml_node getPracticeQuestionXML(int16_t id) const;

    // The item the answer review shows for a saved answer: for "Trial Test" the item of the
    // trial assessment with that ident, otherwise the first item with that ident in any
    // assessment. Empty node when there is none.
    pugi::xml_node findQuestionItem(std::string_view testType, int16_t id) const;
    // The first item of the quiz bank, at any depth, with that ident; empty node when none.
    pugi::xml_node findQuizItem(int16_t id) const;
    // The quiz items of one objective ("All": every objective), in file order.
    std::vector<pugi::xml_node> quizItems(std::string_view objective) const;

    const pugi::xml_document& domQBank() const { return domQBank_; }
    const pugi::xml_document& domQuiz() const { return domQuiz_; }

    std::string strTitle;  // the product title

private:
    pugi::xml_document domQBank_;
    pugi::xml_document domQuiz_;
};

}  // namespace quarnell
