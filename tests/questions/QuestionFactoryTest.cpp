/*
 * Checks the question factory and the helpers around it. createQuestion maps each item type string
 * to its question class and passes the mode along, while buildQuestionList and setQuestions turn
 * assessments and quizzes into ordered lists. getQuestionObject and getQuizQuestionObject look
 * single items up by ident in banks loaded from scrambled files in a temporary folder. Failures
 * surface as ContentError with a message code and a text. The last tests cover nodeText, which
 * joins an element's character data, and sumItemMarks, which adds up the setvar marks of an item's
 * resprocessing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "content/AppState.h"
#include "content/ContentError.h"
#include "testing/QuestionFactory.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsRedHot.h"
#include "questions/clsSingleChoice.h"
#include "questions/clsTextDragAndDrop.h"
#include "simulation/SimulationItem.h"
#include "simulation/clsSimulation.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

// The same word scrambles the bank files and is passed to the loader.
constexpr std::string_view kPassWord = "bankword";

// Every item built here marks A correct with one Add point, so its maximum is 1.
std::string item(std::string_view ident, std::string_view type, std::string_view topic = "LAN") {
    return R"(<item ident=")" + std::string(ident) + R"(" type=")" + std::string(type) +
           R"(" topic=")" + std::string(topic) +
           R"(" level="Beginner"><presentation><material><mattext>Q)" + std::string(ident) +
           "</mattext></material></presentation><resprocessing><respcondition><conditionvar>"
           R"(<varequal>A</varequal></conditionvar><setvar action="Add">1</setvar>)"
           "</respcondition></resprocessing></item>";
}

// An item of the type that its class reads: a simulation needs its whole network.
std::string readableItem(std::string_view ident, std::string_view type) {
    if (type != "CCNA Network") return item(ident, type);
    std::string simulation = test::simulationItem();
    // The 4 is the length of the quoted "41", which is replaced by the quoted new ident.
    return simulation.replace(simulation.find("\"41\""), 4, "\"" + std::string(ident) + "\"");
}

// The first element of a parsed text; the document keeps it alive.
pugi::xml_node parsed(pugi::xml_document& doc, const std::string& xml) {
    // The returned node belongs to doc, so doc must outlive every use of it.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    return doc.document_element();
}

// Returns the error text when createQuestion throws a ContentError, checking that its code is qe5.
// A failure is recorded when nothing is thrown.
std::string qeFiveSuffix(const AppState& app, const std::string& xml) {
    pugi::xml_document doc;
    try {
        createQuestion(app, parsed(doc, xml), QuestionMode{});
    } catch (const ContentError& error) {
        EXPECT_EQ(error.messageCode(), "qe5");
        return error.text();
    }
    ADD_FAILURE() << "no error for " << xml;
    return {};
}

class QuestionFactoryTest : public ::testing::Test {
  protected:
    AppState app{AppFolder("/nonexistent")};
    // Not the default mode, so a question that loses it on the way shows.
    const QuestionMode mode{AnswerSource::Items, true};
};

TEST_F(QuestionFactoryTest, EachTypeMakesItsClassInTheModeAsked) {
    struct Case {
        std::string_view type;
        std::type_index kind;
    };
    const Case cases[] = {
        {"Single Choice", typeid(clsSingleChoice)},
        {"Multiple Choice", typeid(clsMultipleChoice)},
        {"Fill In Blanks", typeid(clsFillBlanks)},
        {"HOT SPOT", typeid(clsRedHot)},
        {"Text Drag Drop", typeid(clsTextDragAndDrop)},
        {"Drag Drop", typeid(clsDragAndDrop)},
        {"CCNA Network", typeid(clsSimulation)},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        // A fresh document per case keeps each parsed item alive while its question is built.
        const auto question = createQuestion(app, parsed(doc, readableItem("3", c.type)), mode);
        ASSERT_NE(question, nullptr) << c.type;
        EXPECT_EQ(std::type_index(typeid(*question)), c.kind) << c.type;
        // The mode is read back from the created object, so a class that drops it on the way fails
        // here.
        EXPECT_EQ(question->mode(), mode) << c.type;
    }
}

TEST_F(QuestionFactoryTest, CreatedQuestionIsFilledFromItsItem) {
    pugi::xml_document doc;
    const auto question =
        createQuestion(app, parsed(doc, item("44", "Single Choice", "WAN")), mode);
    EXPECT_EQ(question->qid(), "44");
    EXPECT_EQ(question->topic, "WAN");
    EXPECT_EQ(question->getMaxMarks(), 1);
    EXPECT_EQ(question->isAttempted, AnswerState::Unattempted);
    // A newly created question has no saved fragment yet.
    EXPECT_EQ(question->currentXML, "");
}

TEST_F(QuestionFactoryTest, TypeWithoutClassIsRefusedNamingTheType) {
    // Type matching is exact. Other letter case, a trailing space or an empty type is refused, and
    // the error text names the type as given.
    for (const std::string_view type :
         {"single choice", "SINGLE CHOICE", "Single Choice ", "Entity Relationship",
          "Match Entities Item", "Case Study", "Essay", ""}) {
        EXPECT_EQ(qeFiveSuffix(app, item("3", type)), ":  & " + std::string(type));
    }
}

TEST_F(QuestionFactoryTest, QuestionListFollowsTheFile) {
    pugi::xml_document doc;
    const pugi::xml_node assessment = parsed(
        doc, R"(<assessment title="Trial Test">)" + item("5", "Single Choice") + "<section/>" +
                 item("2", "HOT SPOT") + readableItem("9", "CCNA Network") + "</assessment>");
    const auto questions = buildQuestionList(app, assessment, mode);
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_NE(dynamic_cast<clsSingleChoice*>(questions[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<clsRedHot*>(questions[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<clsSimulation*>(questions[2].get()), nullptr);
    EXPECT_EQ(questions[0]->qid(), "5");
    for (const auto& question : questions) EXPECT_EQ(question->mode(), mode);
}

// A simulation its class cannot read would count as a question nobody can answer.
TEST_F(QuestionFactoryTest, UnreadableSimulationIsRefusedAsCorrupted) {
    std::string withoutHost = test::simulationItem();
    const size_t host = withoutHost.find("<Component name=\"Host_5\"");
    // The 12 is the length of "</Component>", so the whole Host_5 component is cut out, closing
    // tag included.
    withoutHost.erase(host, withoutHost.find("</Component>", host) + 12 - host);
    // Both cases raise an error with an empty code: a simulation item with no network, and one
    // with a component missing.
    for (const std::string& xml : {item("8", "CCNA Network"), withoutHost}) {
        pugi::xml_document doc;
        try {
            createQuestion(app, parsed(doc, xml), mode);
            ADD_FAILURE() << "no error for " << xml;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.messageCode(), "");
            EXPECT_EQ(error.text(), "File Simulation Question is Corrupted");
        }
    }
}

TEST_F(QuestionFactoryTest, OneUnknownTypeStopsTheList) {
    pugi::xml_document doc;
    const pugi::xml_node assessment = parsed(doc, "<assessment>" + item("5", "Single Choice") +
                                                      item("6", "Case Study") + "</assessment>");
    // A single item of an unknown type makes the whole list fail, rather than leaving that item
    // out.
    EXPECT_THROW(buildQuestionList(app, assessment, mode), ContentError);
}

class BankLookupTest : public QuestionFactoryTest {
  protected:
    // Writes the bank scrambled with the shared word, then loads it into the content store.
    void loadQuestionBank(const std::string& assessments) {
        folder.writeScrambled("Database/QuestionBank.qdt",
                              "<MainQuestionBank><questestinterop>" + assessments +
                                  "</questestinterop></MainQuestionBank>",
                              kPassWord);
        app.contentStore.loadQuestionBank(app.objCrypt, folder.folder(), kPassWord);
    }
    void loadQuiz(const std::string& items) {
        folder.writeScrambled("Database/Quiz.qdt",
                              "<QuizQuestionBank><Main>" + items + "</Main></QuizQuestionBank>",
                              kPassWord);
        // The quiz load must report success, and a failed load stops the test here.
        ASSERT_TRUE(app.contentStore.loadQuiz(app.objCrypt, folder.folder(), kPassWord));
    }
    static std::vector<std::string> qids(const std::vector<std::unique_ptr<clsQuestion>>& list) {
        std::vector<std::string> ids;
        for (const auto& question : list) ids.push_back(question->qid());
        return ids;
    }

    test::TempAppFolder folder;
};

TEST_F(BankLookupTest, ReviewFindsTheItemWhereTheExamTypeSaysItIs) {
    loadQuestionBank(R"(<assessment title="Diagnostic Test">)" +
                     item("12", "Single Choice", "Diagnostic") + "</assessment>" +
                     R"(<assessment title="Trial Test">)" + item("12", "Fill In Blanks", "Trial") +
                     "</assessment>");
    // Both assessments hold ident 12 and are told apart by topic. The "Practice Test 2" exam type
    // is answered from the Diagnostic Test assessment, "Trial Test" from its own, and an unknown
    // ident gives nullptr.
    EXPECT_EQ(getQuestionObject(app, "Practice Test 2", 12, mode)->topic, "Diagnostic");
    EXPECT_EQ(getQuestionObject(app, "Trial Test", 12, mode)->topic, "Trial");
    EXPECT_EQ(getQuestionObject(app, "Trial Test", 12, mode)->mode(), mode);
    EXPECT_EQ(getQuestionObject(app, "Trial Test", 13, mode), nullptr);
}

TEST_F(BankLookupTest, QuizCollectsAnObjectiveOrAllInFileOrder) {
    loadQuiz(item("3", "Single Choice", "LAN") + item("1", "Fill In Blanks", "WAN") +
             item("2", "Multiple Choice", "LAN"));
    // "All" keeps the file order 3, 1, 2, while an objective name keeps only items whose topic
    // matches, here 3 and 2.
    EXPECT_EQ(qids(setQuestions(app, "All", mode)), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(qids(setQuestions(app, "LAN", mode)), (std::vector<std::string>{"3", "2"}));
    // The quiz lookup finds ident 1, the Fill In Blanks item, and gives nullptr for ident 4, which
    // the quiz lacks.
    EXPECT_NE(dynamic_cast<clsFillBlanks*>(getQuizQuestionObject(app, "", 1, mode).get()), nullptr);
    EXPECT_EQ(getQuizQuestionObject(app, "", 4, mode), nullptr);
    for (const auto& question : setQuestions(app, "All", mode)) EXPECT_EQ(question->mode(), mode);
}

TEST_F(BankLookupTest, QuizIdentifierMustNameItsItemAsA16BitNumber) {
    // Each ident here is rejected: letters, 40000 (above 32767, the largest signed 16-bit number),
    // a leading zero and an empty string. The error text quotes the ident.
    for (const std::string_view ident : {"abc", "40000", "12a", "012", ""}) {
        loadQuiz(item(ident, "Single Choice"));
        try {
            setQuestions(app, "All", mode);
            ADD_FAILURE() << "no error for identifier \"" << ident << "\"";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.messageCode(), "");
            EXPECT_NE(error.text().find("\"" + std::string(ident) + "\""), std::string::npos);
        }
    }
}

TEST(ItemTextTest, JoinsCharacterDataInDocumentOrderAtAnyDepth) {
    struct Case {
        std::string xml;
        std::string text;
    };
    constexpr int kDepth = 200'000;  // far deeper than the stack could take one call per level
    std::string deep;
    for (int k = 0; k < kDepth; ++k) deep += "<b>";
    deep += "deep";
    for (int k = 0; k < kDepth; ++k) deep += "</b>";
    // CDATA text is kept and the comment is skipped, while an empty element gives an empty string.
    const Case cases[] = {
        {"<a>x<b>y<![CDATA[<z>]]><!--note--></b><c/>w</a>", "xy<z>w"},
        {"<a></a>", ""},
        {"<a>" + deep + "tail</a>", "deeptail"},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml.c_str())) << c.text;
        EXPECT_EQ(nodeText(doc.document_element()), c.text);
    }
}

TEST(ItemMarksTest, SumsTheCountedActionsUntilAMarkIsUnusable) {
    struct Case {
        std::string_view setvars;
        MarkedActions counted;
        int16_t sum;
    };
    // Add 2 with Set 3 gives 2 when only Add counts and 5 when both do. An unusable mark "x" stops
    // the sum at 1, so the later 4 is never added. 32767 plus 1 would overflow, so the sum stays
    // 32767. Subtract adds nothing to -2, and 70000, too large for 16 bits, leaves 0.
    const Case cases[] = {
        {R"(<setvar action="Add">2</setvar>|<setvar action="Set">3</setvar>)",
         MarkedActions::AddOnly, 2},
        {R"(<setvar action="Add">2</setvar>|<setvar action="Set">3</setvar>)",
         MarkedActions::AddAndSet, 5},
        {R"(<setvar action="Add">1</setvar>|<setvar action="Add">x</setvar>|)"
         R"(<setvar action="Add">4</setvar>)",
         MarkedActions::AddOnly, 1},
        {R"(<setvar action="Add">32767</setvar>|<setvar action="Add">1</setvar>)",
         MarkedActions::AddOnly, 32767},
        {R"(<setvar action="Add">-2</setvar>|<setvar action="Subtract">7</setvar>)",
         MarkedActions::AddAndSet, -2},
        {R"(<setvar action="Add">70000</setvar>)", MarkedActions::AddOnly, 0},
    };
    for (const Case& c : cases) {
        std::string xml = "<item><resprocessing>";
        std::string_view rest = c.setvars;
        // The setvars are split at each bar, and each piece goes into its own respcondition.
        while (!rest.empty()) {
            const size_t bar = rest.find('|');
            xml += "<respcondition>" + std::string(rest.substr(0, bar)) + "</respcondition>";
            rest = bar == std::string_view::npos ? "" : rest.substr(bar + 1);
        }
        xml += "</resprocessing></item>";
        pugi::xml_document doc;
        EXPECT_EQ(sumItemMarks(parsed(doc, xml), c.counted), c.sum) << c.setvars;
    }
}

}  // namespace
}  // namespace quarnell
