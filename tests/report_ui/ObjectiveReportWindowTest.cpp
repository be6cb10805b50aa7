/*
 * Checks the objective-wise report window against a fixed set of objective totals, with 19 maximum
 * and 11 own marks. Each test fills the window through GenerateGraph and then reads back the list
 * rows, the score labels and the chart rows. The fixture shows the window at a fixed size so
 * visibility checks can pass and header sections have real positions for clicks. It finds widgets
 * by object name, so renaming a child widget in the window breaks these tests.
 */
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ReportFixture.h"
#include "platform/ui/QtText.h"
#include "reports/ui/ObjectiveChart.h"
#include "reports/ui/frmRemark.h"

namespace quarnell {
namespace {

// Column indices of the list, in the order the header texts are checked below.
enum { kObjective, kYourScore, kMaximumScore, kPercentage, kResult };

// Objectives in first-seen order, each with its maximum and own marks.
const std::vector<ObjectiveTotal> kObjectives = {
    {"Network Fundamentals", 3, 3},
    {"IP Connectivity", 3, 1},
    {"Network Access", 3, 2},
    {"Security Fundamentals", 10, 5},
};

class ObjectiveReportWindowTest : public test::ReportWindowTest {
  protected:
    ObjectiveReportWindowTest() {
        // A shown window with a known width gives every header section a real position, so
        // clickHeader hits the intended column.
        window.resize(1080, 700);
        window.show();
    }

    // Looks the list up again on each call instead of caching it, so a test always reads the
    // widget the window holds now.
    QTreeWidget* list() { return window.findChild<QTreeWidget*>("lvwTopicWise"); }
    std::string text(const char* label) {
        return toStdString(window.findChild<QLabel*>(QLatin1String(label))->text());
    }
    void clickHeader(int column) {
        QHeaderView* header = list()->header();
        // The point is in the header viewport's coordinates: the section's left edge plus half its
        // width, at half the header's height. This lands the click inside that section wherever
        // the columns start.
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }

    // Built from the base fixture's app and services, which the language constructs before this
    // derived member.
    frmRemark window{app, services.platform};
};

TEST_F(ObjectiveReportWindowTest, ListsEveryObjectiveWithPercentageAndVerdict) {
    // The totals passed in agree with kObjectives: maximum marks 3+3+3+10 give 19, and own marks
    // 3+1+2+5 give 11.
    window.GenerateGraph(kObjectives, 19, 11);
    QTreeWidget* rows = list();
    const QTreeWidgetItem* header = rows->headerItem();
    std::vector<std::string> headers;
    for (int column = 0; column < header->columnCount(); ++column) {
        headers.push_back(toStdString(header->text(column)));
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"Objective", "Your Score", "Maximum Score",
                                                 "Percentage", "Result"}));
    struct Expected {
        const char* objective;
        const char* yourScore;
        const char* maximum;
        const char* percentage;
        const char* result;
    };
    // Percentages are rounded to whole numbers, so 1 of 3 shows 33 and 2 of 3 shows 67. A row with
    // 50 passes while a row with 33 fails.
    const Expected expected[] = {
        {"Network Fundamentals", "3", "3", "100", "Pass"},
        {"IP Connectivity", "1", "3", "33", "Fail"},  // a third is not more than a third
        {"Network Access", "2", "3", "67", "Pass"},
        {"Security Fundamentals", "5", "10", "50", "Pass"},
    };
    ASSERT_EQ(rows->topLevelItemCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const QTreeWidgetItem* item = rows->topLevelItem(row);
        const Expected& e = expected[row];
        EXPECT_EQ(toStdString(item->text(kObjective)), e.objective);
        EXPECT_EQ(toStdString(item->text(kYourScore)), e.yourScore) << row;
        EXPECT_EQ(toStdString(item->text(kMaximumScore)), e.maximum) << row;
        EXPECT_EQ(toStdString(item->text(kPercentage)), e.percentage) << row;
        EXPECT_EQ(toStdString(item->text(kResult)), e.result) << row;
        // The Result column is green for Pass and red for Fail. These match the 0x00C000 and
        // 0xFF0000 colours that colourOf gives in the score summary tests.
        const QColor verdict =
            std::string(e.result) == "Pass" ? QColor(0, 192, 0) : QColor(255, 0, 0);
        EXPECT_EQ(item->foreground(kResult).color(), verdict) << row;
    }

