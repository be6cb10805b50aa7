/*
 * Renders the exam-wise report, its history and the objective-wise report from the practice exam,
 * and records each as a screenshot. One test uses a full-size window and the other an 800 pixel
 * wide one. The tests are skipped unless a screenshot folder is set.
 */
#include <QCoreApplication>
#include <QTreeWidget>

#include "ReportFixture.h"
#include "reports/ui/frmRemark.h"
#include "reports/ui/frmReport.h"

namespace quarnell {
namespace {

using test::Earlier;
using test::kEarlierResults;
using test::kPracticeExam;
using test::resultXml;

class ReportScreenshotsTest : public test::ReportWindowTest {
  protected:
    // Runs in the constructor, before SetUp, so the pictures are in place even for tests that are
    // then skipped.
    ReportScreenshotsTest() { useSampleHeaderPictures(); }

    void SetUp() override {
        // GTEST_SKIP in SetUp skips the whole test body.
        if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR not set";
    }

    // Processing pending events after show lets layout and painting finish before the capture.
    static void settle(QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
    }
};

TEST_F(ReportScreenshotsTest, ExamWiseReportHistoryAndObjectiveWiseReport) {
    frmReport report(app, services.platform);
    report.resize(1180, 800);
    // The two-argument resultXml sums the answers, so this report states 34 maximum and 23 own
    // marks.
    report.CurrentReport(resultXml("Practice Test 2", kPracticeExam), false);
    report.setReportTitle(QStringLiteral("Practice Exam 2 Report"));
    settle(report);
    EXPECT_TRUE(test::recordScreenshot(report, QStringLiteral("report")));

    frmRemark remark(app, services.platform);
    remark.setWindowTitle(QStringLiteral("Quarnell Exam Simulator - Objective wise report"));
    remark.setTitle(QStringLiteral("Practice Exam 2 Report"));
    // The objective-wise window is fed the totals and marks of the report just shown, as an opener
    // would pass them.
    remark.GenerateGraph(report.examReport().objectiveTotals(), report.m_iMaxMarks(),
                         report.m_iMyMarks());
    settle(remark);
    EXPECT_TRUE(test::recordScreenshot(remark, QStringLiteral("objectivewise")));

    saveEarlierResults();
    // The earlier results are saved first, and the report is marked already saved before the
    // history is built from the store.
    report.alreadysaved = true;
    report.setOverAllReport();
    settle(report);
    EXPECT_TRUE(test::recordScreenshot(report, QStringLiteral("history")));
}

TEST_F(ReportScreenshotsTest, ReportAndHistoryOnAnEightHundredPixelScreen) {
    frmReport report(app, services.platform);
    report.resize(800, 540);
    // The totals 34 and 19 are stated directly rather than summed from the answers.
    report.CurrentReport(resultXml("Diagnostic Test", kPracticeExam, "34", "19"), false);
    report.setReportTitle(QStringLiteral("Diagnostic Exam Report"));
    settle(report);
    // Checks that the contents did not widen the window past the small screen before the capture.
    EXPECT_EQ(report.width(), 800);
    EXPECT_TRUE(test::recordScreenshot(report, QStringLiteral("report-small")));

    // Here every earlier result carries the full practice exam, not only its first questions.
    for (const Earlier& earlier : kEarlierResults) {
        saveToStore(resultXml(earlier.type, kPracticeExam, earlier.maxMarks, earlier.myMarks));
    }
    report.alreadysaved = true;
    report.setOverAllReport();
    settle(report);
    EXPECT_TRUE(test::recordScreenshot(report, QStringLiteral("history-small")));
}

}  // namespace
}  // namespace quarnell
