/*
 * Checks how each exam kind is launched: the exam type, caption, instructions key and answer
 * source it names, the assessment it finds in the bank, and the minutes it takes from the System
 * file. Before each test, the fixture writes a scrambled bank and System file into a temporary
 * folder and loads both into the app state. The last test follows results through retakes. It
 * shows that a retake gets its source's minutes in proportion to the questions it retakes.
 */
#include <gtest/gtest.h>

#include "content/AppState.h"
#include "support/TempAppFolder.h"
#include "testing/ExamLaunch.h"
#include "testing/FakeQuestion.h"
#include "testing/QuizSession.h"
#include "testing/RetakeExam.h"

namespace quarnell {
namespace {

constexpr std::string_view kWord = "tolvenic";

class ExamLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The bank is scrambled with kWord and the System file with the settings' content word.
        // Each load below uses the word its file was written with.
        folder.writeScrambled("Database/QuestionBank.qdt", R"(<MainQuestionBank><questestinterop>
            <assessment title="Trial Test"><item ident="1"/></assessment>
            <assessment title="PracticeTest"><item ident="21"/></assessment>
            <assessment title="Diagnostic Test"><item ident="11"/></assessment>
            <assessment title="PracticeTest"><item ident="22"/></assessment>
            </questestinterop></MainQuestionBank>)",
                              kWord);
        folder.writeScrambled("Database/System.qdt",
                              "<SYSTEM_INFO><a><TestTime> 90 </TestTime></a>"
                              "<TrialTime>15</TrialTime></SYSTEM_INFO>",
                              app.settings.contentWord);
        app.contentStore.loadQuestionBank(app.objCrypt, app.folder, kWord);
        app.system.loadSystem(app.objCrypt, app.folder, app.settings.contentWord);
    }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
};

TEST_F(ExamLaunchTest, EachKindNamesItsExamSettingsKeyAndAnswerSource) {
    struct Case {
        ExamKind kind;
        int16_t number;
        const char* examType;
        const char* key;
        AnswerSource answers;
    };
    constexpr AnswerSource kItems = AnswerSource::Items;
    constexpr AnswerSource kBank = AnswerSource::AnswerBank;
    // Only Trial reads answers from its items. The others use the answer bank and so reload it.
    const Case cases[] = {{ExamKind::Trial, 0, "Trial Test", "Trial", kItems},
                          {ExamKind::Diagnostic, 0, "Diagnostic Test", "Diagnostic", kBank},
                          {ExamKind::Practice, 2, "Practice Test 2", "Practice", kBank},
                          {ExamKind::Final, 0, "Final Test", "Final", kBank}};
    for (const Case& c : cases) {
        const ExamLaunch launch = ExamLaunch::of(c.kind, c.number);
        EXPECT_EQ(launch.examType, c.examType);
        EXPECT_EQ(launch.caption, c.examType);
        EXPECT_EQ(launch.instructionsKey, c.key);
        EXPECT_EQ(launch.answers, c.answers);
        EXPECT_EQ(launch.reloadsAnswerBank, c.answers == kBank);
    }
    // The runner label is the exam type followed by four spaces.
    EXPECT_EQ(ExamLaunch::of(ExamKind::Practice, 2).runnerLabel(), "Practice Test 2    ");
    EXPECT_EQ(ExamLaunch::of(ExamKind::Trial).instructionsHeading(),
              "<p><font face='Verdana' size='2'><b>Instructions for Trial</b></font></p>");
}

TEST_F(ExamLaunchTest, FindsTheAssessmentOfEachExam) {
    EXPECT_STREQ(
        ExamLaunch::of(ExamKind::Trial).assessment(app).child("item").attribute("ident").value(),
        "1");
    // Practice 2 is the second "PracticeTest" assessment, ident 22. The Diagnostic assessment
    // between the two does not count.
    EXPECT_STREQ(ExamLaunch::of(ExamKind::Practice, 2)
                     .assessment(app)
                     .child("item")
                     .attribute("ident")
                     .value(),
                 "22");
    // This bank has no third practice assessment and no Final assessment, so both calls give a
    // null node.
    EXPECT_FALSE(ExamLaunch::of(ExamKind::Practice, 3).assessment(app));
    EXPECT_FALSE(ExamLaunch::of(ExamKind::Final).assessment(app));
}

