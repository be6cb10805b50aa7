/*
 * Loads the scrambled question and quiz banks into pugixml documents parsed in place over text the
 * store holds, then answers look-ups over them. decryptContentFile unscrambles with the shared
 * clsCryptAPI, and loadContentDocument replaces text and document together. Question look-ups walk
 * MainQuestionBank/questestinterop/assessment through firstAssessment; the quiz list walks
 * QuizQuestionBank/Main/item. Before a bank is loaded, its look-ups find nothing.
 */
#include "content/clsMain.h"

#include <utility>

#include "content/ContentError.h"
#include "util/TextFile.h"

namespace quarnell {

namespace {

constexpr std::string_view kTrialTest = "Trial Test";
constexpr std::string_view kPracticeTest = "PracticeTest";
constexpr std::string_view kAllObjectives = "All";

// The first `MainQuestionBank/questestinterop/assessment`, in file order, that `accept` takes.
// Walking the children directly keeps the look-ups quick on a bank of many megabytes.
template <typename Accept>
pugi::xml_node firstAssessment(const pugi::xml_document& bank, Accept accept) {
    // Returns at the first accepted assessment, so a lambda that counts or records state sees the
    // assessments in file order and no further.
    for (const pugi::xml_node root : bank.children("MainQuestionBank")) {
        for (const pugi::xml_node interop : root.children("questestinterop")) {
            for (const pugi::xml_node assessment : interop.children("assessment")) {
                if (accept(assessment)) return assessment;
            }
        }
    }
    // No assessment was accepted, so this is a null node.
    return {};
}

bool hasTitle(pugi::xml_node assessment, std::string_view title) {
    // An exact, case-sensitive compare; an assessment without a title reads as "".
    return title == assessment.attribute("title").value();
}

}  // namespace

std::string decryptContentFile(clsCryptAPI& crypt, const AppFolder& folder,
                               std::string_view scrambledPath, std::string_view plainPath,
                               std::string_view passWord) {
    const auto plain = folder.resolve(plainPath);
    // The plain copy is removed before unscrambling, so none from an earlier run is left even when
    // DecryptFile throws.
    deleteFileQuietly(plain);
    return crypt.DecryptFile(folder.resolve(scrambledPath), plain, passWord);
}

bool loadContentDocument(pugi::xml_document& document, std::string& heldText, std::string text) {
    document.reset();  // before the text it points into changes
    heldText = std::move(text);
    // The parse writes into heldText and keeps pointers into it, so heldText must not be changed
    // or reallocated while the document lives.
    if (document.load_buffer_inplace(heldText.data(), heldText.size(), pugi::parse_default,
                                     pugi::encoding_utf8)) {
        return true;
    }
    document.reset();  // a failed parse keeps what it read up to the fault
    // Swapping with an empty string releases the buffer's memory, not only its contents.
    std::string().swap(heldText);
    return false;
}

void clsMain::loadQuestionBank(clsCryptAPI& crypt, const AppFolder& folder,
                               std::string_view qbankKey) {
    std::string text =
        decryptContentFile(crypt, folder, kQuestionBankPath, kQuestionBankPlainPath, qbankKey);
    // When decryptContentFile throws, domQBank_ and qbankText_ are untouched.
    if (!loadContentDocument(domQBank_, qbankText_, std::move(text)))
        throw ContentError::coded("qe1");
}

bool clsMain::loadQuiz(clsCryptAPI& crypt, const AppFolder& folder, std::string_view qbankKey) {
    // A missing quiz file is not an error; the quiz simply is not loaded.
    if (!fileExists(folder.resolve(kQuizPath))) return false;
    std::string text = decryptContentFile(crypt, folder, kQuizPath, kQuizPlainPath, qbankKey);
    const bool parsed = loadContentDocument(domQuiz_, quizText_, std::move(text));
    // The plain copy is removed whether or not the parse succeeded, before the error is thrown.
    deleteFileQuietly(folder.resolve(kQuizPlainPath));
    if (!parsed) throw ContentError::coded("qe2");
    return true;
}

pugi::xml_node clsMain::getQuestionXML(std::string_view ttype) const {
    return firstAssessment(
        domQBank_, [ttype](pugi::xml_node assessment) { return hasTitle(assessment, ttype); });
}

pugi::xml_node clsMain::getPracticeQuestionXML(int16_t id) const {
    int16_t seen = 0;
    return firstAssessment(domQBank_, [&seen, id](pugi::xml_node assessment) {
        // The short-circuit counts only assessments titled "PracticeTest". For example, id 2
        // returns the second such assessment, and an id of 0 or less never matches.
        return hasTitle(assessment, kPracticeTest) && ++seen == id;
    });
}

pugi::xml_node clsMain::findQuestionItem(std::string_view testType, int16_t id) const {
    // For example, id 7 looks for ident "7"; an ident written "07" does not match.
    const std::string ident = std::to_string(id);
    // The Trial exam numbers its items on its own, so only its assessment is searched.
    const bool trialOnly = testType == kTrialTest;
    pugi::xml_node item;
    firstAssessment(domQBank_, [&](pugi::xml_node assessment) {
        // Returning false moves on to the next assessment.
        if (trialOnly && !hasTitle(assessment, kTrialTest)) return false;
        item = assessment.find_child_by_attribute("item", "ident", ident.c_str());
        // The search stops at the first assessment that holds the item; when none does, item is
        // left as the last empty result.
        return static_cast<bool>(item);
    });
    return item;
}

pugi::xml_node clsMain::findQuizItem(int16_t id) const {
    const std::string ident = std::to_string(id);
    // find_node searches the whole document depth-first, so an item is found at any depth, unlike
    // in quizItems.
    return domQuiz_.find_node([&ident](pugi::xml_node node) {
        return node.type() == pugi::node_element && std::string_view(node.name()) == "item" &&
               ident == node.attribute("ident").value();
    });
}

std::vector<pugi::xml_node> clsMain::quizItems(std::string_view objective) const {
    const bool everyObjective = objective == kAllObjectives;
    std::vector<pugi::xml_node> items;
    for (const pugi::xml_node root : domQuiz_.children("QuizQuestionBank")) {
        for (const pugi::xml_node main : root.children("Main")) {
            for (const pugi::xml_node item : main.children("item")) {
                // The topic is compared exactly; an item without one reads as "" and matches only
                // an empty objective.
                if (everyObjective || objective == item.attribute("topic").value()) {
                    items.push_back(item);
                }
            }
        }
    }
    return items;
}

}  // namespace quarnell
