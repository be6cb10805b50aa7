#include <QCoreApplication>

#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "support/RecordingScreenshots.h"

namespace quarnell::test {
namespace {

// The main window at 1280 x 800 with the runner in the middle of Practice Exam 2, and with the
// report once it is finished. Taken only when QUARNELL_SCREENSHOT_DIR names a folder.
TEST_F(ExamRoadTest, ScreenshotsOfTheRunnerMidExamAndOfTheReport) {
    if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    openApplication();
    main().resize(1280, 800);
    hands.then(acceptInstructions(false));
    startPracticeFromStartPage(2);
    click("opt(0)");
    click("cmdNext");
    click("Check1(0)");
    click("Check1(1)");
    click("cmdMarkQuestion");
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("exam-road-runner")));

    finishExam(kSeeReport);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("exam-road-report")));
}

}  // namespace
}  // namespace quarnell::test
