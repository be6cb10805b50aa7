#include <QCoreApplication>
#include <QTreeWidget>

#include "ReportFixture.h"
#include "reports/ui/frmRemark.h"
#include "reports/ui/frmReport.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

using test::Answer;
using test::resultXml;

// A practice exam as a candidate might finish it: the six objectives of the exam, every kind of
// question and every outcome.
const std::vector<Answer> kPracticeExam = {
    {"Network Fundamentals", "Beginner", "Single Choice", "1", "1", "correct"},
    {"Network Fundamentals", "Intermediate", "Multiple Choice", "2", "2", "correct"},
    {"Network Access", "Intermediate", "Drag Drop", "3", "3", "correct"},
    {"IP Connectivity", "Expert", "CCNA Network", "5", "0", "wrong"},
    {"IP Services", "Beginner", "Fill In Blanks", "1", "1", "correct"},
    {"Security Fundamentals", "Intermediate", "Single Choice", "1", "0", "wrong"},
    {"Automation and Programmability", "Beginner", "Single Choice", "1", "1", "correct"},
    {"Network Access", "Intermediate", "HOT SPOT", "2", "2", "correct"},
    {"IP Connectivity", "Intermediate", "Multiple Choice", "2", "1", "attempted"},
    {"Network Fundamentals", "Beginner", "Text Drag Drop", "3", "3", "correct"},
    {"IP Services", "Intermediate", "Single Choice", "1", "0", "unattempted"},
    {"Security Fundamentals", "Expert", "Fill In Blanks", "2", "2", "correct"},
    {"Network Access", "Beginner", "Single Choice", "1", "1", "correct"},
    {"IP Connectivity", "Intermediate", "Single Choice", "1", "1", "correct"},
    {"Automation and Programmability", "Intermediate", "Multiple Choice", "2", "0", "wrong"},
    {"Network Fundamentals", "Intermediate", "Single Choice", "1", "1", "correct"},
    {"Security Fundamentals", "Beginner", "Drag Drop", "3", "2", "attempted"},
    {"IP Services", "Expert", "HOT SPOT", "2", "2", "correct"},
};

// Earlier results of the candidate, oldest first: type, maximum and own marks.
struct Earlier {
    const char* type;
    size_t questions;  // the first questions of the practice exam stand in for its questions
    const char* maxMarks;
    const char* myMarks;
};
const Earlier kEarlierResults[] = {
    {"Trial Test", 6, "10", "6"},        {"Diagnostic Test", 18, "40", "22"},
    {"Practice Test 1", 16, "34", "21"}, {" Quiz ", 8, "10", "7"},
    {"Practice Test 2", 16, "34", "23"}, {"Practice Test 1", 16, "34", "26"},
    {"Practice Test 3", 16, "34", "25"}, {"Practice Test 2", 16, "34", "27"},
    {"Practice Test 1", 16, "34", "29"}, {"Final Test", 18, "60", "44"},
};

class ReportScreenshotsTest : public test::ReportWindowTest {
  protected:
    ReportScreenshotsTest() {
        const std::filesystem::path pictures =
            std::filesystem::path(QUARNELL_SAMPLE_DIR) / "images" / "productimages";
        app.strHeaderImage = (pictures / "header.gif").string();
        folder.writePlain("Images/ProductImages/info_header.gif",
                          readTextFile(pictures / "info_header.gif"));
    }

    void SetUp() override {
        if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR not set";
    }

    static void settle(QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
    }
};

TEST_F(ReportScreenshotsTest, ExamWiseReportHistoryAndObjectiveWiseReport) {
    frmReport report(app, services.platform);
    report.resize(1180, 800);
    report.CurrentReport(resultXml("Practice Test 2", kPracticeExam), false);
    report.setReportTitle(QStringLiteral("Practice Exam 2 Report"));
    settle(report);
    EXPECT_TRUE(test::recordScreenshot(report, QStringLiteral("report")));

    frmRemark remark(app, services.platform);
    remark.setWindowTitle(QStringLiteral("Quarnell Exam Simulator - Objective wise report"));
    remark.setTitle(QStringLiteral("Practice Exam 2 Report"));
    remark.GenerateGraph(report.examReport().objectiveTotals(), report.m_iMaxMarks(),
                         report.m_iMyMarks());
    settle(remark);
    EXPECT_TRUE(test::recordScreenshot(remark, QStringLiteral("objectivewise")));

    for (const Earlier& earlier : kEarlierResults) {
        const std::vector<Answer> answers(kPracticeExam.begin(),
                                          kPracticeExam.begin() + earlier.questions);
        saveToStore(resultXml(earlier.type, answers, earlier.maxMarks, earlier.myMarks));
    }
    report.alreadysaved = true;
    report.setOverAllReport();
    settle(report);
    EXPECT_TRUE(test::recordScreenshot(report, QStringLiteral("history")));
}

TEST_F(ReportScreenshotsTest, ReportAndHistoryOnAnEightHundredPixelScreen) {
    frmReport report(app, services.platform);
    report.resize(800, 540);
    report.CurrentReport(resultXml("Diagnostic Test", kPracticeExam, "34", "19"), false);
    report.setReportTitle(QStringLiteral("Diagnostic Exam Report"));
    settle(report);
    EXPECT_EQ(report.width(), 800);
    EXPECT_TRUE(test::recordScreenshot(report, QStringLiteral("report-small")));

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