    EXPECT_EQ(text("lblMaxMarks"), "Maximum Score : 19");
    // At the fixture's 70 percent, 19 marks need 13.3, which rounds up to 14. The 11 own marks
    // fall short of that, so the verdict is Fail.
    EXPECT_EQ(text("lblPassingScore1"), "Passing Score : 14");
    EXPECT_EQ(text("lblYourScore1"), "Your Score : 11");
    EXPECT_EQ(text("lblGrade"), "Result: Fail");

    // The chart takes the same totals. Its percent for IP Connectivity is the same rounded 33 that
    // the list shows.
    const auto* chart = window.findChild<ObjectiveChart*>("objectiveChart");
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->rows().size(), 4u);
    EXPECT_EQ(chart->rows()[1].objective, "IP Connectivity");
    EXPECT_EQ(chart->rows()[1].percent, 33);
}

TEST_F(ObjectiveReportWindowTest, EveryHeaderClickReversesTheOrderPercentagesByValue) {
    window.GenerateGraph(kObjectives, 19, 11);
    EXPECT_FALSE(list()->header()->isSortIndicatorShown());
    // Before any click no arrow is shown, and the first click on a column sorts it descending.
    clickHeader(kPercentage);
    // Percentages sort by value: 100 comes first, where text order would put it after 33.
    EXPECT_EQ(columnTexts(*list(), kPercentage),
              (std::vector<std::string>{"100", "67", "50", "33"}));
    // The arrow over the clicked column points the way the rows run.
    EXPECT_TRUE(list()->header()->isSortIndicatorShown());
    EXPECT_EQ(list()->header()->sortIndicatorSection(), kPercentage);
    EXPECT_EQ(list()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // A second click on the same column reverses the order and the arrow with it.
    clickHeader(kPercentage);
    EXPECT_EQ(columnTexts(*list(), kPercentage),
              (std::vector<std::string>{"33", "50", "67", "100"}));
    EXPECT_EQ(list()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Clicking a different column keeps reversing from the last direction. After the ascending
    // percentages, the objectives run in descending name order.
    clickHeader(kObjective);
    EXPECT_EQ(columnTexts(*list(), kObjective),
              (std::vector<std::string>{"Security Fundamentals", "Network Fundamentals",
                                        "Network Access", "IP Connectivity"}));
    // The chart keeps the objectives in the report's order.
    const auto* chart = window.findChild<ObjectiveChart*>("objectiveChart");
    // Sorting the list leaves the chart's rows in kObjectives order.
    EXPECT_EQ(chart->rows()[0].objective, "Network Fundamentals");
}

TEST_F(ObjectiveReportWindowTest, ReportWithoutObjectivesShowsAnEmptyList) {
    // With no objectives and no marks, nothing is listed.
    window.GenerateGraph({}, 0, 0);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    // With no marks, the pass mark is 0 and the verdict is still Fail, as in the 0 of 0 score
    // summary case.
    EXPECT_EQ(text("lblPassingScore1"), "Passing Score : 0");
    EXPECT_EQ(text("lblGrade"), "Result: Fail");
}

TEST_F(ObjectiveReportWindowTest, TitleShowsOnlyWhenTheOpenerGivesOne) {
    // Label4 stays hidden until setTitle is called.
    EXPECT_FALSE(window.findChild<QLabel*>("Label4")->isVisible());
    window.setTitle(QStringLiteral("Final Exam Report"));
    EXPECT_TRUE(window.findChild<QLabel*>("Label4")->isVisible());
    EXPECT_EQ(text("Label4"), "Final Exam Report");
    // setTitle fills only the label; the window caption stays the same.
    EXPECT_EQ(window.windowTitle(), "Objective wise report");
    // Clicking cmdOK hides the window.
    QTest::mouseClick(window.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace quarnell
