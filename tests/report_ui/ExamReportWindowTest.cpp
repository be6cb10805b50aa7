/*
 * Tests for frmReport, the exam report window. Each test loads a result document with
 * CurrentReport, or stores results with saveToStore and lists them with setOverAllReport. It then
 * drives the window with QTest clicks and key presses on headers, rows and buttons. Checks read
 * label texts, list columns, sort arrows, emitted signals and the stored report types. Save
 * questions are answered from replies queued on modals beforehand, and shown messages are read
 * back from services.messages. Two parameterised suites cover pass-mark rounding and the answers
 * to the save question on close.
 */
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <utility>

#include "ReportFixture.h"
#include "content/ReportStore.h"
#include "platform/ui/QtText.h"
#include "reports/ui/HistoryChart.h"
#include "reports/ui/frmReport.h"
#include "testing/FakeQuestion.h"
#include "testing/ResultDocument.h"

namespace quarnell {
namespace {

using test::Answer;
using test::TempAppFolder;
using test::resultXml;

// Columns of the exam-wise list, from 0.
enum { kSortAttempt, kSortLevel, kQuestionNo, kObjective, kLevel, kAnswer, kType, kScore };

// Rows cover every outcome word, two objectives that differ only in case, and a half mark. The
// tests expect "Single Choice" to list as Multiple Choice, the half mark to show as 0/1, and
// "wrong" to take the Attempted icon.
const std::vector<Answer> kFourAnswers = {
    {"Routing", "Expert", "Single Choice", "1", "1", "correct"},
    {"Switching", "Beginner", "HOT SPOT", "1", "0.5", "wrong"},
    {"routing", "Intermediate", "Fill In Blanks", "2", "1", "attempted"},
    {"Security", "Beginner", "Drag Drop", "3", "0", "unattempted"},
};

// Holds one frmReport and the helpers that reach its children by object name.
class ExamReportWindowTest : public test::ReportWindowTest {
  protected:
    // The window is shown at a fixed size so that isVisible checks and column and bar widths
    // reflect a real layout; the resize test returns to this 1000 width.
    ExamReportWindowTest() {
        window.resize(1000, 720);
        window.show();
    }

    // A missing name becomes a non-fatal failure that carries the name, because ASSERT cannot be
    // used in a function that returns a value.
    template <class Widget>
    Widget* child(const char* name) {
        auto* found = window.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTreeWidget* lvwEach() { return child<QTreeWidget>("lvwEach"); }
    QTreeWidget* lvwOverall() { return child<QTreeWidget>("lvwOverall"); }
    std::string text(const char* label) { return toStdString(child<QLabel>(label)->text()); }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // The exam-wise view and the history live in the frames fraEach and fraOverAll; visibility
    // tells which one is showing.
    bool showsExamView() { return child<QWidget>("fraEach")->isVisible(); }
    bool showsHistory() { return child<QWidget>("fraOverAll")->isVisible(); }

    // Clicks the centre of a header section in viewport coordinates. For example, a section
    // starting at x=120 that is 80 wide is clicked at x=160, halfway down the header.
    static void clickHeader(QTreeWidget& list, int column) {
        QHeaderView* header = list.header();
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }
    // The header's sort arrow: the section and whether it points the ascending way; -1 when none.
    static std::pair<int, bool> sortArrow(const QTreeWidget& list) {
        const QHeaderView* header = list.header();
        // With no indicator the bool carries no meaning, so callers compare only first against -1.
        if (!header->isSortIndicatorShown()) return {-1, false};
        return {header->sortIndicatorSection(), header->sortIndicatorOrder() == Qt::AscendingOrder};
    }
    // Opens a row the way the candidate does: select it and press Enter.
    static void openRow(QTreeWidget& list, int row) {
        list.setCurrentItem(list.topLevelItem(row));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return);
    }

    // The window is a member, so it is built after the base fixture and can take its app and
    // services.platform; the constructor body then resizes and shows it.
    frmReport window{app, services.platform};
};

// The list has eight headers, two of them hidden. Every visible column needs a nonzero width. The
// Answer cell has no text and carries its outcome as an AnswerIcon in Qt::UserRole, drawn as an
// icon.
TEST_F(ExamReportWindowTest, ListsEveryQuestionInTheEightColumns) {
    window.CurrentReport(resultXml("Practice Test 1", kFourAnswers, "7", "2"), false);
    QTreeWidget* list = lvwEach();
    const QTreeWidgetItem* header = list->headerItem();
    std::vector<std::string> headers;
    for (int column = 0; column < header->columnCount(); ++column) {
        headers.push_back(toStdString(header->text(column)));
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"SortAttempt", "SortLevel", "Q No", "Objective",
                                                 "Level", "Answer", "Type", "Score"}));
    EXPECT_TRUE(list->isColumnHidden(kSortAttempt));
    EXPECT_TRUE(list->isColumnHidden(kSortLevel));
    for (int column = kQuestionNo; column <= kScore; ++column) {
        EXPECT_GT(list->columnWidth(column), 0) << column;
    }

