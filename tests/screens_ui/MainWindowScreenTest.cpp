#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/MDImain.h"
#include "reports/ui/frmRemark.h"
#include "reports/ui/frmReport.h"
#include "testing/ui/frmQuestion.h"

namespace quarnell {
namespace {

using test::kPracticeExam;
using test::resultXml;

// An exam of one single-choice item.
constexpr const char* kOneQuestionExam =
    "<assessment ident=\"T\" title=\"Trial Test\"><item ident=\"1\" type=\"Single Choice\" "
    "topic=\"Routing\" level=\"Beginner\"><presentation><material><mattext>Which one?</mattext>"
    "</material><response_lid ident=\"R\"><render_choice><response_label ident=\"A\"><material>"
    "<mattext>This</mattext></material></response_label><response_label ident=\"B\"><material>"
    "<mattext>That</mattext></material></response_label></render_choice></response_lid>"
    "</presentation><resprocessing><respcondition><conditionvar><varequal respident=\"R\">A"
    "</varequal></conditionvar><setvar action=\"Add\">1</setvar></respcondition></resprocessing>"
    "</item></assessment>";

class MainWindowScreenTest : public test::ScreenTest {
  protected:
    MainWindowScreenTest() { useSampleHeaderPictures(); }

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
        saveEarlierResults();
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

// Neither the runner nor the views of the report ask the main window for more than the screen
// holds.
TEST_F(MainWindowScreenTest, TheRunnerTheReportAndTheHistoryFitTheScreen) {
    open();
    const QSize screen = available(*window).size();
    pugi::xml_document exam;
    ASSERT_TRUE(exam.load_string(kOneQuestionExam));
    auto* runner = new frmQuestion(app, services.platform);
    runner->setTestEnvironment(exam.child("assessment"), "Trial Test", 15, AnswerSource::Items);
    window->showChild(runner);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.expandedTo(window->minimumSizeHint()) == screen)
        << "runner needs " << window->minimumSizeHint().width() << "x"
        << window->minimumSizeHint().height();
    window->dismissChild(runner);
    showReport();
    EXPECT_TRUE(screen.expandedTo(window->minimumSizeHint()) == screen)
        << "report needs " << window->minimumSizeHint().width() << "x"
        << window->minimumSizeHint().height();
    showHistory();
    EXPECT_TRUE(screen.expandedTo(window->minimumSizeHint()) == screen)
        << "history needs " << window->minimumSizeHint().width() << "x"
        << window->minimumSizeHint().height();
}

// The history's every column shows its whole header and cells without scrolling sideways.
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
    // Beside the chart, the list's cells are whole too.
    const QFontMetrics cells(list->font());
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        for (int column = 0; column < list->columnCount(); ++column) {
            const QString text = list->topLevelItem(row)->text(column);
            EXPECT_GT(list->columnWidth(column), cells.horizontalAdvance(text))
                << text.toStdString();
        }
    }
}

TEST_F(MainWindowScreenTest, ScreenshotsOfTheReportTheHistoryAndTheObjectiveWiseReport) {
    if (test::screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR not set";
    open();
    // A virtual display has no window manager to maximise the window: it covers the screen.
    window->setGeometry(available(*window));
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

    // The history sorted by the marks, highest first, under the header's arrow.
    auto* list = showHistory().findChild<QTreeWidget*>(QStringLiteral("lvwOverall"));
    for (int click = 0; click < 2; ++click) emit list->header()->sectionClicked(5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::recordScreenshot(*window, QStringLiteral("history-") + size));
}

}  // namespace
}  // namespace quarnell
