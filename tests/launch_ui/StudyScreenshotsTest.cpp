#include <QCoreApplication>

#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "support/RecordingScreenshots.h"

namespace quarnell::test {
namespace {

// Study mode after Check, the report's retake buttons and the history's weakest topics, at
// 1280 x 800. Taken only when QUARNELL_SCREENSHOT_DIR names a folder.
TEST_F(ExamRoadTest, ScreenshotsOfStudyRetakeAndWeakestTopics) {
    if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    openApplication();
    main().resize(1280, 800);
    choose("optPractice");
    click("chkStudy");
    hands.then(acceptInstructions(false));
    startPracticeFromStartPage(2);
    click("cmdNext");
    click("Check1(0)");
    click("Check1(2)");
    click("cmdCheck");
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("study-mode-after-check")));
    finishExam(kSaveReport);

    click("chkStudy");
    hands.then(acceptInstructions(false));
    startPracticeFromStartPage(1);
    click("opt(1)");
    click("cmdNext");
    click("cmdMarkQuestion");
    finishExam(kSeeReport);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("report-retake-buttons")));

    click("cmdSave");
    click("cmdOverAll");
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("history-weakest-topics")));
}

}  // namespace
}  // namespace quarnell::test