    EXPECT_EQ(columnTexts(*list, kQuestionNo), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(columnTexts(*list, kObjective),
              (std::vector<std::string>{"Routing", "Switching", "routing", "Security"}));
    EXPECT_EQ(columnTexts(*list, kLevel),
              (std::vector<std::string>{"Expert", "Beginner", "Intermediate", "Beginner"}));
    EXPECT_EQ(columnTexts(*list, kType), (std::vector<std::string>{"Multiple Choice", "HOT SPOT",
                                                                   "Fill In Blanks", "Drag Drop"}));
    // Marks are shown as mine/max; the second row's 0.5 of 1 is expected as 0/1.
    EXPECT_EQ(columnTexts(*list, kScore), (std::vector<std::string>{"1/1", "0/1", "1/2", "0/3"}));
    EXPECT_EQ(columnTexts(*list, kAnswer), (std::vector<std::string>{"", "", "", ""}));
    // A wrong answer and an attempted one share the Attempted icon; only unanswered questions get
    // Unattempted.
    const AnswerIcon icons[] = {AnswerIcon::Correct, AnswerIcon::Attempted, AnswerIcon::Attempted,
                                AnswerIcon::Unattempted};
    for (int row = 0; row < 4; ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        EXPECT_EQ(item->data(kAnswer, Qt::UserRole).toInt(), static_cast<int>(icons[row])) << row;
        EXPECT_FALSE(item->icon(kAnswer).isNull()) << row;
    }
    // A freshly loaded report opens in the exam-wise view, not the history.
    EXPECT_EQ(window.windowTitle(), "Exam Report");
    EXPECT_TRUE(showsExamView());
    EXPECT_FALSE(showsHistory());
}

// One pass-mark scenario. Marks are text because resultXml writes them into the document; 700000
// ten-thousandths of a percent is 70 %.
struct ScoreCase {
    const char* name;
    int64_t passingTenThousandths;
    const char* maxMarks;
    const char* myMarks;
    const char* passingLabel;
    const char* grade;

    // Lets gtest print a case by its name when an expectation fails.
    friend std::ostream& operator<<(std::ostream& out, const ScoreCase& c) { return out << c.name; }
};

class ScoreSummaryTest : public ExamReportWindowTest,
                         public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreSummaryTest, ShowsThePassMarkTheVerdictAndBothBars) {
    const ScoreCase& c = GetParam();
    // The pass mark is set before CurrentReport, because the summary labels are filled when the
    // report loads.
    app.product.passing = FixedPercent{c.passingTenThousandths};
    window.CurrentReport(resultXml("Final Test", kFourAnswers, c.maxMarks, c.myMarks), false);
    QCoreApplication::processEvents();  // the new label texts lay the summary out again

    EXPECT_EQ(text("lblMaxMarks"), std::string("Maximum Score: ") + c.maxMarks);
    EXPECT_EQ(text("lblPassingScore1"), c.passingLabel);
    EXPECT_EQ(text("lblYourScore1"), std::string("Your Score: ") + c.myMarks);
    EXPECT_EQ(text("lblGrade"), c.grade);
    // The verdict colour is green (0,192,0) on a pass and red otherwise, used both for the grade
    // text and in the score bar's style sheet.
    const bool pass = std::string(c.grade) == "Result: Pass";
    const QColor verdictColour = pass ? QColor(0, 192, 0) : QColor(255, 0, 0);
    EXPECT_EQ(child<QLabel>("lblGrade")->palette().color(QPalette::WindowText), verdictColour);
    EXPECT_TRUE(child<QLabel>("lblYourScore")->styleSheet().contains(verdictColour.name()));

    // The bars are computed from the full width; resizing back and forth leaves them alone.
    const ScoreSummary summary = window.examReport().summary(app.product.passing);
    auto* scale = child<QWidget>("fraScale");
    const auto expectWidths = [&] {
        EXPECT_EQ(child<QLabel>("lblPassingScore")->width(),
                  summary.passingBarWidth(scale->width()));
        EXPECT_EQ(child<QLabel>("lblYourScore")->width(), summary.ownBarWidth(scale->width()));
    };
    expectWidths();
    const int firstWidth = child<QLabel>("lblYourScore")->width();
    // The widths end at the starting 1000, so the final check shows that repeated layouts do not
    // accumulate any change in the bar.
    for (const int width : {700, 1300, 1000}) {
        window.resize(width, 720);
        QCoreApplication::processEvents();
        expectWidths();
    }
    EXPECT_EQ(child<QLabel>("lblYourScore")->width(), firstWidth);
}

