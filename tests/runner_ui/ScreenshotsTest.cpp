/*
 * Records screenshots of the exam runner on the sample's first practice test: each kind of
 * question, the clock below five minutes, the review list, a narrow window, and its dialogs and
 * viewers. SetUp skips without QUARNELL_SCREENSHOT_DIR; otherwise it starts a 90-minute runner and
 * sizes it to 1280 by 800. shoot processes events before each capture, and the modal dialogs are
 * captured from inside ModalScript actions while their own loops run.
 */
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "runner_ui/RunnerTesting.h"
#include "support/RecordingScreenshots.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmImage2.h"

namespace quarnell::test {
namespace {

// Pictures of the runner for the eye, written when QUARNELL_SCREENSHOT_DIR is set.
class RunnerScreenshots : public RunnerTest {
  protected:
    void SetUp() override {
        if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
        useSampleFolder();
        app->strTestCaption = "Practice Test 1";
        // The type passed is the caption the runner shows, and the exam gets 90 minutes.
        start(app->contentStore.getPracticeQuestionXML(1), "Practice Test 1", 90);
        runner->resize(1280, 800);
    }

    void shoot(QWidget& window, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(recordScreenshot(window, QLatin1String(name))) << name;
    }
};

TEST_F(RunnerScreenshots, EachKindOfQuestion) {
    click(QStringLiteral("Label1(2)"));
    shoot(*runner, "runner-1-single-choice");
    go(QStringLiteral("2"));
    shoot(*runner, "runner-2-single-choice-exhibit");
    go(QStringLiteral("3"));
    click(QStringLiteral("Check1(0)"));
    click(QStringLiteral("Check1(1)"));
    click(QStringLiteral("cmdMarkQuestion"));
    shoot(*runner, "runner-3-multiple-choice");
    go(QStringLiteral("4"));
    QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtYourAns")), QStringLiteral("110"));
    shoot(*runner, "runner-4-fill-in");
    const char* interactive[] = {"runner-5-hot-spot", "runner-6-text-drag-drop",
                                 "runner-7-drag-drop", "runner-8-simulation"};
    // Questions 5 to 8 pair with the names above through the index number minus 5.
    for (int number = 5; number <= 8; ++number) {
        go(QString::number(number));
        shoot(*runner, interactive[number - 5]);
    }
    // 85*60+30 is 5130 seconds; a 90-minute clock starts at 5399, so 269 are left (00:04:29),
    // inside the last-five-minutes warning.
    for (int tick = 0; tick < 85 * 60 + 30; ++tick) services.tickers.fireLatest();
    go(QStringLiteral("9"));
    shoot(*runner, "runner-9-clock-below-five-minutes");

    // Review is clicked twice, and the shot of the list is taken between the clicks.
    click(QStringLiteral("cmdReview"));
    shoot(*runner, "runner-review-list");
    click(QStringLiteral("cmdReview"));

    go(QStringLiteral("10"));
    runner->resize(820, 600);
    shoot(*runner, "runner-small-window");
}

TEST_F(RunnerScreenshots, Dialogs) {
    // The finish dialog is rejected so the exam goes on; the full-question viewer is accepted.
    ModalScript candidate({[this](QDialog& dialog) {
                               shoot(dialog, "runner-finish-dialog");
                               dialog.reject();
                           },
                           [this](QDialog& dialog) {
                               shoot(dialog, "viewer-full-question");
                               dialog.accept();
                           }});
    click(QStringLiteral("cmdFinish"));
    // Enabled by hand because whether the button offers itself depends on the page's length on the
    // screen.
    control(QStringLiteral("cmdExhibit"))->setEnabled(true);
    click(QStringLiteral("cmdExhibit"));
    EXPECT_EQ(candidate.answered(), 2u);

    go(QStringLiteral("2"));
    click(QStringLiteral("cmdImage"));
    // The picture viewer is not modal; it is found as a child of the runner.
    auto* picture = runner->findChild<frmImage2*>(QStringLiteral("frmImage2"));
    ASSERT_NE(picture, nullptr);
    shoot(*picture, "viewer-picture");

    // Built on its own, with its question and explanation set before showPage renders them.
    frmExhibit explained(*app, services.platform);
    explained.setWindowTitle(QStringLiteral("Question No. 1"));
    explained.myQuestion = "Which type of IPv6 address begins with FE80::/10?\n\tA. Global";
    explained.myExplanation = "Link-local addresses (FE80::/10) exist on every IPv6 interface.";
    explained.showPage();
    explained.resize(760, 480);
    shoot(explained, "viewer-question-and-explanation");
}

}  // namespace
}  // namespace quarnell::test
