#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "platform/ui/HtmlView.h"
#include "reports/ui/frmReport.h"
#include "testing/AttemptSettings.h"
#include "testing/ui/frmFirstScreen.h"

namespace quarnell::test {
namespace {

class StudyRoadTest : public ExamRoadTest {
  protected:
    template <class Control = QWidget>
    Control* control(const QString& name) const {
        return inFront()->findChild<Control*>(name);
    }
    bool shownInFront(const QString& name) const {
        const QWidget* found = control(name);
        return found && found->isVisibleTo(inFront());
    }
    QString panelTitle() const { return control<QGroupBox>("Frame1")->title(); }
    QString pageText() const { return control<HtmlView>("web")->toPlainText(); }

    // Practice Exam 2 in study mode, chosen on the start page.
    void studyPracticeExam2() {
        openApplication();
        choose("optPractice");
        click("chkStudy");
        EXPECT_EQ(platform.settings.stored(AttemptSettings::kStudySection,
                                           AttemptSettings::kStudyModeKey),
                  "1");
        hands.then(acceptInstructions(true));
        startPracticeFromStartPage(2);
        ASSERT_EQ(inFrontName(), "frmQuestion");
    }
};

struct CheckedKind {
    int number;
    const char* panelTitle;
    const char* popUpCaption;  // "" for the kinds answered in the panel
};

// Every kind shows, once checked, what the answer review shows: the choices locked and the
// correct one marked, the accepted answers, or the kind's window beside its correct answer.
TEST_F(StudyRoadTest, CheckLocksEachKindAndShowsItAsTheReviewDoes) {
    studyPracticeExam2();
    EXPECT_EQ(inFront()->windowTitle(), "Practice Exam 2 (studied)");
    EXPECT_EQ(text("lblRemainingTime"), "Study mode: no time limit");

    const CheckedKind kinds[] = {
        {1, "Single Choice", ""},
        {2, "Multiple Choices", ""},
        {4, "Fill in the Blanks", ""},
        {5, "Hot Spot", "Hot Spot"},
        {6, "Drag and Drop", "Text Drag Drop"},
        {7, "Drag and Drop", "Drag Drop"},
        {8, "", "Interactive Question"},
    };
    int at = 1;
    for (const CheckedKind& kind : kinds) {
        SCOPED_TRACE(kind.number);
        while (at < kind.number) {
            click("cmdNext");
            ++at;
        }
        ASSERT_TRUE(control("cmdCheck")->isEnabled());
        click("cmdCheck");
        EXPECT_FALSE(control("cmdCheck")->isEnabled());
        EXPECT_FALSE(control("cmdClear")->isEnabled());
        EXPECT_EQ(panelTitle(), kind.panelTitle);
        const bool interactive = *kind.popUpCaption != '\0';
        EXPECT_EQ(shownInFront("cmdCorrectAnswer"), interactive);
        if (interactive) {
            EXPECT_EQ(control<QPushButton>("cmdPopUp")->text(), kind.popUpCaption);
            int opened = 0;
            const auto close = [&opened](QDialog& dialog) {
                ++opened;
                dialog.reject();
            };
            hands.then(close);
            hands.then(close);
            click("cmdPopUp");
            click("cmdCorrectAnswer");
            EXPECT_EQ(opened, 2);
        }
    }
    // The fill-in question shows the accepted answers under the locked box.
    click("cmdBack");
    click("cmdBack");
    click("cmdBack");
    click("cmdBack");
    EXPECT_EQ(panelTitle(), "Fill in the Blanks");
    EXPECT_TRUE(shownInFront("Label3"));
    EXPECT_EQ(hands.waiting(), 0u);
}

TEST_F(StudyRoadTest, ACheckedAnswerIsScoredLockedAndExplainedAndTheResultIsMarkedStudied) {
    studyPracticeExam2();
    click("opt(0)");
    click("cmdCheck");
    EXPECT_TRUE(pageText().contains("Explanation"));
    // The answer is locked: another option changes nothing.
    click("opt(1)");
    EXPECT_TRUE(control<QAbstractButton>("opt(0)")->isChecked());
    click("cmdNext");
    click("cmdBack");
    EXPECT_FALSE(control("cmdCheck")->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>("opt(0)")->isChecked());
    // A checked multiple-choice answer keeps its score however often it is left again.
    click("cmdNext");
    click("Check1(0)");
    click("Check1(1)");
    click("cmdCheck");
    click("cmdNext");
    click("cmdBack");
    click("cmdBack");

    finishExam(kSeeReport);
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(text("Label5"), "Practice Exam 2 (studied) Report");
    EXPECT_EQ(column("lvwEach", 7).mid(0, 3), (QStringList{"1/1", "1/1", "0/1"}));
    click("cmdSave");
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Practice Test 2"});

    // The history lists it as studied, with no verdict.
    click("cmdOverAll");
    EXPECT_EQ(column("lvwOverall", 1), QStringList{"Practice Exam 2 (studied)"});
    EXPECT_EQ(column("lvwOverall", 6), QStringList{"Studied"});
}

// The kinds that cannot be studied leave the choice off and start as they always did.
TEST_F(StudyRoadTest, StudyModeIsOfferedOnlyWhereItAppliesAndRemembered) {
    platform.settings.setValue(AttemptSettings::kStudySection, AttemptSettings::kStudyModeKey, "1");
    openApplication();
    auto* study = main().startPage()->findChild<QAbstractButton*>("chkStudy");
    EXPECT_TRUE(study->isChecked());
    choose("optTrial");
    EXPECT_FALSE(study->isEnabled());
    choose("optDiagnostic");
    EXPECT_TRUE(study->isEnabled());

    hands.then(acceptInstructions(false));
    choose("optTrial");
    pressStart();
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(inFront()->windowTitle(), "Trial Exam");
    EXPECT_FALSE(shownInFront("cmdCheck"));
    EXPECT_TRUE(text("lblRemainingTime").startsWith("Time Remaining"));
}

// A shuffled practice exam asks every question once, in an order of its own, and its report
// lists and scores them by what they are.
TEST_F(StudyRoadTest, ShuffleIsChosenPerKindAndAShuffledExamScoresAsAnyOther) {
    openApplication();
    auto* shuffle = main().startPage()->findChild<QAbstractButton*>("chkShuffle");
    choose("optTrial");
    EXPECT_TRUE(shuffle->isEnabled());
    EXPECT_FALSE(shuffle->isChecked());
    choose("optCustomized");
    EXPECT_FALSE(shuffle->isEnabled());
    choose("optPractice");
    EXPECT_FALSE(shuffle->isChecked());
    click("chkShuffle");
    EXPECT_EQ(platform.settings.stored(AttemptSettings::kShuffleSection, "Practice"), "1");
    EXPECT_TRUE(AttemptSettings(platform.settings).shuffles("Practice"));
    EXPECT_FALSE(AttemptSettings(platform.settings).shuffles("Trial"));

    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    finishExam(kSeeReport);
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(column("lvwEach", 3).size(), 12);
    EXPECT_EQ(text("lblMaxMarks"), "Maximum Score: 14");
}

}  // namespace
}  // namespace quarnell::test
