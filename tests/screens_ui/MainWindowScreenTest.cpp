#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/MDImain.h"
#include "reports/ui/frmRemark.h"
#include "reports/ui/frmReport.h"

namespace quarnell {
namespace {

using test::Answer;
using test::resultXml;

const std::vector<Answer> kPracticeExam = {
    {"Network Fundamentals", "Beginner", "Single Choice", "1", "1", "correct"},
    {"Network Access", "Intermediate", "Drag Drop", "3", "3", "correct"},
    {"IP Connectivity", "Expert", "CCNA Network", "5", "0", "wrong"},
    {"IP Services", "Beginner", "Fill In Blanks", "1", "1", "correct"},
    {"Security Fundamentals", "Intermediate", "Multiple Choice", "2", "1", "attempted"},
    {"Automation and Programmability", "Beginner", "Single Choice", "1", "0", "unattempted"},
    {"Network Access", "Intermediate", "HOT SPOT", "2", "2", "correct"},
    {"IP Connectivity", "Intermediate", "Text Drag Drop", "3", "2", "attempted"},
};

const char* const kEarlierTypes[] = {"Trial Test",      "Diagnostic Test", "Practice Test 1",
                                     " Quiz ",          "Practice Test 2", "Customized Test",
                                     "Practice Test 3", "Final Test"};

class MainWindowScreenTest : public test::ScreenTest {
  protected:
    // The main window as start-up opens it: maximised, with the start page.
    MDImain& open() {
        window = std::make_unique<MDImain>(app, services.platform);
        window->createMenu();
        window->enableTestChoices();
        window->showMaximisedOnScreen();
        window->showStartPage();
        QCoreApplication::processEvents();
        return *window;
    }

    // Restores the window and lets the window come back on the screen.
    void restore() {
        window->showNormal();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The report window in the main window, listing the practice exam.
    frmReport& showReport() {
        frmReport* report = window->loadReportWindow();
        report->CurrentReport(resultXml("Practice Test 2", kPracticeExam), false);
        report->setReportTitle(QStringLiteral("Practice Exam 2 Report"));
        window->showChild(report);
        QCoreApplication::processEvents();
        return *report;
    }

    // The performance history of every earlier result in the main window.
    frmReport& showHistory() {
        for (const char* type : kEarlierTypes) saveToStore(resultXml(type, kPracticeExam));
        frmReport* report = window->loadReportWindow();
        report->alreadysaved = true;
        report->setOverAllReport();
        window->showChild(report);
        QCoreApplication::processEvents();
        return *report;
    }

    std::unique_ptr<MDImain> window;
};

TEST_F(MainWindowScreenTest, RestoredFromMaximisedTheWindowSitsInsideTheScreen) {
    open();
    ASSERT_TRUE(window->isMaximized());
    restore();
    const QRect screen = available(*window);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_LT(window->width(), screen.width());
    EXPECT_LT(window->height(), screen.height());
}

TEST_F(MainWindowScreenTest, AWindowRestoredLargerThanTheScreenComesBackWithItsTitleBarOnIt) {
    open();
    const QRect screen = available(*window);
    // Maximised from a normal size larger than the screen, above and left of it.
    window->showNormal();
    window->setGeometry(screen.adjusted(-40, -30, 60, 40));
    window->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMaximized());
    restore();
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_GE(window->frameGeometry().top(), screen.top());
}

// The history's every column shows its whole header without scrolling sideways.
TEST_F(MainWindowScreenTest, TheHistoryShowsEveryColumnWholeInTheMaximisedWindow) {
    open();
    frmReport& report = showHistory();
    const auto* list = report.findChild<QTreeWidget*>(QStringLiteral("lvwOverall"));
    ASSERT_NE(list, nullptr);
    QFont bold = list->header()->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widths = 0;
    for (int column = 0; column < list->columnCount(); ++column) {
        const QString header = list->headerItem()->text(column);
        EXPECT_GT(list->columnWidth(column), metrics.horizontalAdvance(header))
            << header.toStdString();
        widths += list->columnWidth(column);
    }
    EXPECT_LE(widths, list->viewport()->width());
}

TEST_F(MainWindowScreenTest, ScreenshotsOfTheReportTheHistoryAndTheObjectiveWiseReport) {
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR not set";
    open();
    const QString size = screenName(*window);
    frmReport& report = showReport();
    EXPECT_TRUE(test::recordScreenshot(*window, QStringLiteral("report-") + size));

    frmRemark remark(app, services.platform, window.get());
    remark.setWindowTitle(QStringLiteral("Quarnell Exam Simulator - Objective wise report"));
    remark.setTitle(QStringLiteral("Practice Exam 2 Report"));
    remark.GenerateGraph(report.examReport().objectiveTotals(), report.m_iMaxMarks(),
                         report.m_iMyMarks());
    settle(remark);
    EXPECT_TRUE(test::recordScreenshot(remark, QStringLiteral("objectivewise-") + size));
    remark.close();

    showHistory();
    EXPECT_TRUE(test::recordScreenshot(*window, QStringLiteral("history-") + size));
}

}  // namespace
}  // namespace quarnell
