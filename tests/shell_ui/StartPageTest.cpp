/*
 * Drives frmFirstScreen, the page for choosing an exam, through its named child controls. It
 * checks the fixed captions, which practice choices are visible, the description and practice
 * frame shown for each exam kind, and the signals that Start emits for the chosen exam. It also
 * checks that the link labels open files through the scripted shell and that the page refuses to
 * close. A separate test follows applyCaptionWording's rewriting on a small window. The last test
 * draws the whole main window for screenshots.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "app/AppState.h"
#include "app/StartupSequence.h"
#include "app/ui/MDImain.h"
#include "support/RecordingScreenshots.h"
#include "support/SampleContent.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "testing/ui/frmFirstScreen.h"
#include "util/ui/CaptionWording.h"

namespace quarnell {
namespace {

class StartPageTest : public ::testing::Test {
  protected:
    // The testimonial strings are set before the page is built so the caption test can find them
    // in Label3 and Label4; the page is shown so clicks and focus work.
    StartPageTest() {
        test::qtApplication();
        app.strAppTitle = "Quarnell Exam Simulator";
        app.product.testimonial1 = "\"The latest exams felt like the real one.\"";
        app.product.testimonial2 = "- A candidate";
        page = std::make_unique<frmFirstScreen>(app, platform.platform);
        page->resize(1000, 700);
        page->show();
    }

    template <typename Control>
    Control* control(const QString& name) const {
        // A missing control records a failure but returns null, so the test reports the name
        // instead of stopping at the lookup.
        auto* found = page->findChild<Control*>(name);
        if (!found) ADD_FAILURE() << "no control " << name.toStdString();
        return found;
    }
    QRadioButton* option(const QString& name) const { return control<QRadioButton>(name); }
    // Practice choices are named optTest(1), optTest(2) and so on, by number.
    QRadioButton* practice(int number) const {
        return option(QStringLiteral("optTest(%1)").arg(number));
    }
    QString description() const { return control<QLabel>("lblTestwise")->text(); }
    bool practiceFrameShown() const { return !control<QFrame>("fraPracticeTest")->isHidden(); }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform platform;
    std::unique_ptr<frmFirstScreen> page;
};

TEST_F(StartPageTest, CaptionsReadExamForTestAndTestimonialsKeepTheirWording) {
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Mock Exam");
    EXPECT_EQ(control<QLabel>("Label6")->text(), "Quick Revision Notes");
    EXPECT_EQ(control<QLabel>("Label7")->text(), "Tips N Tricks");
    EXPECT_EQ(control<QLabel>("Label2")->text(),
              "From the options below please select the exam you want to take now:");
    EXPECT_EQ(control<QLabel>("Label5")->text(), "...more");
    EXPECT_EQ(control<QPushButton>("cmdStart")->text(), "&Start");
    EXPECT_EQ(practice(1)->text(), "Practice Exam 1");
    EXPECT_EQ(practice(9)->text(), "Practice Exam 9");
    EXPECT_EQ(practice(10)->text(), "TKRV4M Mock Exam");
    EXPECT_EQ(control<QLabel>("Label3")->text(), "\"The latest exams felt like the real one.\"");
    EXPECT_EQ(control<QLabel>("Label4")->text(), "- A candidate");
    QStringList kinds;
    for (const char* name :
         {"optTrial", "optDiagnostic", "optPractice", "optCustomized", "optQuiz", "optFinal"}) {
        kinds << option(QLatin1String(name))->text();
    }
    EXPECT_EQ(kinds,
              QStringList({"Trial", "Diagnostic", "Practice", "Customized", "Quiz", "Final"}));
}

TEST_F(StartPageTest, PracticeChoicesOneToThreeShowAndTheMockExamStaysDisabled) {
    // Of the choices 1 to kPracticeChoices, only 1, 2 and 3 start visible.
    for (int number = 1; number <= frmFirstScreen::kPracticeChoices; ++number) {
        EXPECT_EQ(practice(number)->isHidden(), number > 3) << number;
    }
    // Showing choice 10 makes the mock exam visible but leaves it disabled; choice 11 is also
    // requested, and nothing about it is checked.
    page->showPracticeChoice(10);
    page->showPracticeChoice(11);
    EXPECT_FALSE(practice(10)->isHidden());
    EXPECT_FALSE(practice(10)->isEnabled());
}

TEST_F(StartPageTest, EachKindShowsItsDescriptionAndOnlyPracticeShowsItsChoices) {
    struct Case {
        const char* option;
        const char* bullet;
        QString description;
    };
    const Case cases[] = {
        {"optDiagnostic", "Image4",
         "This mock exam facilitates you in diagnosing your weaknesses that need to be worked "
         "upon."},
        {"optPractice", "Image5",
         "These mock exams are useful for practice and will help you to constantly improve your "
         "score with every practice exam."},
        {"optCustomized", "Image6",
         "You can customize this exam according to your requirements. You can choose the number "
         "of questions in the exam, topic of all the questions, difficulty level of  all the "
         "questions and the time for the exam."},
        {"optQuiz", "Image7",
         "The quiz is a useful and effective way of revision. You have the option to choose the "
         "number of questions from various exam objectives and the time for which the question "
         "will be displayed."},
        {"optFinal", "Image8",
         "This exam is meant to be taken just before you go for the actual exam. If you clear "
         "this exam with good marks, you are ready!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Each kind sets its own description, and only Practice shows the frame of numbered
        // choices.
        QTest::mouseClick(option(QLatin1String(c.option)), Qt::LeftButton);
        EXPECT_EQ(description(), c.description);
        EXPECT_EQ(practiceFrameShown(), c.option == std::string("optPractice"));

        // Trial is clicked between kinds, so each next click is a real change of option and
        // Trial's own description is checked as well.
        QTest::mouseClick(option("optTrial"), Qt::LeftButton);
        EXPECT_TRUE(description().startsWith("This is a sample exam, not a complete mock exam"));
        EXPECT_FALSE(practiceFrameShown());

        // The bullet beside an option selects it as a click on the option would.
        QTest::mouseClick(control<QLabel>(QLatin1String(c.bullet)), Qt::LeftButton);
        EXPECT_TRUE(option(QLatin1String(c.option))->isChecked());
        EXPECT_EQ(description(), c.description);
    }
}

TEST_F(StartPageTest, ChoosingPracticePutsTheFocusOnTheFirstPracticeExam) {
    // The window has to be active before hasFocus() can report focus on a child.
    QApplication::setActiveWindow(page.get());
    QTest::mouseClick(option("optPractice"), Qt::LeftButton);
    EXPECT_TRUE(practiceFrameShown());
    EXPECT_TRUE(practice(1)->hasFocus());
    // Choosing Practice moves focus to practice exam 1 but does not pick it.
    EXPECT_FALSE(practice(1)->isChecked());
}

TEST_F(StartPageTest, StartAsksForTheChosenExam) {
    folder.writeStretched("Database/quar", "<ANSWERS/>");  // Start reads the answer bank first
    QSignalSpy trial(page.get(), &frmFirstScreen::trialRequested);
    QSignalSpy quiz(page.get(), &frmFirstScreen::quizRequested);
    QSignalSpy practiceExam(page.get(), &frmFirstScreen::practiceRequested);
    auto* start = control<QPushButton>("cmdStart");

    // Start is pressed twice here, once with no kind chosen and once with Practice chosen but no
    // number picked; neither press may emit anything.
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::mouseClick(option("optPractice"), Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(trial.count() + quiz.count() + practiceExam.count(), 0)
        << "Start without a chosen exam starts nothing";

    // Start is the default button: Enter presses it.
    QApplication::setActiveWindow(page.get());
    QTest::mouseClick(practice(2), Qt::LeftButton);
    // Return on a practice choice reaches the default Start button, which emits practiceRequested
    // with the number 2.
    QTest::keyClick(practice(2), Qt::Key_Return);
    ASSERT_EQ(practiceExam.count(), 1);
    // The first argument of the first emission is the practice number.
    EXPECT_EQ(practiceExam.front().front().toInt(), 2);

    QTest::mouseClick(option("optQuiz"), Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::mouseClick(option("optTrial"), Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(quiz.count(), 1);
    EXPECT_EQ(trial.count(), 1);
    EXPECT_EQ(practiceExam.count(), 1);
}

TEST_F(StartPageTest, LinksOpenTheTestimonialsAndTipsPagesAndTheNotes) {
    folder.writePlain("Database/Testimonials.html", "<p>more</p>");
    folder.writePlain("Database/TipsNTricks.html", "<p>tips</p>");
    QSignalSpy notes(page.get(), &frmFirstScreen::revisionNotesRequested);
    // Label5 and Label7 open their HTML files through the shell in the order clicked, while Label6
    // emits revisionNotesRequested instead of opening a file.
    QTest::mouseClick(control<QLabel>("Label5"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>("Label7"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>("Label6"), Qt::LeftButton);
    EXPECT_EQ(platform.shell.opened,
              std::vector<std::string>({folder.path("Database/Testimonials.html").string(),
                                        folder.path("Database/TipsNTricks.html").string()}));
    EXPECT_EQ(notes.count(), 1);
}

TEST_F(StartPageTest, RefusesToBeClosed) {
    // close() returns false and the page stays visible.
    EXPECT_FALSE(page->close());
    EXPECT_TRUE(page->isVisible());
}

TEST(CaptionWording, WindowAndControlCaptionsFollowTheirRules) {
    test::qtApplication();
    QWidget window;
    window.setWindowTitle("QUARNELL Latest Tests");
    auto* label = new QLabel("Latest Tests", &window);
    auto* button = new QPushButton("TEST", &window);
    auto* frame = new QGroupBox("test", &window);
    auto* picture = new QLabel(&window);
    // The rewriting the test expects: the window title goes from "QUARNELL Latest Tests" to
    // "QuarNELL Latest Exams", the label from "Latest Tests" to "Laexam Exams", and the group box
    // from "test" to "exam". The button "TEST" and the empty picture label stay as they were.
    applyCaptionWording(&window);
    EXPECT_EQ(window.windowTitle(), "QuarNELL Latest Exams");
    EXPECT_EQ(label->text(), "Laexam Exams");
    EXPECT_EQ(button->text(), "TEST");
    EXPECT_EQ(frame->title(), "exam");
    EXPECT_EQ(picture->text(), "");
}

// Renders the start page in the main window as the candidate first sees it, and with the
// practice exams chosen, when screenshots are wanted.
TEST(StartPageScreenshot, StartPageAt1280x800) {
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR not set";
    test::qtApplication();
    test::TempAppFolder folder;
    // The bundled content and the early startup load are needed so the main window draws the real
    // start page.
    ASSERT_TRUE(test::buildBundledAppFolder(folder));
    AppState app{folder.folder()};
    StartupSequence(app).loadEarlyContent();
    test::ScriptedPlatform platform;
    MDImain window(app, platform.platform);
    window.createMenu();
    window.enableTestChoices();
    window.resize(1280, 800);
    window.show();
    window.showStartPage();
    // The capture waits until the window is exposed, so the image is not taken before the window
    // is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(test::recordScreenshot(window, QStringLiteral("start-page")));

    // The second shot is taken with Practice chosen and practice exam 2 picked.
    QTest::mouseClick(window.findChild<QRadioButton*>("optPractice"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QRadioButton*>("optTest(2)"), Qt::LeftButton);
    EXPECT_TRUE(test::recordScreenshot(window, QStringLiteral("start-page-practice")));
}

}  // namespace
}  // namespace quarnell
