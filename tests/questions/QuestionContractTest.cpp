/*
 * Runs one set of checks over every question kind the factory makes, with the item type string as
 * the parameter. Each instance takes the first item of its type from the test bank and builds a
 * question in Items mode through createQuestion. It then compares the question's final response
 * and saved state with a head built from the item's own attributes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "support/SampleContent.h"
#include "testing/QuestionFactory.h"

namespace quarnell {
namespace {

// What every kind of question does alike, whatever it asks: one table over the kinds, each
// question made by the factory from the first item of its type in the test bank.
class QuestionContractTest : public ::testing::TestWithParam<std::string_view> {
  protected:
    static pugi::xml_node firstItemOf(std::string_view type) {
        // The bank is parsed once for the whole suite and stays alive, so the nodes returned here
        // remain valid in every test instance; the load result is checked on each call.
        static pugi::xml_document bank;
        static const bool loaded = bank.load_file(test::testQuestionBankPath().c_str());
        EXPECT_TRUE(loaded);
        for (const pugi::xpath_node found : bank.select_nodes("//item")) {
            if (found.node().attribute("type").value() == type) return found.node();
        }
        ADD_FAILURE() << "the test bank has no item of type " << type;
        // When the type is missing, the failure is recorded and an empty node is returned.
        return {};
    }

    // The envelope's head as the item's own attributes give it.
    std::string head() const {
        return "<Your_Answer QID=\"" + std::string(item.attribute("ident").value()) +
               "\" ><QSetting><topic>" + item.attribute("topic").value() + "</topic><level>" +
               item.attribute("level").value() + "</level><Qtype>" +
               item.attribute("type").value() + "</Qtype></QSetting>";
    }

    AppState app{AppFolder("/nonexistent")};
    pugi::xml_node item = firstItemOf(GetParam());
    std::unique_ptr<clsQuestion> question =
        createQuestion(app, item, QuestionMode{AnswerSource::Items});
};

TEST_P(QuestionContractTest, NeverShownGivesEmptyResponsesRightAfterTheSettings) {
    const int16_t maxMarks = question->getMaxMarks();
    EXPECT_GT(maxMarks, 0);
    // Before any show, the final response places empty Responses right after the settings,
    // followed by maxMarks. This order differs from the fragment EraseForm writes, where maxMarks
    // comes first.
    EXPECT_EQ(question->getFinalResponse(),
              head() + "<Responses></Responses><maxMarks>" + std::to_string(maxMarks) +
                  "</maxMarks><myMarks>0</myMarks><isAttempted>unattempted</isAttempted>"
                  "</Your_Answer>");
}

TEST_P(QuestionContractTest, LeavingKeepsTheScoredFragmentAsTheFinalResponse) {
    question->show();
    question->EraseForm();
    // rfind from position 0 tests only whether the fragment begins with the head.
    EXPECT_EQ(question->currentXML.rfind(head(), 0), 0u) << question->currentXML;
    EXPECT_EQ(question->getFinalResponse(), question->currentXML);
}

TEST_P(QuestionContractTest, ClearingTheSavedStateZeroesTheMarksAndKeepsTheFragment) {
    question->show();
    question->EraseForm();
    const std::string saved = question->currentXML;
    // Emptying the saved text resets both marks and both states, yet currentXML keeps the earlier
    // fragment.
    question->setCurrentXml("");
    EXPECT_EQ(question->getMaxMarks(), 0);
    EXPECT_EQ(question->getMyMarks(), 0);
    EXPECT_EQ(question->isAttempted, AnswerState::Unattempted);
    EXPECT_EQ(question->isCorrect, AnswerState::None);
    EXPECT_EQ(question->currentXML, saved);
}

TEST_P(QuestionContractTest, ASavedFragmentIsKeptAsItIs) {
    // A saved fragment is kept verbatim even when it is not well-formed XML.
    question->setCurrentXml("<Your_Answer QID=\"1\" >");
    EXPECT_EQ(question->currentXML, "<Your_Answer QID=\"1\" >");
    EXPECT_EQ(question->getFinalResponse(), "<Your_Answer QID=\"1\" >");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, QuestionContractTest,
                         ::testing::Values("Single Choice", "Multiple Choice", "Fill In Blanks",
                                           "HOT SPOT", "Text Drag Drop", "Drag Drop",
                                           "CCNA Network"),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             // Spaces are dropped because GoogleTest parameter names may hold only
                             // letters, digits and underscores, so "HOT SPOT" becomes HOTSPOT.
                             std::string name;
                             for (const char c : info.param) {
                                 if (c != ' ') name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace quarnell