// Worked cases: 70 % of 33 is 23.1, shown as 24, so 23 fails while 24 passes. 40 % of 1 is 0.4,
// which still needs one mark. With nothing to earn the pass mark is 0, yet the verdict is Fail.
// The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    PassMarks, ScoreSummaryTest,
    ::testing::Values(
        ScoreCase{"TenAtSeventyPasses", 700000, "10", "7", "Passing Score: 7", "Result: Pass"},
        ScoreCase{"OneBelowFails", 700000, "10", "6", "Passing Score: 7", "Result: Fail"},
        ScoreCase{"RoundsUp", 700000, "33", "23", "Passing Score: 24", "Result: Fail"},
        ScoreCase{"EqualToPassMarkPasses", 700000, "33", "24", "Passing Score: 24", "Result: Pass"},
        ScoreCase{"TinyTestNeedsOneMark", 400000, "1", "1", "Passing Score: 1", "Result: Pass"},
        ScoreCase{"NothingToEarn", 700000, "0", "0", "Passing Score: 0", "Result: Fail"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three fake questions left in different states go through the runner's ResultDocument. This
// checks that the window reads what the runner writes, not only what resultXml writes.
TEST_F(ExamReportWindowTest, ListsTheDocumentTheRunnerBuilds) {
    QuestionList questions = test::fakeQuestions(app, {"Single Choice", "HOT SPOT", "Drag Drop"});
    test::fake(*questions[0]).choose("B");
    questions[0]->EraseForm();
    test::fake(*questions[1]).choose("A");
    test::fake(*questions[1]).scoreNow();
    pugi::xml_document assessment;
    // A bare assessment element is enough for forTest to build the result document.
    assessment.load_string("<assessment/>");
    const std::string result =
        ResultDocument::forTest("Practice Test 2", assessment.child("assessment")).build(questions);

    window.CurrentReport(result, false);
    EXPECT_EQ(columnTexts(*lvwEach(), kType),
              (std::vector<std::string>{"Multiple Choice", "HOT SPOT", "Drag Drop"}));
    EXPECT_EQ(columnTexts(*lvwEach(), kScore), (std::vector<std::string>{"1/1", "0/1", "0/1"}));
    EXPECT_EQ(text("lblMaxMarks"), "Maximum Score: 3");
    EXPECT_EQ(text("lblPassingScore1"), "Passing Score: 3");
    EXPECT_EQ(text("lblYourScore1"), "Your Score: 1");
    EXPECT_EQ(text("lblGrade"), "Result: Fail");
    // The window hands back exactly the string it was given.
    EXPECT_EQ(window.currentReportXML(), result);
}

// Ties keep their current order. Level sorts by a key rather than text, so ascending gives
// Beginner 2 and 4, then Intermediate 3, then Expert 1. Descending gives Expert 1, Intermediate 3,
// Beginner 2 and 4.
TEST_F(ExamReportWindowTest, HeaderClicksSortAndQuestionNumberRestoresOrder) {
    window.CurrentReport(resultXml("Practice Test 1", kFourAnswers, "7", "2"), false);
    EXPECT_EQ(sortArrow(*lvwEach()).first, -1);
    clickHeader(*lvwEach(), kLevel);  // by the level key: Beginner, Intermediate, other
    EXPECT_EQ(columnTexts(*lvwEach(), kQuestionNo), (std::vector<std::string>{"2", "4", "3", "1"}));
    EXPECT_EQ(sortArrow(*lvwEach()), std::make_pair(int{kLevel}, true));
    clickHeader(*lvwEach(), kLevel);
    EXPECT_EQ(columnTexts(*lvwEach(), kQuestionNo), (std::vector<std::string>{"1", "3", "2", "4"}));
    EXPECT_EQ(sortArrow(*lvwEach()), std::make_pair(int{kLevel}, false));
    // By value the marks are 0, 0, 0.5 and 1. Sorted as text they would give 0/1, 0/3, 1/1, 1/2
    // and put question 1 before question 3.
    clickHeader(*lvwEach(), kScore);  // by value: 0/1, 0/3, 1/2, 1/1
    EXPECT_EQ(columnTexts(*lvwEach(), kQuestionNo), (std::vector<std::string>{"2", "4", "3", "1"}));
    EXPECT_EQ(sortArrow(*lvwEach()), std::make_pair(int{kScore}, true));
    clickHeader(*lvwEach(), kAnswer);  // by the outcome key: correct, attempted, unattempted
    EXPECT_EQ(columnTexts(*lvwEach(), kQuestionNo), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Objectives compare without case: "Routing" and "routing" sit together ahead of Security.
    // Sorted by case, "routing" would come last.
    clickHeader(*lvwEach(), kObjective);
    EXPECT_EQ(columnTexts(*lvwEach(), kObjective),
              (std::vector<std::string>{"Routing", "routing", "Security", "Switching"}));
    clickHeader(*lvwEach(), kQuestionNo);
    EXPECT_EQ(columnTexts(*lvwEach(), kQuestionNo), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(sortArrow(*lvwEach()), std::make_pair(int{kQuestionNo}, true));
}

// The history sorts by its headers, marks by their value, and a sorted row opens its own result.
TEST_F(ExamReportWindowTest, HistorySortsByItsHeadersAndOpensTheRowShown) {
    // Marks of 3/9, 90/100 and 10/12 are about 0.33, 0.9 and 0.83. Sorted as text, "10/12" would
    // come first.
    saveToStore(resultXml("Practice Test 1", kFourAnswers, "9", "3"));
    saveToStore(resultXml("Final Test", kFourAnswers, "100", "90"));
    saveToStore(resultXml("Diagnostic Test", {kFourAnswers[1], kFourAnswers[3]}, "12", "10"));
    window.alreadysaved = true;
    window.setOverAllReport();
    QTreeWidget* history = lvwOverall();
    EXPECT_EQ(sortArrow(*history).first, -1);

    clickHeader(*history, 5);  // Marks
    EXPECT_EQ(columnTexts(*history, 5), (std::vector<std::string>{"3/9", "10/12", "90/100"}));
    EXPECT_EQ(sortArrow(*history), std::make_pair(5, true));
    clickHeader(*history, 5);
    // Descending by marks lists reports 2, 3 and 1. Opening the second row must open report 3, the
    // row shown, not the second stored report.
    EXPECT_EQ(columnTexts(*history, 0), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(sortArrow(*history), std::make_pair(5, false));

    openRow(*history, 1);
    // The stored type "Diagnostic Test" is displayed as "Diagnostic Exam".
    EXPECT_EQ(text("Label5"), "Diagnostic Exam Report");
    EXPECT_EQ(columnTexts(*lvwEach(), kObjective),
              (std::vector<std::string>{"Switching", "Security"}));
}

TEST_F(ExamReportWindowTest, SaveStoresTheReportOnceAndTheHistoryListsItWithItsVerdict) {
    QSignalSpy reportsChanged(&window, &frmReport::reportsChanged);
    window.CurrentReport(resultXml("Practice Test 1", kFourAnswers, "7", "5"), false);
    // Save is enabled only while the loaded report is unsaved.
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());

    // A successful save stores the report, emits reportsChanged once, sets alreadysaved and
    // disables Save.
    click("cmdSave");
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Practice Test 1"});
    EXPECT_EQ(reportsChanged.count(), 1);
    EXPECT_TRUE(window.alreadysaved);
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    // Clicking the now-disabled button does nothing, so the store still holds one report.
    click("cmdSave");
    EXPECT_EQ(storedTypes().size(), 1u);

    click("cmdOverAll");
    EXPECT_TRUE(modals.prompts.empty());  // saved already: nothing to ask
    EXPECT_TRUE(showsHistory());
    EXPECT_FALSE(showsExamView());
    EXPECT_EQ(window.windowTitle(), "Performance History");
    EXPECT_EQ(text("Label1"), "Performance History");
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isVisible());
    QTreeWidget* history = lvwOverall();
    ASSERT_EQ(history->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = history->topLevelItem(0);
    std::vector<std::string> cells;
    // The test reads the seven history columns: the report number, the displayed exam type, three
    // counts, the marks and the verdict.
    for (int column = 0; column < 7; ++column) cells.push_back(toStdString(row->text(column)));
    EXPECT_EQ(cells,
              (std::vector<std::string>{"1", "Practice Exam 1", "4", "3", "1", "5/7", "Pass"}));
    // The verdict cell uses the same green as the grade label.
    EXPECT_EQ(row->foreground(6).color(), QColor(0, 192, 0));
    EXPECT_EQ(storedTypes().size(), 1u);
}

TEST_F(ExamReportWindowTest, HistoryColoursEachVerdictAndChartsEachExamType) {
    // 23 of 33 at 70 %: the history rounds the pass mark to 23 and passes it.
    saveToStore(resultXml("Practice Test 1", kFourAnswers, "33", "23"));
    // Two Practice results, a Diagnostic result and a Quiz result whose type has spaces around it.
    saveToStore(resultXml("Diagnostic Test", kFourAnswers, "10", "6"));
    saveToStore(resultXml("Practice Test 1", kFourAnswers, "10", "9"));
    saveToStore(resultXml(" Quiz ", kFourAnswers, "5", "4"));
    window.alreadysaved = true;
    window.setOverAllReport();

    QTreeWidget* history = lvwOverall();
    EXPECT_EQ(columnTexts(*history, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(columnTexts(*history, 1),
              (std::vector<std::string>{"Practice Exam 1", "Diagnostic Exam", "Practice Exam 1",
                                        " Quiz "}));
    // The history judges 23 of 33 as a pass, unlike the exam summary, which rounds 23.1 up to 24.
    EXPECT_EQ(columnTexts(*history, 6), (std::vector<std::string>{"Pass", "Fail", "Pass", "Pass"}));
    EXPECT_EQ(history->topLevelItem(0)->foreground(6).color(), QColor(0, 192, 0));
    EXPECT_EQ(history->topLevelItem(1)->foreground(6).color(), QColor(255, 0, 0));

    const auto* chart = window.findChild<HistoryChart*>("historyChart");
    ASSERT_NE(chart, nullptr);
    // One series per displayed exam type, in order of first appearance. The two Practice results
    // are reports 1 and 3; the second point is report 3 at 9/10, which is 90 %. The chart trims "
    // Quiz " to "Quiz", while the list keeps the spaces.
    ASSERT_EQ(chart->series().size(), 3u);
    EXPECT_EQ(chart->series()[0].examType, "Practice Exam 1");
    ASSERT_EQ(chart->series()[0].points.size(), 2u);
    EXPECT_EQ(chart->series()[0].points[1].reportNo, 3);
    EXPECT_DOUBLE_EQ(chart->series()[0].points[1].percent, 90.0);
    EXPECT_EQ(chart->series()[2].examType, "Quiz");
}

// The reply given to the save question on close and the stored types expected afterwards.
struct CloseCase {
    const char* name;
    int reply;
    std::vector<std::string> stored;

    friend std::ostream& operator<<(std::ostream& out, const CloseCase& c) { return out << c.name; }
};

class SaveQuestionOnCloseTest : public ExamReportWindowTest,
                                public ::testing::WithParamInterface<CloseCase> {};

// Closing an unsaved report asks the rc2 question exactly once. Either reply closes the window,
// emits closed once and leaves alreadysaved false; only Yes stores the report.
TEST_P(SaveQuestionOnCloseTest, YesStoresTheReportOnceAndNoLeavesTheStoreAlone) {
    QSignalSpy closed(&window, &frmReport::closed);
    window.CurrentReport(resultXml("Final Test", kFourAnswers, "7", "5"), false);
    // The reply is queued before the click because the question is modal and takes its answer from
    // the queue.
    modals.queueReply(GetParam().reply);

    click("cmdDone");
    EXPECT_EQ(modals.prompts, std::vector<std::string>{message("rc2")});
    EXPECT_EQ(storedTypes(), GetParam().stored);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.alreadysaved);
}

INSTANTIATE_TEST_SUITE_P(Replies, SaveQuestionOnCloseTest,
                         ::testing::Values(CloseCase{"Yes", kReplyYes, {"Final Test"}},
                                           CloseCase{"No", kReplyNo, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the report is saved, Done closes without asking.
TEST_F(ExamReportWindowTest, SavedReportClosesWithoutQuestion) {
    QSignalSpy closed(&window, &frmReport::closed);
    window.CurrentReport(resultXml("Final Test", kFourAnswers, "7", "5"), false);
    click("cmdSave");
    click("cmdDone");
    EXPECT_TRUE(modals.prompts.empty());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(storedTypes().size(), 1u);
}

// Installed content is read-only: the report goes to the data folder, and a report window opened
// later (after a restart) lists it from there.
TEST_F(ExamReportWindowTest, ReportOfReadOnlyContentIsSavedInTheDataFolderAndListedFromThere) {
    const TempAppFolder data;
    // Builds an AppState whose first folder is the fixture's content folder and whose other two
    // are the temporary data folder. It copies the title and pass mark from app. Each call loads
    // from disk again, so the second state acts like a restarted program.
    auto installedState = [&] {
        auto state = std::make_unique<AppState>(folder.folder(), data.folder(), data.folder());
        EXPECT_TRUE(state->system.loadSystem(state->objCrypt, state->folder,
                                             state->settings.contentWord));
        state->system.loadMessages();
        state->strAppTitle = app.strAppTitle;
        state->product.passing = app.product.passing;
        return state;
    };
    const auto saving = installedState();
    frmReport report(*saving, services.platform);
    report.CurrentReport(resultXml("Final Test", kFourAnswers, "7", "5"), false);
    QTest::mouseClick(report.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);

    // The saved store appears under the data folder, and no report folder appears in the content
    // folder.
    EXPECT_TRUE(data.exists("Database/Report/MainReport.qdt"));
    EXPECT_FALSE(folder.exists("Database/Report"));
    const auto restarted = installedState();
    frmReport history(*restarted, services.platform);
    history.setOverAllReport();
    EXPECT_EQ(history.findChild<QTreeWidget*>("lvwOverall")->topLevelItemCount(), 1);
}

// Answering No still opens the history. The history is empty because nothing was stored.
TEST_F(ExamReportWindowTest, HistoryButtonAsksToSaveFirst) {
    window.CurrentReport(resultXml("Trial Test", kFourAnswers, "7", "5"), false);
    modals.queueReply(kReplyNo);
    click("cmdOverAll");
    EXPECT_EQ(modals.prompts, std::vector<std::string>{message("rc2")});
    EXPECT_TRUE(showsHistory());
    EXPECT_EQ(lvwOverall()->topLevelItemCount(), 0);
    EXPECT_TRUE(storedTypes().empty());

    // With no rows, topLevelItem(0) is null, so Enter opens nothing and the history stays on
    // screen.
    openRow(*lvwOverall(), 0);  // nothing to open
    EXPECT_TRUE(showsHistory());
}

// Answering Yes saves first, so the new report is listed, shown as "Trial Exam", and Save is
// hidden.
TEST_F(ExamReportWindowTest, HistoryButtonWithYesSavesThenListsTheReport) {
    window.CurrentReport(resultXml("Trial Test", kFourAnswers, "7", "5"), false);
    modals.queueReply(kReplyYes);
    click("cmdOverAll");
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Trial Test"});
    EXPECT_EQ(columnTexts(*lvwOverall(), 1), std::vector<std::string>{"Trial Exam"});
    EXPECT_TRUE(window.alreadysaved);
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isVisible());
}

// Opening a stored row shows the exam-wise view. The window takes the exam type as its title,
// hides Save and focuses the list.
TEST_F(ExamReportWindowTest, OpeningAStoredResultShowsItInTheExamWiseView) {
    saveToStore(resultXml("Practice Test 1", kFourAnswers, "7", "5"));
    saveToStore(resultXml("Diagnostic Test", {kFourAnswers[1], kFourAnswers[3]}, "4", "0"));
    window.alreadysaved = true;
    window.setOverAllReport();

    openRow(*lvwOverall(), 1);
    EXPECT_TRUE(showsExamView());
    EXPECT_EQ(window.windowTitle(), "Diagnostic Exam");
    EXPECT_TRUE(child<QLabel>("Label5")->isVisible());
    EXPECT_EQ(text("Label5"), "Diagnostic Exam Report");
    EXPECT_EQ(columnTexts(*lvwEach(), kObjective),
              (std::vector<std::string>{"Switching", "Security"}));
    EXPECT_EQ(text("lblGrade"), "Result: Fail");
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isVisible());
    EXPECT_EQ(window.focusWidget(), lvwEach());

    // Back to the history: every stored result is listed once.
    click("cmdOverAll");
    // Going back lists each stored result once; viewing a result does not store it again.
    EXPECT_EQ(columnTexts(*lvwOverall(), 0), (std::vector<std::string>{"1", "2"}));
    openRow(*lvwOverall(), 0);
    EXPECT_EQ(text("Label5"), "Practice Exam 1 Report");

    // Nothing loaded is unsaved, so Done asks no question.
    click("cmdDone");
    EXPECT_TRUE(modals.prompts.empty());
    EXPECT_EQ(storedTypes().size(), 2u);
}

// A studied attempt saw every answer as it was given: wherever its result is read it says it was
// studied instead of passing or failing, and keeps its score.
TEST_F(ExamReportWindowTest, AStudiedResultShowsStudiedWhereTheVerdictStands) {
    std::string studied = resultXml("Practice Test 1", kFourAnswers, "7", "7");
    // The studied-kind attributes are inserted before the first '>', so they land in the opening
    // tag of the document's first element.
    studied.insert(studied.find('>'), ResultKind{true, {}}.attributesText());
    const QColor studiedColour = QColor::fromRgb(kStudiedColour);
    const auto expectStudied = [&](const char* where) {
        EXPECT_EQ(text("lblGrade"), "Result: Studied") << where;
        EXPECT_EQ(text("lblYourScore1"), "Your Score: 7") << where;
        EXPECT_EQ(child<QLabel>("lblGrade")->palette().color(QPalette::WindowText), studiedColour)
            << where;
        EXPECT_TRUE(child<QLabel>("lblYourScore")->styleSheet().contains(studiedColour.name()))
            << where;
    };
    window.CurrentReport(studied, false);
    expectStudied("report");

    std::string remarkGrade;
    // modals.examine runs on the objective-wise dialog while it is shown, and captures its grade
    // text.
    modals.examine = [&](QDialog& dialog) {
        remarkGrade = toStdString(dialog.findChild<QLabel*>("lblGrade")->text());
    };
    click("cmdRemark");
    EXPECT_EQ(remarkGrade, "Result: Studied");

    click("cmdSave");
    // A plain exam result with the same marks is stored after the studied one, so row 0 is studied
    // and row 1 is not.
    saveToStore(resultXml("Practice Test 1", kFourAnswers, "7", "7"));
    window.setOverAllReport();
    openRow(*lvwOverall(), 0);
    // A reopened studied result adds "(studied)" to its title.
    EXPECT_EQ(text("Label5"), "Practice Exam 1 (studied) Report");
    expectStudied("reopened");

    // The same marks taken as an exam still pass.
    click("cmdOverAll");
    openRow(*lvwOverall(), 1);
    EXPECT_EQ(text("lblGrade"), "Result: Pass");
}

// The test declines to save a new exam, then opens a stored result. Save stays disabled, and
// closing asks nothing more.
TEST_F(ExamReportWindowTest, StoredResultIsNotSavedAgainAfterDecliningToSaveTheExam) {
    saveToStore(resultXml("Practice Test 1", kFourAnswers, "7", "5"));
    window.CurrentReport(resultXml("Final Test", kFourAnswers, "7", "6"), false);
    modals.queueReply(kReplyNo);
    click("cmdOverAll");
    openRow(*lvwOverall(), 0);

    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    click("cmdDone");
    EXPECT_EQ(modals.prompts.size(), 1u);  // only the question before the history
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Practice Test 1"});
}

// A truncated document shows re2 once, as an error under the application title. The list is left
// empty and Save is disabled, yet a later valid document loads normally.
TEST_F(ExamReportWindowTest, UnreadableDocumentShowsRe2AndTheWindowStaysUsable) {
    QSignalSpy closed(&window, &frmReport::closed);
    window.CurrentReport("<TestResponse Type=\"Final Test\"><Your_Answer>", false);

    ASSERT_EQ(services.messages.shown().size(), 1u);
    const auto& shown = services.messages.shown()[0];
    EXPECT_EQ(shown.text, message("re2"));
    EXPECT_EQ(shown.title, "Quarnell Exam Simulator");
    EXPECT_EQ(shown.icon, PromptIcon::Error);
    EXPECT_EQ(lvwEach()->topLevelItemCount(), 0);
    EXPECT_TRUE(showsExamView());
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());

    // With no rows, the explanation button neither requests a review nor shows a message.
    click("Command1");  // an empty list has no question to explain
    EXPECT_EQ(services.messages.shown().size(), 1u);
    window.CurrentReport(resultXml("Final Test", kFourAnswers, "7", "5"), false);
    EXPECT_EQ(lvwEach()->topLevelItemCount(), 4);
    EXPECT_EQ(text("lblGrade"), "Result: Pass");
}

// An unreadable document leaves nothing to save, so Done closes at once.
TEST_F(ExamReportWindowTest, UnreadableDocumentClosesWithoutSaveQuestion) {
    QSignalSpy closed(&window, &frmReport::closed);
    window.CurrentReport("not a result", false);
    click("cmdDone");
    EXPECT_TRUE(modals.prompts.empty());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(storedTypes().empty());
}

// A plain file sits where the report folder belongs, so the save cannot create its store.
TEST_F(ExamReportWindowTest, FailedSaveKeepsTheReportUnsavedAndTheWindowOpen) {
    folder.writePlain("Database/Report", "a file where the folder belongs");
    QSignalSpy closed(&window, &frmReport::closed);
    QSignalSpy reportsChanged(&window, &frmReport::reportsChanged);
    window.CurrentReport(resultXml("Final Test", kFourAnswers, "7", "5"), false);

    click("cmdSave");
    ASSERT_EQ(services.messages.texts().size(), 1u);
    // The failure message is an error; the report stays unsaved, Save stays enabled and
    // reportsChanged is not emitted.
    EXPECT_TRUE(services.messages.texts()[0].starts_with("Cannot write the saved reports at\n"));
    EXPECT_EQ(services.messages.shown()[0].icon, PromptIcon::Error);
    EXPECT_FALSE(window.alreadysaved);
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(reportsChanged.count(), 0);

    // Answering Yes on close retries the save. It fails again, so the window stays open and closed
    // is not emitted.
    modals.queueReply(kReplyYes);
    click("cmdDone");
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(window.isVisible());

    // Answering No closes the window, and the file in the way is left unchanged.
    modals.queueReply(kReplyNo);
    click("cmdDone");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(folder.read("Database/Report"), "a file where the folder belongs");
}

// The unreadable store is kept beside the new one, and the candidate is told where.
TEST_F(ExamReportWindowTest, SavingOverADamagedStoreKeepsItAsideAndSaves) {
    // A store that cannot be read is written where the report store is expected.
    folder.writePlain("Database/Report/MainReport.qdt", "damaged store");
    window.CurrentReport(resultXml("Final Test", kFourAnswers, "7", "5"), false);

    click("cmdSave");
    EXPECT_TRUE(window.alreadysaved);
    ASSERT_EQ(services.messages.shown().size(), 1u);
    // An information message names the kept file, and the new store holds only the new report.
    EXPECT_EQ(services.messages.shown()[0].icon, PromptIcon::Information);
    EXPECT_NE(services.messages.shown()[0].text.find("MainReport-damaged-"), std::string::npos);
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Final Test"});
}

// Three review requests come from Enter on row 2, from the explanation button with row 3 current,
// and from a double-click. Each request carries the whole document, the question's own number and
// false for a question that is not a case study.
TEST_F(ExamReportWindowTest, ExplanationEnterAndDoubleClickAskForTheReviewOfTheRow) {
    const std::string result = resultXml("Final Test", kFourAnswers, "7", "5");
    window.CurrentReport(result, false);
    QSignalSpy requested(&window, &frmReport::reviewRequested);

    openRow(*lvwEach(), 2);
    lvwEach()->setCurrentItem(lvwEach()->topLevelItem(3));
    click("Command1");
    // Sorted by level, the first row is question 2 (Beginner): its own number counts.
    clickHeader(*lvwEach(), kLevel);
    ASSERT_EQ(lvwEach()->topLevelItem(0)->text(kQuestionNo), "2");
    const QPoint firstRow = lvwEach()->visualItemRect(lvwEach()->topLevelItem(0)).center();
    // A single click selects the row before the double-click that opens it.
    QTest::mouseClick(lvwEach()->viewport(), Qt::LeftButton, {}, firstRow);
    QTest::mouseDClick(lvwEach()->viewport(), Qt::LeftButton, {}, firstRow);

    ASSERT_EQ(requested.count(), 3);
    const int expectedNumbers[] = {3, 4, 2};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(toStdString(requested[k][0].toString()), result);
        EXPECT_EQ(requested[k][1].toInt(), expectedNumbers[k]);
        EXPECT_FALSE(requested[k][2].toBool());
    }
    EXPECT_TRUE(services.messages.shown().empty());
}

// The case-study answer holds two sub-answers and is inserted before "<OverAll", so it follows the
// HOT SPOT answer in the document.
TEST_F(ExamReportWindowTest, CaseStudyRowListsItsSubAnswersUntilShowFull) {
    const std::string caseStudy =
        "<Your_Answer QID=\"9\" ><QSetting><topic>Case</topic><level>Expert</level>"
        "<Qtype>Case Study</Qtype></QSetting><maxMarks>2</maxMarks><myMarks>1</myMarks>"
        "<isAttempted>attempted</isAttempted><CaseStudyResponse>" +
        test::answerXml(91, kFourAnswers[0]) + test::answerXml(92, kFourAnswers[3]) +
        "</CaseStudyResponse></Your_Answer>";
    std::string result = resultXml("Final Test", {kFourAnswers[1]}, "3", "1");
    result.insert(result.find("<OverAll"), caseStudy);
    window.CurrentReport(result, false);
    ASSERT_EQ(columnTexts(*lvwEach(), kType), (std::vector<std::string>{"HOT SPOT", "Case Study"}));

    // Opening the case-study row switches the list to its sub-answers, while the summary keeps the
    // whole result's maximum score.
    openRow(*lvwEach(), 1);
    EXPECT_TRUE(window.isCaseStudyView());
    EXPECT_TRUE(child<QLabel>("lblCaseStudy")->isVisible());
    EXPECT_EQ(columnTexts(*lvwEach(), kObjective),
              (std::vector<std::string>{"Routing", "Security"}));
    EXPECT_EQ(text("lblMaxMarks"), "Maximum Score: 3");
    // A sub-answer opens in the review of the case study's own answers.
    QSignalSpy requested(&window, &frmReport::reviewRequested);
    // A sub-answer requests the review with its position in the case study, 2, and true for a
    // case-study answer.
    openRow(*lvwEach(), 1);
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(toStdString(requested[0][0].toString()), result);
    EXPECT_EQ(requested[0][1].toInt(), 2);
    EXPECT_TRUE(requested[0][2].toBool());

    // cmdMainQuestion returns to the two main rows and hides the case-study label and the button
    // itself.
    click("cmdMainQuestion");
    EXPECT_FALSE(window.isCaseStudyView());
    EXPECT_FALSE(child<QLabel>("lblCaseStudy")->isVisible());
    EXPECT_FALSE(child<QPushButton>("cmdMainQuestion")->isVisible());
    EXPECT_EQ(lvwEach()->topLevelItemCount(), 2);
}

TEST_F(ExamReportWindowTest, ObjectivewiseOpensTheObjectiveReportOfTheShownResult) {
    window.CurrentReport(resultXml("Practice Test 1", kFourAnswers, "7", "2"), false);
    // The title set here is the one the objective-wise dialog shows in Label4.
    window.setReportTitle(QStringLiteral("Practice Exam 1 Report"));
    QString caption;
    QString title;
    std::vector<std::string> objectives;
    std::string summary;
    modals.examine = [&](QDialog& dialog) {
        caption = dialog.windowTitle();
        title = dialog.findChild<QLabel*>("Label4")->text();
        objectives = columnTexts(*dialog.findChild<QTreeWidget*>("lvwTopicWise"), 0);
        summary = toStdString(dialog.findChild<QLabel*>("lblPassingScore1")->text());
    };
    click("cmdRemark");
    EXPECT_EQ(modals.otherDialogs, 1);
    EXPECT_EQ(caption, "Quarnell Exam Simulator - Objective wise report");
    EXPECT_EQ(title, "Practice Exam 1 Report");
    // Four rows give three objectives: "Routing" and "routing" merge into one entry, listed in
    // order of first appearance.
    EXPECT_EQ(objectives, (std::vector<std::string>{"Routing", "Switching", "Security"}));
    EXPECT_EQ(summary, "Passing Score : 5");
}

}  // namespace
}  // namespace quarnell
