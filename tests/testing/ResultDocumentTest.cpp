/*
 * Tests ResultDocument, which writes the XML result of a test or quiz from a question list. The
 * document holds a Your_Answer element per question, an OverAll totals element, and, for tests, a
 * Remarks element chosen by the assessment's outcome tests. The fake questions carry a fixed
 * topic, level and mark, so whole documents can be compared byte for byte. Other tests cover the
 * studied retake attributes and Marked elements, how malformed outcome tests are passed over,
 * attempt counting, and the clamping of mark sums.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeQuestion.h"
#include "testing/ResultDocument.h"

namespace quarnell {
namespace {

using test::fake;
using test::fakeQuestions;

// An assessment whose remarks are chosen by two outcome tests, LTE 30 and GTE 31.
constexpr std::string_view kAssessment = R"(<assessment title="Practice Test">
  <outcomes_processing scoremodel="SumofScores">
    <outcomes_feedback_test title="Weak">
      <test_variable><variable_test varname="SCORE" testoperator="LTE"> 30 </variable_test></test_variable>
      <displayfeedback feedbacktype="Response" linkrefid="Weak"/>
    </outcomes_feedback_test>
    <outcomes_feedback_test title="Pass">
      <test_variable><variable_test varname="SCORE" testoperator="GTE">31</variable_test></test_variable>
      <displayfeedback feedbacktype="Response" linkrefid="Pass"/>
    </outcomes_feedback_test>
  </outcomes_processing>
  <assessfeedback ident="Weak"><flow_mat><material><mattext>Study &amp; retry &lt;soon&gt;</mattext></material></flow_mat></assessfeedback>
  <assessfeedback ident="Pass"><flow_mat><material><mattext>Well done</mattext></material></flow_mat></assessfeedback>
</assessment>)";

// An assessment with the outcome tests given, feedback "A" .. "C" for idents A .. C.
pugi::xml_document assessmentWith(std::string_view tests) {
    // The tests are wrapped in outcomes_processing, and feedback exists only for idents A and B,
    // so any other linkrefid points at nothing.
    pugi::xml_document doc;
    const std::string text =
        "<assessment><outcomes_processing>" + std::string(tests) +
        "</outcomes_processing>"
        "<assessfeedback ident=\"A\"><flow_mat><material><mattext>A</mattext></material>"
        "</flow_mat></assessfeedback>"
        "<assessfeedback ident=\"B\"><flow_mat><material><mattext>B</mattext></material>"
        "</flow_mat></assessfeedback></assessment>";
    // EXPECT_TRUE is used here because ASSERT cannot return from a function that returns a value.
    EXPECT_TRUE(doc.load_string(text.c_str()));
    return doc;
}

// Builds one outcomes_feedback_test with no varname. The operator, threshold and linkrefid are
// written as given, so a non-number or an empty threshold goes in unchanged.
std::string outcomeTest(std::string_view op, std::string_view value, std::string_view feedback) {
    return "<outcomes_feedback_test><test_variable><variable_test testoperator=\"" +
           std::string(op) + "\">" + std::string(value) +
           "</variable_test></test_variable><displayfeedback linkrefid=\"" + std::string(feedback) +
           "\"/></outcomes_feedback_test>";
}

class ResultDocumentTest : public ::testing::Test {
  protected:
    ResultDocumentTest() { EXPECT_TRUE(assessment.load_string(kAssessment.data())); }

    AppState app{AppFolder("/nonexistent")};
    pugi::xml_document assessment;
};

TEST_F(ResultDocumentTest, TestDocumentIsWrittenByteForByte) {
    // Question 1 is chosen and erased, so it is saved and correct. Question 2 is chosen and scored
    // but wrong, so it is attempted with 0 marks. Question 3 is left alone and is unattempted.
    QuestionList questions = fakeQuestions(app, {"Single Choice", "HOT SPOT", "Fill In Blanks"});
    fake(*questions[0]).choose("B");
    questions[0]->EraseForm();
    fake(*questions[1]).choose("A");
    fake(*questions[1]).scoreNow();
    const ResultDocument document =
        ResultDocument::forTest("Practice Test 2", assessment.child("assessment"));
    // The unattempted question writes Responses before maxMarks, while the others write it after
    // isAttempted. The total of 1 meets LTE 30, so the Weak text is used, escaped again.
    EXPECT_EQ(document.build(questions),
              "<TestResponse Type=\"Practice Test 2\">"
              "<Your_Answer QID=\"1\" ><QSetting><topic>Routing</topic><level>Beginner</level>"
              "<Qtype>Single Choice</Qtype></QSetting><maxMarks>1</maxMarks><myMarks>1</myMarks>"
              "<isAttempted>correct</isAttempted><Responses><Response>B</Response></Responses>"
              "</Your_Answer>"
              "<Your_Answer QID=\"2\" ><QSetting><topic>Routing</topic><level>Beginner</level>"
              "<Qtype>HOT SPOT</Qtype></QSetting><maxMarks>1</maxMarks><myMarks>0</myMarks>"
              "<isAttempted>attempted</isAttempted><Responses><Response>A</Response></Responses>"
              "</Your_Answer>"
              "<Your_Answer QID=\"3\" ><QSetting><topic>Routing</topic><level>Beginner</level>"
              "<Qtype>Fill In Blanks</Qtype></QSetting><Responses></Responses>"
              "<maxMarks>1</maxMarks><myMarks>0</myMarks><isAttempted>unattempted</isAttempted>"
              "</Your_Answer>"
              "<OverAll maxMarks=\"3\" myMarks = \"1\" TotalQuestions = \"3\" "
              "TotalAttempted = \"2\" TotalCorrect = \"1\"/>"
              "<Remarks>Study &amp; retry &lt;soon&gt;</Remarks></TestResponse>");
}

// The marks of a studied retake follow the type; marked questions close the document so that a
// retake can find them, and a document with none marked stays as it always was.
TEST_F(ResultDocumentTest, AttemptMarksAndMarkedQuestionsAreWrittenOnlyWhenThere) {
    QuestionList questions = fakeQuestions(app, {"Single Choice", "HOT SPOT", "Fill In Blanks"});
    const pugi::xml_node node = assessment.child("assessment");
    // With nothing marked and no studied attempt, the opening tag carries only Type.
    const std::string plain = ResultDocument::forTest("Practice Test 2", node).build(questions);
    EXPECT_EQ(plain.find("Marked"), std::string::npos);
    EXPECT_TRUE(plain.starts_with("<TestResponse Type=\"Practice Test 2\"><Your_Answer"));

    questions[1]->isMarked = true;
    questions[2]->isMarked = true;
    const std::string marked =
        ResultDocument::forTest("Retake of Practice Test 2", node, {true, 4}).build(questions);
    EXPECT_TRUE(marked.starts_with(
        "<TestResponse Type=\"Retake of Practice Test 2\" Studied=\"yes\" Minutes=\"4\">"));
    EXPECT_TRUE(
        marked.ends_with("</Remarks><Marked QID=\"2\"/><Marked QID=\"3\"/></TestResponse>"));
}

TEST_F(ResultDocumentTest, QuizDocumentHasItsOwnTypeAndNoRemarks) {
    QuestionList questions = fakeQuestions(app, {"Multiple Choice"});
    // Type has a space on each side of Quiz, and there is no Remarks element and no Minutes
    // attribute.
    EXPECT_EQ(ResultDocument::forQuiz().build(questions),
              "<TestResponse Type=\" Quiz \">"
              "<Your_Answer QID=\"1\" ><QSetting><topic>Routing</topic><level>Beginner</level>"
              "<Qtype>Multiple Choice</Qtype></QSetting><Responses></Responses>"
              "<maxMarks>1</maxMarks><myMarks>0</myMarks><isAttempted>unattempted</isAttempted>"
              "</Your_Answer>"
              "<OverAll maxMarks=\"1\" myMarks = \"0\" TotalQuestions = \"1\" "
              "TotalAttempted = \"0\" TotalCorrect = \"0\"/></TestResponse>");
}

TEST_F(ResultDocumentTest, RemarksComeFromTheFirstOutcomeTestTheMarksMeet) {
    const ResultDocument document =
        ResultDocument::forTest("Final Test", assessment.child("assessment"));
    // Both 30 and -5 meet LTE 30, while 31 fails it and meets GTE 31. getRemarks returns the text
    // unescaped, whereas build escapes it.
    EXPECT_EQ(document.getRemarks(30), "Study & retry <soon>");
    EXPECT_EQ(document.getRemarks(-5), "Study & retry <soon>");
    EXPECT_EQ(document.getRemarks(31), "Well done");
}

TEST_F(ResultDocumentTest, UnusableOutcomeTestsGiveDefinedRemarks) {
    struct RemarksCase {
        std::string tests;
        int16_t marks;
        std::string remarks;
    };
    // Each test that cannot be used is passed over for the next one: EQ, a non-integer or
    // out-of-range threshold, and a link to a missing ident. Lowercase "lte", an empty threshold,
    // an unmet test and no tests at all each give "".
    const RemarksCase cases[] = {
        {outcomeTest("EQ", "5", "A") + outcomeTest("GTE", "0", "B"), 5, "B"},
        {outcomeTest("lte", "9", "A"), 5, ""},
        {outcomeTest("LTE", "five", "A") + outcomeTest("GTE", "0", "B"), 5, "B"},
        {outcomeTest("LTE", "4.5", "A") + outcomeTest("GTE", "0", "B"), 4, "B"},
        {outcomeTest("LTE", "40000", "A") + outcomeTest("GTE", "0", "B"), 4, "B"},
        {outcomeTest("LTE", "", "A"), 0, ""},
        {outcomeTest("GTE", "0", "Missing") + outcomeTest("GTE", "0", "B"), 3, "B"},
        {outcomeTest("GTE", "10", "A"), 9, ""},
        {"", 9, ""},
    };
    for (const RemarksCase& c : cases) {
        const pugi::xml_document doc = assessmentWith(c.tests);
        EXPECT_EQ(ResultDocument::forTest("T", doc.child("assessment")).getRemarks(c.marks),
                  c.remarks)
            << c.tests;
    }
}

TEST_F(ResultDocumentTest, AssessmentWithoutOutcomesGivesEmptyRemarks) {
    QuestionList questions;
    const std::string result =
        ResultDocument::forTest("Trial Test", pugi::xml_node()).build(questions);
    EXPECT_TRUE(result.ends_with("<Remarks></Remarks></TestResponse>")) << result;
}

TEST_F(ResultDocumentTest, EmptyAnswerStateCountsAsAttempted) {
    QuestionList questions = fakeQuestions(app, {"HOT SPOT", "HOT SPOT"});
    // An attempt state of None counts as attempted, so question 1 counts as attempted and correct.
    questions[0]->isAttempted = AnswerState::None;
    questions[0]->isCorrect = AnswerState::Correct;
    questions[1]->isCorrect = AnswerState::Correct;  // unattempted: never counted as correct
    const std::string result = ResultDocument::forQuiz().build(questions);
    EXPECT_NE(result.find("TotalAttempted = \"1\" TotalCorrect = \"1\""), std::string::npos)
        << result;
}

TEST_F(ResultDocumentTest, MarkSumsStopAtTheSixteenBitLimit) {
    QuestionList questions;
    for (int k = 0; k < 3; ++k) {
        // Three questions of 20000 marks sum to 60000, past 32767, so maxMarks stops at 32767.
        questions.push_back(std::make_unique<test::FakeQuestion>(app, "1", "HOT SPOT", 20000));
    }
    const std::string result = ResultDocument::forQuiz().build(questions);
    EXPECT_NE(result.find("<OverAll maxMarks=\"32767\" myMarks = \"0\""), std::string::npos)
        << result;
}

}  // namespace
}  // namespace quarnell
