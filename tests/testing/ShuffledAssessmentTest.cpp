#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "content/AppState.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsSingleChoice.h"
#include "questions/clsTextDragAndDrop.h"
#include "testing/QuestionFactory.h"
#include "testing/ItemOrder.h"
#include "testing/QuestionKind.h"
#include "testing/ShuffledAssessment.h"
#include "util/NodeXml.h"

namespace quarnell {
namespace {

// The practice exam of the tests' bank that holds every kind, questions 3201 .. 3212.
class ShuffledAssessmentTest : public ::testing::Test {
  protected:
    ShuffledAssessmentTest() {
        const std::string path = std::string(QUARNELL_TEST_DATA_DIR) + "/bank/QuestionBank.xml";
        EXPECT_TRUE(bank.load_file(path.c_str()));
        assessment = bank.select_node("//assessment[item/@ident='3201']").node();
        EXPECT_TRUE(assessment);
    }

    // Answers every choice item with the options "A" and "B" (the single choices "B"), puts
    // the selection "TCP 22" into the first box of the text drag-and-drop item and the diagram's
    // piece "P2" onto its area (the others left in the palette), each found by what it is rather
    // than where it stands; the fragments by question.
    std::map<std::string, std::string> answeredFragments(pugi::xml_node exam) const {
        std::map<std::string, std::string> fragments;
        for (const auto& question : buildQuestionList(app, exam, {AnswerSource::Items})) {
            answer(*question);
            leaveQuestion(*question);
            fragments[question->qid()] =
                question->currentXML.empty() ? question->getXML() : question->currentXML;
        }
        return fragments;
    }

    static void answer(clsQuestion& question) {
        const auto indexOf = [](const auto& list, auto matches) {
            return static_cast<size_t>(std::find_if(list.begin(), list.end(), matches) -
                                       list.begin());
        };
        if (auto* single = dynamic_cast<clsSingleChoice*>(&question)) {
            single->selectOption(
                indexOf(single->options(), [](const ChoiceOption& o) { return o.ident == "B"; }));
        } else if (auto* multiple = dynamic_cast<clsMultipleChoice*>(&question)) {
            for (const char* ident : {"A", "B"}) {
                multiple->toggleOption(indexOf(multiple->options(), [ident](const ChoiceOption& o) {
                    return o.ident == ident;
                }));
            }
        } else if (auto* text = dynamic_cast<clsTextDragAndDrop*>(&question)) {
            text->setParam();
            text->img_MouseDown();
            text->dropSelection(
                indexOf(text->selections(), [](const auto& s) { return s.text == "TCP 22"; }), 0);
        } else if (auto* diagram = dynamic_cast<clsDragAndDrop*>(&question)) {
            const int twips = 15;
            ASSERT_TRUE(diagram->setParam(
                {400, 200}, std::vector<PixelSize>(diagram->pieces().size(), {20, 10}), twips));
            const auto& area = diagram->areas()[indexOf(
                diagram->areas(), [](const DropArea& a) { return a.title == "P2"; })];
            diagram->picChild_MouseDown(
                indexOf(diagram->pieces(), [](const DragPiece& p) { return p.ident == "P2"; }), 0,
                0);
            ASSERT_TRUE(diagram->picImage_DragDrop(area.rect->x1 * twips, area.rect->y1 * twips));
        }
    }

    static std::vector<std::string> orderOf(pugi::xml_node exam, const char* path) {
        std::vector<std::string> order;
        for (const pugi::xpath_node node : exam.select_nodes(path)) {
            order.push_back(node.node().attribute("ident").value());
        }
        return order;
    }

    // The palette places of the pieces of the diagram 3207, in the item's order of the pieces.
    static std::vector<std::string> palettePlacesOf(pugi::xml_node exam) {
        std::vector<std::string> places;
        for (const pugi::xpath_node node :
             exam.select_nodes("item[@ident='3207']//response_label")) {
            places.push_back(node.node().attribute(clsDragAndDrop::kPalettePlace).value());
        }
        return places;
    }

    AppState app{AppFolder("/nonexistent")};
    pugi::xml_document bank;
    pugi::xml_node assessment;
};

TEST_F(ShuffledAssessmentTest, AnyOrderGivesTheSameFragmentsAndScores) {
    const auto original = answeredFragments(assessment);
    ASSERT_EQ(original.size(), 12u);
    EXPECT_NE(original.at("3201").find("<Response>B</Response>"), std::string::npos);
    EXPECT_NE(original.at("3202").find("<Response>A</Response><Response>B</Response>"),
              std::string::npos);
    EXPECT_NE(original.at("3206").find(">TCP 22</Response>"), std::string::npos);
    EXPECT_NE(original.at("3207").find(R"(<Image_Position X="6030" Y="900">4</)"),
              std::string::npos)
        << original.at("3207");
    std::mt19937 random(20261213);
    bool itemsMoved = false;
    bool optionsMoved = false;
    bool piecesMoved = false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        pugi::xml_document copy;
        const pugi::xml_node shuffled = shuffledAssessment(assessment, copy, random);
        itemsMoved |= orderOf(shuffled, "item") != orderOf(assessment, "item");
        optionsMoved |= orderOf(shuffled, "item//response_label") !=
                        orderOf(assessment, "item//response_label");
        // The pieces keep their places in the item; the palette's order is given beside them.
        EXPECT_EQ(orderOf(shuffled, "item[@ident='3207']//response_label"),
                  orderOf(assessment, "item[@ident='3207']//response_label"));
        const auto places = palettePlacesOf(shuffled);
        EXPECT_TRUE(std::is_permutation(places.begin(), places.end(),
                                        std::vector<std::string>{"0", "1", "2", "3", "4"}.begin()));
        piecesMoved |= places != std::vector<std::string>{"0", "1", "2", "3", "4"};
        EXPECT_EQ(answeredFragments(shuffled), original) << "attempt " << attempt;
        // The order each item carries lays the bank's item out just as it was shuffled.
        for (const pugi::xml_node item : shuffled.children("item")) {
            pugi::xml_document again;
            const pugi::xml_node inBank =
                assessment.find_child_by_attribute("item", "ident", item.attribute("ident").value());
            const pugi::xml_node laidOut = again.append_copy(inBank);
            EXPECT_TRUE(showInOrder(laidOut, item.attribute(kShownOrder).value()));
            EXPECT_EQ(xmlTextOf(laidOut), xmlTextOf(item));
        }
        // The rest of the assessment comes along unchanged.
        EXPECT_TRUE(shuffled.child("outcomes_processing") ||
                    !assessment.child("outcomes_processing"));
    }
    EXPECT_TRUE(itemsMoved);
    EXPECT_TRUE(optionsMoved);
    EXPECT_TRUE(piecesMoved);
}

// A fixed seed gives a fixed order, so tests can name the questions they meet.
TEST_F(ShuffledAssessmentTest, TheSameSeedGivesTheSameOrder) {
    std::mt19937 first(7);
    std::mt19937 second(7);
    pugi::xml_document a;
    pugi::xml_document b;
    EXPECT_EQ(orderOf(shuffledAssessment(assessment, a, first), "item"),
              orderOf(shuffledAssessment(assessment, b, second), "item"));
}

}  // namespace
}  // namespace quarnell
