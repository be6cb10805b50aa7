#include <gtest/gtest.h>

#include "content/AppState.h"
#include "content/ResultKind.h"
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
    ASSERT_TRUE(test::buildSampleAppFolder(folder));
    AppState app(folder.folder());
    test::loadContent(app);
    const pugi::xml_node assessment = app.contentStore.getPracticeQuestionXML(1);
    TestSession session(buildQuestionList(app, assessment, QuestionMode{}), "Practice Test 1",
                        assessment);
    session.current()->show();
    dynamic_cast<clsSingleChoice&>(*session.current()).selectOption(0);
    std::vector<std::string> explanations;
    for (int number = 1; number <= session.questionCount(); ++number) {
        explanations.push_back(unescapeXml(session.question(number).myExplanation));
    }
    const std::string result = session.finish();

    const std::string page = reportPage(app, result, "Practice Exam 1 Report");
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
        if (explanations[number - 1].empty()) continue;
        ++explained;
        EXPECT_NE(page.find(explanations[number - 1]), std::string::npos) << number;
    }
    EXPECT_GE(explained, 4);
    EXPECT_EQ(reportPage(app, "<TestResponse", "x"), "");

    // A studied attempt's page keeps the score and says it was studied instead of a verdict.
    std::string studied = result;
    studied.insert(studied.find('>'), ResultKind{true, {}}.attributesText());
    const std::string studiedPage = reportPage(app, studied, "Practice Exam 1 (studied) Report");
    EXPECT_NE(studiedPage.find("Result: Studied"), std::string::npos);
    EXPECT_EQ(studiedPage.find("Result: Pass"), std::string::npos);
    EXPECT_EQ(studiedPage.find("Result: Fail"), std::string::npos);
    EXPECT_NE(studiedPage.find("Your Score: "), std::string::npos);
}

}  // namespace
}  // namespace quarnell