TEST_F(ExamLaunchTest, TrialTakesTrialTimeOthersTestTime) {
    // Trial reads TrialTime; the others read TestTime, whose surrounding spaces are ignored.
    EXPECT_EQ(ExamLaunch::of(ExamKind::Trial).minutes(app), 15);
    EXPECT_EQ(ExamLaunch::of(ExamKind::Final).minutes(app), 90);
}

// `count` questions of which only the first was answered right.
QuestionList questionsWithOneRight(const AppState& app, int count) {
    QuestionList questions;
    for (int k = 1; k <= count; ++k) {
        questions.push_back(std::make_unique<test::FakeQuestion>(app, std::to_string(k), "MCQ", 1));
    }
    // Only the first question is chosen as "B" and scored, so one is right and the rest are
    // unanswered.
    test::fake(*questions.front()).choose("B");
    test::fake(*questions.front()).scoreNow();
    return questions;
}

// The result of a run as the runner saves it: the launch decides what it records.
std::string examResult(const AppState& app, const ExamLaunch& launch, int16_t minutes, int count) {
    return ResultDocument::forTest(launch.examType, {}, launch.resultKindFor(minutes))
        .build(questionsWithOneRight(app, count));
}

// What a retake of the wrong and unanswered questions of a result is given.
std::optional<int16_t> retakeMinutes(const AppState& app, const std::string& result) {
    std::optional<RetakeSelection> selection =
        RetakeSelection::from(result, RetakeChoice::WrongAndUnanswered);
    // A result that yields no selection gives no minutes.
    if (!selection) return std::nullopt;
    return RetakeExam(app, std::move(*selection)).minutes();
}

// A run the System file does not time records the minutes it was given, and its retakes take
// their share of those; the System file's exams, and results saved before the record, take their
// share of the System file's time.
TEST_F(ExamLaunchTest, RetakesAreTimedInProportionToTheTimeTheirResultWasGiven) {
    const ExamLaunch customized = ExamLaunch::customized();
    // Four questions with one right, so its retake takes three.
    const std::string customizedResult = examResult(app, customized, 40, 4);
    // The retake, given 30 minutes, is run with three questions and one right, so its own retake
    // takes two.
    const std::string retakeResult = [&] {
        RetakeExam retake(
            app, *RetakeSelection::from(customizedResult, RetakeChoice::WrongAndUnanswered));
        return examResult(app, retake.launch(), *retake.minutes(), 3);
    }();
    // Four questions at 150 seconds each make 600 seconds, or 10 minutes.
    QuizSession quiz(questionsWithOneRight(app, 4), 150);
    const std::string quizResult = quiz.finish();
    std::string olderCustomized = customizedResult;
    // Drops the Minutes attribute, giving the result as saved without its minutes.
    olderCustomized.erase(olderCustomized.find(" Minutes="),
                          std::string_view(" Minutes=\"40\"").size());

    struct Case {
        const char* what;
        std::string result;
        int16_t minutes;  // three of four questions retaken, two of three for the retake
    };
    // Three of four is rounded up: 90 gives 67.5 → 68, 15 gives 11.25 → 12, and 10 gives 7.5 → 8.
    // Two of three of 30 is 20. Without recorded minutes, the System file's 90 applies.
    const Case cases[] = {
        {"practice exam on the System file's 90 minutes",
         examResult(app, ExamLaunch::of(ExamKind::Practice, 2), 90, 4), 68},
        {"Trial exam on its 15 minutes", examResult(app, ExamLaunch::of(ExamKind::Trial), 15, 4),
         12},
        {"customized exam of 40 minutes", customizedResult, 30},
        {"quiz of 4 x 150 seconds", quizResult, 8},
        {"retake of the customized exam's retake, given 30 minutes", retakeResult, 20},
        {"customized exam saved without its minutes", olderCustomized, 68},
    };
    for (const Case& c : cases) EXPECT_EQ(retakeMinutes(app, c.result), c.minutes) << c.what;
    // A null node records no minutes.
    EXPECT_EQ(ResultKind::of(pugi::xml_node()).minutes, std::nullopt);
}

}  // namespace
}  // namespace quarnell
