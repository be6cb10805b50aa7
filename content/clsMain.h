#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/clsCryptAPI.h"
#include "util/AppFolder.h"

namespace quarnell {

// The text of a scrambled content file. Its plain copy is deleted first, and the scrambler never
// writes one. Throws the scrambler's ContentError when the file is missing or empty.
std::string decryptContentFile(clsCryptAPI& crypt, const AppFolder& folder,
                               std::string_view scrambledPath, std::string_view plainPath,
                               std::string_view passWord);

// Replaces the document with the parse of `text`, which is moved into `heldText` and parsed
// there without a copy: the document's nodes point into heldText, which must outlive the
// document unchanged. False, with both empty, when the text does not parse.
bool loadContentDocument(pugi::xml_document& document, std::string& heldText, std::string text);

// The content store: the question bank and the quiz bank for the whole run, and the look-ups
// the rest of the program asks of them. Question objects are made from the items it returns by
// the factory in questions/. The documents are parsed in place from the texts held beside them,
// so the store is neither copied nor moved.
class clsMain {
  public:
    clsMain() = default;
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // Loads "/Database/QuestionBank.qdt" with the question-bank pass word. Throws ContentError:
    // the scrambler's error when the file is missing (the bank loaded before stays), "qe1" when
    // it does not parse (the bank is then empty).
    void loadQuestionBank(clsCryptAPI& crypt, const AppFolder& folder, std::string_view qbankKey);

    // Loads "/Database/Quiz.qdt". False without error when the file is missing; throws
    // ContentError "qe2" when it does not parse (the quiz is then empty and not offered).
    bool loadQuiz(clsCryptAPI& crypt, const AppFolder& folder, std::string_view qbankKey);

    // The first assessment titled ttype, or an empty node.
    pugi::xml_node getQuestionXML(std::string_view ttype) const;
    // The id-th (one-based) assessment titled "PracticeTest", or an empty node.
    pugi::xml_node getPracticeQuestionXML(int16_t id) const;

    // The item the answer review shows for a saved answer: for "Trial Test" the item of the
    // trial assessment with that ident, otherwise the first item with that ident in any
    // assessment. The ident is compared as the decimal text of id. Empty node when there is none.
    pugi::xml_node findQuestionItem(std::string_view testType, int16_t id) const;
    // The first item of the quiz bank, at any depth, with that ident; empty node when none.
    pugi::xml_node findQuizItem(int16_t id) const;
    // The quiz items of one objective ("All": every objective), in file order.
    std::vector<pugi::xml_node> quizItems(std::string_view objective) const;

    const pugi::xml_document& domQBank() const { return domQBank_; }
    const pugi::xml_document& domQuiz() const { return domQuiz_; }

    std::string strTitle;  // the product title

    static constexpr std::string_view kQuestionBankPath = "/Database/QuestionBank.qdt";
    static constexpr std::string_view kQuestionBankPlainPath = "/Database/QuestionBank.xml";
    static constexpr std::string_view kQuizPath = "/Database/Quiz.qdt";
    static constexpr std::string_view kQuizPlainPath = "/Database/Quiz.xml";

  private:
    std::string qbankText_;
    pugi::xml_document domQBank_;  // points into qbankText_
    std::string quizText_;
    pugi::xml_document domQuiz_;  // points into quizText_
};

}  // namespace quarnell
