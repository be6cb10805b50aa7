/*
 * Checks how clsMain reads the scrambled question bank and quiz files through clsCryptAPI and
 * answers lookups into them. Each test scrambles XML into a temporary app folder, loads it with
 * the same passphrase, then queries the parsed documents by assessment title, practice number,
 * review ident or quiz objective. The fixture keeps one store across loads within a test, so later
 * checks show what a failed load leaves behind. A load also removes a plain .xml copy lying beside
 * the scrambled file.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/ContentError.h"
#include "content/clsCryptAPI.h"
#include "content/clsMain.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

// Passphrase used both to scramble the fixture files and to load them; a wrong key is tried
// separately with another string.
constexpr std::string_view kPassWord = "tolvenic";
constexpr std::string_view kBankFile = "Database/QuestionBank.qdt";
// Plain copies planted beside the scrambled files; the tests expect a load to delete them.
constexpr std::string_view kBankPlainCopy = "Database/QuestionBank.xml";
constexpr std::string_view kQuizFile = "Database/Quiz.qdt";
constexpr std::string_view kQuizPlainCopy = "Database/Quiz.xml";

// Items carry their place in the `topic` attribute, so a test can tell which one it got.
std::string item(std::string_view ident, std::string_view topic) {
    return "<item ident=\"" + std::string(ident) + "\" type=\"Single Choice\" topic=\"" +
           std::string(topic) + "\" level=\"Beginner\"><presentation/></item>";
}

// Titles may repeat, as PracticeTest does three times in kBank, so lookups by number must count
// them in order.
std::string assessment(std::string_view title, std::string_view items) {
    return "<assessment title=\"" + std::string(title) + "\">" + std::string(items) +
           "</assessment>";
}

// Three PracticeTest assessments sit between other titles, ident 12 appears in both the first
// practice and the trial assessment, and the diagnostic one holds 012 and -4, so lookups by order,
// by exact title and by ident can be told apart.
const std::string kBank =
    "<?xml version=\"1.0\"?>\n<MainQuestionBank><questestinterop>" +
    assessment("PracticeTest", item("12", "practice 1 item 12") + item("7", "practice 1 item 7")) +
    assessment("Trial Test", item("3", "trial item 3") + item("12", "trial item 12")) +
    assessment("PracticeTest", item("21", "practice 2 item 21")) +
    assessment("Diagnostic Test",
               item("012", "diagnostic item 012") + item("-4", "diagnostic item -4")) +
    assessment("PracticeTest", item("31", "practice 3 item 31")) +
    "</questestinterop></MainQuestionBank>\n";

// A null node has an empty attribute, so a failed lookup yields "" and matches an empty expected
// topic.
std::string topicOf(pugi::xml_node node) { return node.attribute("topic").value(); }

class QuestionBankTest : public ::testing::Test {
  protected:
    // Exceptions from loading reach the caller, which lets tests catch ContentError.
    void loadBank(std::string_view text) {
        app.writeScrambled(kBankFile, text, kPassWord);
        store.loadQuestionBank(crypt, app.folder(), kPassWord);
    }
    // Returns what loadQuiz reports, which is false when no quiz file exists.
    bool loadQuiz(std::string_view text) {
        app.writeScrambled(kQuizFile, text, kPassWord);
        return store.loadQuiz(crypt, app.folder(), kPassWord);
    }

    test::TempAppFolder app;
    clsCryptAPI crypt;
    // One store per test, reused by every load in it.
    clsMain store;
};

TEST_F(QuestionBankTest, FindsAssessmentsByTitleAndPracticeExamsByNumber) {
    app.writePlain(kBankPlainCopy, "a stale plain copy");
    loadBank(kBank);
    // Loading removed the stale plain copy.
    EXPECT_FALSE(app.exists(kBankPlainCopy));

    EXPECT_EQ(topicOf(store.getQuestionXML("Trial Test").first_child()), "trial item 3");
    EXPECT_EQ(topicOf(store.getQuestionXML("Diagnostic Test").first_child()),
              "diagnostic item 012");
    EXPECT_FALSE(store.getQuestionXML("Final Test"));
    // Titles match exactly, including case.
    EXPECT_FALSE(store.getQuestionXML("trial test"));

    // Practice number n gives the nth PracticeTest assessment in document order, counting from 1
    // and skipping other titles between them.
    EXPECT_EQ(topicOf(store.getPracticeQuestionXML(1).first_child()), "practice 1 item 12");
    EXPECT_EQ(topicOf(store.getPracticeQuestionXML(2).first_child()), "practice 2 item 21");
    EXPECT_EQ(topicOf(store.getPracticeQuestionXML(3).first_child()), "practice 3 item 31");
    // Numbers past the last practice assessment, zero and negatives all give a null node.
    for (int16_t missing : {4, 0, -1}) EXPECT_FALSE(store.getPracticeQuestionXML(missing));
}

TEST_F(QuestionBankTest, ReviewLookUpSearchesTheTrialExamOnItsOwn) {
    loadBank(kBank);
    struct Case {
        const char* testType;
        int16_t id;
        const char* topic;  // "" when nothing is found
    };
    // Per these cases, a Trial Test lookup searches only the trial assessment, while other types
    // search the whole bank and return the first matching ident in document order.
    const Case cases[] = {
        {"Diagnostic Test", 12, "practice 1 item 12"},  // the first 12 in the bank
        {"Practice Test 2", 12, "practice 1 item 12"},
        {"Trial Test", 12, "trial item 12"},
        {"Trial Test", 3, "trial item 3"},
        {"Trial Test", 21, ""},  // outside the trial assessment
        {"Final Test", 21, "practice 2 item 21"},
        {"Diagnostic Test", -4, "diagnostic item -4"},
        {"Diagnostic Test", 0, ""},
    };
    for (const Case& lookUp : cases) {
        EXPECT_EQ(topicOf(store.findQuestionItem(lookUp.testType, lookUp.id)), lookUp.topic)
            << lookUp.testType << " " << lookUp.id;
    }
}

TEST_F(QuestionBankTest, UnreadableBankIsQe1AndMissingBankTheScramblersError) {
    loadBank(kBank);
    try {
        app.writePlain(kBankFile, "");
        store.loadQuestionBank(crypt, app.folder(), kPassWord);
        ADD_FAILURE() << "an empty bank file cannot be read";
    } catch (const ContentError& error) {
        // An empty file fails without a message code, unlike the unparsable texts below.
        EXPECT_TRUE(error.messageCode().empty());
    }
    EXPECT_TRUE(store.getQuestionXML("Trial Test"));  // the bank loaded before stays

    for (const std::string& bad :
         {kBank.substr(0, kBank.size() - 30), std::string("questions without markup")}) {
        try {
            loadBank(bad);
            ADD_FAILURE() << "expected qe1";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.messageCode(), "qe1");
        }
        // A parse failure empties the bank, so the earlier good load is gone.
        EXPECT_FALSE(store.domQBank().first_child());
        EXPECT_FALSE(store.getPracticeQuestionXML(1));
    }

    // A file scrambled with another key also throws; its code is not checked.
    app.writeScrambled(kBankFile, kBank, "otherkey");
    EXPECT_THROW(store.loadQuestionBank(crypt, app.folder(), kPassWord), ContentError);

    // A fresh folder has no bank file, so the error number comes from the scrambler.
    test::TempAppFolder empty;
    try {
        store.loadQuestionBank(crypt, empty.folder(), kPassWord);
        ADD_FAILURE() << "expected the scrambler's error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.number(), clsCryptAPI::kSourceMissingError);
    }
}

// Three items under Main and one nested under Archive, so objective lists, which read Main only,
// differ from ident lookups, which search every depth.
const std::string kQuiz =
    "<?xml version=\"1.0\"?>\n<QuizQuestionBank><Main>"
    "<item ident=\"5001\" type=\"Single Choice\" topic=\"Network Fundamentals\"/>"
    "<item ident=\"5002\" type=\"Single Choice\" topic=\"IP Connectivity\"/>"
    "<item ident=\"5003\" type=\"Fill In Blanks\" topic=\"Network Fundamentals\"/>"
    "</Main><Archive><Old><item ident=\"6001\" topic=\"Retired\"/></Old></Archive>"
    "</QuizQuestionBank>\n";

std::vector<std::string> identsOf(const std::vector<pugi::xml_node>& items) {
    std::vector<std::string> idents;
    for (const pugi::xml_node node : items) idents.emplace_back(node.attribute("ident").value());
    return idents;
}

TEST_F(QuestionBankTest, QuizItemsByObjectiveAndByIdent) {
    app.writePlain(kQuizPlainCopy, "a stale plain copy");
    ASSERT_TRUE(loadQuiz(kQuiz));
    EXPECT_FALSE(app.exists(kQuizPlainCopy));

    using Idents = std::vector<std::string>;
    // "All" lists every Main item in document order; the keyword is case sensitive, as the
    // lowercase query below returns nothing.
    EXPECT_EQ(identsOf(store.quizItems("All")), (Idents{"5001", "5002", "5003"}));
    EXPECT_EQ(identsOf(store.quizItems("Network Fundamentals")), (Idents{"5001", "5003"}));
    EXPECT_EQ(identsOf(store.quizItems("IP Connectivity")), (Idents{"5002"}));
    EXPECT_TRUE(store.quizItems("Retired").empty());  // only Main's items are offered
    EXPECT_TRUE(store.quizItems("all").empty());

    EXPECT_EQ(topicOf(store.findQuizItem(5002)), "IP Connectivity");
    EXPECT_EQ(topicOf(store.findQuizItem(6001)), "Retired");  // at any depth
    EXPECT_FALSE(store.findQuizItem(12));
}

TEST_F(QuestionBankTest, QuizIsReloadedEachTimeAndMayBeAbsentOrUnreadable) {
    // With no quiz file, loadQuiz returns false instead of throwing.
    EXPECT_FALSE(store.loadQuiz(crypt, app.folder(), kPassWord));

    ASSERT_TRUE(loadQuiz(kQuiz));
    // The second quiz replaces the first instead of adding to it.
    ASSERT_TRUE(
        loadQuiz("<QuizQuestionBank><Main><item ident=\"7\" topic=\"Security\"/>"
                 "</Main></QuizQuestionBank>"));
    EXPECT_EQ(identsOf(store.quizItems("All")), std::vector<std::string>{"7"});

    // The plain copy is planted again to show a failed load still removes it.
    app.writePlain(kQuizPlainCopy, "a stale plain copy");
    try {
        loadQuiz("<QuizQuestionBank><Main>");
        ADD_FAILURE() << "expected qe2";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.messageCode(), "qe2");
    }
    EXPECT_TRUE(store.quizItems("All").empty());
    EXPECT_FALSE(app.exists(kQuizPlainCopy));
}

}  // namespace
}  // namespace quarnell
