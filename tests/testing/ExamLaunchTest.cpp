#include <gtest/gtest.h>

#include "content/AppState.h"
#include "support/TempAppFolder.h"
#include "testing/ExamLaunch.h"

namespace quarnell {
namespace {

constexpr std::string_view kWord = "tolvenic";

class ExamLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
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
    EXPECT_EQ(ExamLaunch::of(ExamKind::Practice, 2).runnerLabel(), "Practice Test 2    ");
    EXPECT_EQ(ExamLaunch::of(ExamKind::Trial).instructionsHeading(),
              "<p><font face='Verdana' size='2'><b>Instructions for Trial</b></font></p>");
}

TEST_F(ExamLaunchTest, FindsTheAssessmentOfEachExam) {
    EXPECT_STREQ(
        ExamLaunch::of(ExamKind::Trial).assessment(app).child("item").attribute("ident").value(),
        "1");
    EXPECT_STREQ(ExamLaunch::of(ExamKind::Practice, 2)
                     .assessment(app)
                     .child("item")
                     .attribute("ident")
                     .value(),
                 "22");
    EXPECT_FALSE(ExamLaunch::of(ExamKind::Practice, 3).assessment(app));
    EXPECT_FALSE(ExamLaunch::of(ExamKind::Final).assessment(app));
}

TEST_F(ExamLaunchTest, TrialTakesTrialTimeOthersTestTime) {
    EXPECT_EQ(ExamLaunch::of(ExamKind::Trial).minutes(app), 15);
    EXPECT_EQ(ExamLaunch::of(ExamKind::Final).minutes(app), 90);
}

}  // namespace
}  // namespace quarnell
