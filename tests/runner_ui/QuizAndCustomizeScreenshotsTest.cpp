/*
 * Records screenshots of the quiz settings dialog, a running quiz and the customized-exam builder
 * into the folder named by QUARNELL_SCREENSHOT_DIR, and skips every test when that is unset. SetUp
 * loads the sample folder's quiz bank before each test. shoot flushes pending events so the window
 * is laid out and painted before recordScreenshot captures it; a failed capture fails the test
 * under the shot's name.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "runner_ui/RunnerTesting.h"
#include "support/RecordingScreenshots.h"
#include "testing/QuizSettings.h"
#include "testing/ui/frmCustomize.h"
#include "testing/ui/frmQuiz.h"
#include "testing/ui/frmQuizSetting.h"

namespace quarnell::test {
namespace {

// Pictures of the quiz and the customized-exam builder, written when QUARNELL_SCREENSHOT_DIR is
// set.
class QuizAndCustomizeScreenshots : public RunnerTest {
  protected:
    void SetUp() override {
        // The skip comes first, so no sample folder is built when no pictures are wanted.
        if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
        useSampleFolder();
        ASSERT_TRUE(
            app->contentStore.loadQuiz(app->objCrypt, app->folder, app->product.encryption));
    }

    void shoot(QWidget& window, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(recordScreenshot(window, QLatin1String(name))) << name;
    }
};

TEST_F(QuizAndCustomizeScreenshots, QuizSettingsAndQuizRunner) {
    const QuizSettings offered(app->contentStore.domQuiz());
    frmQuizSetting settings(*app, services.platform, offered);
    // Index 1 selects the second objective, so the picture shows a choice other than the default
    // first entry.
    settings.findChild<QComboBox*>(QStringLiteral("cmbTopic"))->setCurrentIndex(1);
    settings.show();
    shoot(settings, "quiz-settings");

    frmQuiz quiz(*app, services.platform);
    quiz.MyQuizTopic = "Network Fundamentals";
    quiz.MyQuizTime = 20;
    quiz.resize(1280, 800);
    quiz.startQuiz();
    quiz.show();
    // MyQuizTime is seconds per question: 20 ticks time out question 1, and 7 more bring question
    // 2's clock from 20 to 13 seconds, so the shot shows a later question with a part-run clock.
    for (int tick = 0; tick < 20 + 7; ++tick) services.tickers.fireLatest();
    QTest::keyClicks(quiz.findChild<QLineEdit*>(QStringLiteral("txtYourAns")),
                     QStringLiteral("Application"));
    shoot(quiz, "quiz-runner");
}

TEST_F(QuizAndCustomizeScreenshots, CustomizedExamBuilder) {
    frmCustomize builder(*app, services.platform);
    builder.resize(1100, 700);
    builder.show();
    builder.activateWindow();
    // Typing needs the builder to be the active window; the test stops here if it never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&builder));
    // Each box gets focus before typing, as a candidate clicking into it would; indices 7 and 8
    // are the eighth and ninth entries of the builder's list of question-number boxes.
    QLineEdit* first = builder.txtQuestionNumber().at(7);
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("3"));
    QLineEdit* second = builder.txtQuestionNumber().at(8);
    second->setFocus();
    QTest::keyClicks(second, QStringLiteral("2"));
    shoot(builder, "customized-exam");
}

}  // namespace
}  // namespace quarnell::test
