/*
 * Tests reportPage, which turns a finished test's result document into an HTML report and a list
 * of the answer pictures it refers to. Each test writes the sample app folder to disk and loads
 * its content. It then builds a TestSession from an assessment through buildQuestionList and
 * answers some questions through their concrete types. Finally it finishes the session and
 * searches the produced HTML. The first test covers scores, answers, explanations, an unparsable
 * document and the studied form. The second covers the interactive kinds' pictures.
 */
#include <gtest/gtest.h>

#include "content/AppState.h"
#include "content/ResultKind.h"
#include "questions/clsRedHot.h"
#include "questions/clsSingleChoice.h"
#include "support/SampleContent.h"
#include "support/TempAppFolder.h"
#include "testing/QuestionFactory.h"
#include "testing/ReportExport.h"
#include "testing/TestSession.h"
#include "util/XmlText.h"

namespace quarnell {
namespace {

// Practice Test 1 of the test bank taken with only its first question answered.
TEST(ReportExportTest, ThePageHoldsTheScoreEveryQuestionItsAnswersAndItsExplanation) {
    test::TempAppFolder folder;
    // Everything after this reads the sample folder, so a failed build stops the test here.
    ASSERT_TRUE(test::buildSampleAppFolder(folder));
    AppState app(folder.folder());
    test::loadContent(app);
    const pugi::xml_node assessment = app.contentStore.getPracticeQuestionXML(1);
    TestSession session(buildQuestionList(app, assessment, QuestionMode{}), "Practice Test 1",
                        assessment);
    // Only the first question is answered, with its first option, which the page later prints as
    // answer A.
    session.current()->show();
    dynamic_cast<clsSingleChoice&>(*session.current()).selectOption(0);
    std::vector<std::string> explanations;
    // The explanations are read from the session's questions and unescaped from XML, so they can
    // be looked for verbatim in the page.
    for (int number = 1; number <= session.questionCount(); ++number) {
        explanations.push_back(unescapeXml(session.question(number).myExplanation));
    }
    const std::string result = session.finish();

    const std::string page = reportPage(app, result, "Practice Exam 1 Report").html;
    EXPECT_NE(page.find("<h1>Practice Exam 1 Report</h1>"), std::string::npos);
    EXPECT_NE(page.find("Maximum Score: "), std::string::npos);
    EXPECT_NE(page.find("Your Score: "), std::string::npos);
    EXPECT_NE(page.find("Result: "), std::string::npos);
    EXPECT_NE(page.find("Objective wise report"), std::string::npos);
    EXPECT_NE(page.find("<b>Your answer:</b> A"), std::string::npos);
    EXPECT_NE(page.find("Not answered"), std::string::npos);
    // The picture kinds carry no explanation of their own.
    int explained = 0;
    for (int number = 1; number <= session.questionCount(); ++number) {
        EXPECT_NE(page.find("<h3>Question " + std::to_string(number) + "</h3>"), std::string::npos);
        // Questions without an explanation are skipped, but at least 4 must have one.
        if (explanations[number - 1].empty()) continue;
        ++explained;
        EXPECT_NE(page.find(explanations[number - 1]), std::string::npos) << number;
    }
    EXPECT_GE(explained, 4);
    // A truncated document that cannot be parsed gives an empty page.
    EXPECT_EQ(reportPage(app, "<TestResponse", "x").html, "");

    // A studied attempt's page keeps the score and says it was studied instead of a verdict.
    std::string studied = result;
    // The studied attributes are inserted just before the first '>', which puts them inside the
    // TestResponse opening tag.
    studied.insert(studied.find('>'), ResultKind{true, {}}.attributesText());
    const std::string studiedPage =
        reportPage(app, studied, "Practice Exam 1 (studied) Report").html;
    EXPECT_NE(studiedPage.find("Result: Studied"), std::string::npos);
    EXPECT_EQ(studiedPage.find("Result: Pass"), std::string::npos);
    EXPECT_EQ(studiedPage.find("Result: Fail"), std::string::npos);
    EXPECT_NE(studiedPage.find("Your Score: "), std::string::npos);
}

// The Trial exam holds one question of each interactive kind (4 to 7); only the hot spot is
// answered, by a press inside its area kept as its window's Ok keeps it.
TEST(ReportExportTest, TheInteractiveKindsNameTheirPicturesAndAnUnansweredOneSaysSo) {
    test::TempAppFolder folder;
    ASSERT_TRUE(test::buildSampleAppFolder(folder));
    AppState app(folder.folder());
    test::loadContent(app);
    const pugi::xml_node assessment = app.contentStore.getQuestionXML("Trial Test");
    TestSession session(buildQuestionList(app, assessment, QuestionMode{AnswerSource::Items}),
                        "Trial Test", assessment);
    // Question 4 of the Trial exam is the hot spot.
    auto& hotSpot = dynamic_cast<clsRedHot&>(session.question(4));
    hotSpot.setParam(15);
    // The press is at the hot rectangle's corner plus 2 in each direction, times the 15 also given
    // to setParam and to the press itself.
    hotSpot.picImage_MouseDown((hotSpot.hotRect()->x + 2) * 15, (hotSpot.hotRect()->y + 2) * 15, 15);
    hotSpot.picImage_Click();
    hotSpot.EraseForm();

    const ReportPage page = reportPage(app, session.finish(), "Trial Exam Report");
    struct Named {
        int question;
        AnswerPicture::Kind kind;
        std::string name;
    };
    // Pictures come in question order and are named answer-<question>-<kind>. The answered hot
    // spot has both the candidate's and the correct picture, unanswered 5 and 6 only the correct
    // one, and 7 a topology.
    const std::vector<Named> expected = {{4, AnswerPicture::Kind::Candidate, "answer-4-yours"},
                                         {4, AnswerPicture::Kind::Correct, "answer-4-correct"},
                                         {5, AnswerPicture::Kind::Correct, "answer-5-correct"},
                                         {6, AnswerPicture::Kind::Correct, "answer-6-correct"},
                                         {7, AnswerPicture::Kind::Topology, "answer-7-topology"}};
    ASSERT_EQ(page.pictures.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(page.pictures[k].question, expected[k].question) << k;
        EXPECT_EQ(page.pictures[k].kind, expected[k].kind) << k;
        EXPECT_EQ(page.pictures[k].name, expected[k].name) << k;
        EXPECT_NE(page.html.find("<img src='" + expected[k].name + "'>"), std::string::npos) << k;
        // Each picture's question must also be found in the page's review.
        ASSERT_NE(page.review.question(expected[k].question), nullptr) << k;
    }
    // This placeholder must not appear, since every interactive answer here is drawn as a picture.
    EXPECT_EQ(page.html.find("Answered on the picture or in the simulator"), std::string::npos);
    // Questions 5, 6 and 7 left alone; the choice kinds were left unanswered too.
    size_t unanswered = 0;
    // Every occurrence is counted by restarting the search one character past the previous match.
    for (size_t at = page.html.find("<b>Your answer:</b> Not answered"); at != std::string::npos;
         at = page.html.find("<b>Your answer:</b> Not answered", at + 1)) {
        ++unanswered;
    }
    EXPECT_EQ(unanswered, 7u);
    // The expected command track of the simulation, and its task as the question's text.
    EXPECT_NE(page.html.find("R1#configure terminal"), std::string::npos);
    EXPECT_NE(page.html.find("Secure R1 from the console of Host_1"), std::string::npos);
}

}  // namespace
}  // namespace quarnell
