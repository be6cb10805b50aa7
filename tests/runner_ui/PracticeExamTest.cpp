/*
 * Widget-level tests of the exam runner on Practice Exam 1 of the sample, started for 90 minutes
 * in SetUp. Controls are reached by object name through the RunnerTest fixture, and the indexed
 * names below pick options, check boxes and their labels. Modal dialogs, such as the finish choice
 * and the windows of the interactive kinds, are answered by ModalScript steps in the order they
 * open. Outcomes are read from `told`, which counts what the runner reported, and from its result
 * document through `answerOf`. Two parameterised suites cover each question kind's display and
 * what the question-number box accepts.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "content/ReportStore.h"
#include "runner_ui/RunnerTesting.h"
#include "testing/TestSession.h"

namespace quarnell::test {
namespace {

// Filled with an index counted from zero. For example, `kOpt.arg(2)` is the third option, whose
// answer letter is "C".
const QString kOpt = QStringLiteral("opt(%1)");
const QString kCheck = QStringLiteral("Check1(%1)");
const QString kLabel = QStringLiteral("Label1(%1)");

// Practice Exam 1 of the sample: 1, 2 single choice (2 with an exhibit), 3 multiple choice, 4 fill
// in the blanks, 5 hot spot, 6 text drag and drop, 7 diagram drag and drop, 8 simulation, 9 and
// 11 single choice, 10 multiple choice, 12 fill in the blanks.
class PracticeExamTest : public RunnerTest {
  protected:
    void SetUp() override {
        useSampleFolder();
        // The caption under which a saved result is stored. The save test looks it up as "Practice
        // Test 1".
        app->strTestCaption = "Practice Test 1";
        // 90 minutes, the time the time-out test runs out with its ticks.
        start(app->contentStore.getPracticeQuestionXML(1), "Practice Test 1", 90);
    }

    bool checked(const QString& name) const { return control<QAbstractButton>(name)->isChecked(); }
    QString frameCaption() const { return control<QGroupBox>(QStringLiteral("Frame1"))->title(); }
    QString prompt() const { return control<QLabel>(QStringLiteral("lblAnswer"))->text(); }
    QLineEdit* answerBox() const { return control<QLineEdit>(QStringLiteral("txtYourAns")); }
    QTreeWidget* reviewList() const { return control<QTreeWidget>(QStringLiteral("lvwReview")); }

    // The "Q No" column of the review list, top to bottom.
    QStringList reviewOrder() const {
        QStringList numbers;
        for (int row = 0; row < reviewList()->topLevelItemCount(); ++row) {
            // Column 3 holds the question number.
            numbers << reviewList()->topLevelItem(row)->text(3);
        }
        return numbers;
    }
    QTreeWidgetItem* reviewRowOf(int questionNo) const {
        // An exact match on the number in column 3. `value(0)` gives null when no row matches.
        return reviewList()->findItems(QString::number(questionNo), Qt::MatchExactly, 3).value(0);
    }
    // `column` counts from 1 and the header's sections from 0. For example, `clickReviewHeader(3)`
    // hits section 2, "Marked", which is where the sort arrow is then expected. Pending events are
    // handled first so the header's geometry is laid out before a position is taken from it.
    void clickReviewHeader(int column) const {
        QCoreApplication::processEvents();
        QHeaderView* header = reviewList()->header();
        const QPoint middle(
            header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }
    void doubleClickReviewRow(int questionNo) const {
        QCoreApplication::processEvents();
        // The row must be in view for its rectangle to be a point on the viewport.
        reviewList()->scrollToItem(reviewRowOf(questionNo));
        const QRect row = reviewList()->visualItemRect(reviewRowOf(questionNo));
        // A double click is a click followed by the second press the system reports as double.
        QTest::mouseClick(reviewList()->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(reviewList()->viewport(), Qt::LeftButton, {}, row.center());
    }

    // Entry 0 is "Finish and See Report", 1 is "Finish and Save Report" and 2 is "Finish". Exactly
    // one dialog must open and be answered.
    void finishWith(int entry) {
        ModalScript candidate({chooseEntry(entry)});
        click(QStringLiteral("cmdFinish"));
        ASSERT_EQ(candidate.answered(), 1u);
    }
};

TEST_F(PracticeExamTest, AnswersChoiceAndFillInQuestionsThroughTheWidgets) {
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 1 of 12"));
    EXPECT_EQ(runner->windowTitle(), QStringLiteral("Practice Exam 1"));
    EXPECT_FALSE(enabled(QStringLiteral("cmdBack")));
    EXPECT_TRUE(enabled(QStringLiteral("cmdNext")));

    // A click on an option's label selects its option.
    click(kLabel.arg(2));
    // Clicking the label selects the option, and the stored response becomes "C".
    EXPECT_TRUE(checked(kOpt.arg(2)));
    click(QStringLiteral("cmdNext"));
    // A wrong option: question 2 scores 0 but still counts as attempted.
    click(kOpt.arg(1));
    click(QStringLiteral("cmdNext"));
    EXPECT_TRUE(enabled(QStringLiteral("cmdBack")));

    EXPECT_EQ(frameCaption(), QStringLiteral("Choices [ 2 Correct Answers ]"));
    EXPECT_EQ(prompt(), QStringLiteral("Choose 2"));
    // Option 3 is clicked twice, once by its label and once by its box, so it ends up cleared.
    // Only A and B remain selected, as the result shows.
    click(kCheck.arg(0));
    click(kLabel.arg(1));
    click(kLabel.arg(3));
    click(kCheck.arg(3));
    click(QStringLiteral("cmdNext"));

    EXPECT_EQ(prompt(), QStringLiteral("Write the answer"));
    ASSERT_TRUE(answerBox()->isVisible());
    EXPECT_TRUE(answerBox()->hasFocus());
    // The spaces are dropped, as the "110" read back below shows.
    QTest::keyClicks(answerBox(), QStringLiteral(" 110 "));

    // Coming back shows each answer as it was left.
    click(QStringLiteral("cmdBack"));
    EXPECT_TRUE(checked(kCheck.arg(0)));
    EXPECT_TRUE(checked(kCheck.arg(1)));
    EXPECT_FALSE(checked(kCheck.arg(2)));
    EXPECT_FALSE(checked(kCheck.arg(3)));
    go(QStringLiteral("4"));
    EXPECT_EQ(answerBox()->text(), QStringLiteral("110"));
    go(QStringLiteral("1"));
    EXPECT_TRUE(checked(kOpt.arg(2)));
    EXPECT_FALSE(checked(kOpt.arg(0)));

    finishWith(0);
    ASSERT_EQ(told.reports, 1);
    EXPECT_EQ(told.testClosed, 1);
    EXPECT_EQ(told.reportTitle, QStringLiteral("Practice Exam 1 Report"));
    const AnsweredQuestion first = answerOf(told.resultDocument, "3101");
    EXPECT_EQ(first.myMarks, 1);
    EXPECT_EQ(first.responses, std::vector<std::string>{"C"});
    const AnsweredQuestion second = answerOf(told.resultDocument, "3102");
    EXPECT_EQ(second.myMarks, 0);
    EXPECT_EQ(second.isAttempted, "attempted");
    const AnsweredQuestion third = answerOf(told.resultDocument, "3103");
    EXPECT_EQ(third.myMarks, 1);
    EXPECT_EQ(third.responses, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(answerOf(told.resultDocument, "3104").myMarks, 1);
    // Question 9 was never visited, so it is unattempted.
    EXPECT_EQ(answerOf(told.resultDocument, "3109").isAttempted, "unattempted");
}

struct KindCase {
    int questionNo;
    const char* frameCaption;
    const char* prompt;
    // An empty string means the kind has no pop-up button.
    const char* popUpCaption;  // "" for the kinds answered in the panel
    bool resetEnabled;
    bool imageEnabled;
    // The object name of the dialog that the pop-up button opens.
    const char* window = "";  // the pop-up the button opens
};

// The same exam fixture, run once for each KindCase.
class KindDisplayTest : public PracticeExamTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindDisplayTest, ShowsTheKindsOwnPromptAndControls) {
    const KindCase& c = GetParam();
    go(QString::number(c.questionNo));
    ASSERT_EQ(shownNumber(), QStringLiteral("Question %1 of 12").arg(c.questionNo));
    EXPECT_EQ(frameCaption(), QLatin1String(c.frameCaption));
    EXPECT_EQ(prompt(), QLatin1String(c.prompt));
    EXPECT_EQ(enabled(QStringLiteral("cmdClear")), c.resetEnabled);
    EXPECT_EQ(enabled(QStringLiteral("cmdImage")), c.imageEnabled);
    auto* popUp = control<QPushButton>(QStringLiteral("cmdPopUp"));
    // The button is shown only for kinds with a caption. The kinds answered in the panel stop
    // here.
    EXPECT_EQ(popUp->isVisible(), *c.popUpCaption != '\0');
    if (*c.popUpCaption == '\0') return;
    EXPECT_EQ(popUp->text(), QLatin1String(c.popUpCaption));
    EXPECT_TRUE(popUp->hasFocus());

    // The kind's own window opens over the runner; closing it leaves the exam going.
    QString opened;
    // Records which dialog opened and rejects it, as closing without an answer would.
    ModalScript candidate({[&opened](QDialog& dialog) {
        opened = dialog.objectName();
        dialog.reject();
    }});
    QTest::mouseClick(popUp, Qt::LeftButton);
    EXPECT_EQ(opened, QLatin1String(c.window));
    EXPECT_TRUE(services.messages.shown().empty());
    EXPECT_EQ(told.testClosed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    PracticeExam1, KindDisplayTest,
    ::testing::Values(KindCase{1, "Choices", "Choose 1", "", true, false},
                      KindCase{2, "Choices", "Choose 1", "", true, true},
                      KindCase{3, "Choices [ 2 Correct Answers ]", "Choose 2", "", true, false},
                      KindCase{4, "Choices", "Write the answer", "", true, false},
                      KindCase{5, "", "Click on Hot Spot to Start", "Hot Spot", false, false,
                               "frmRedhot"},
                      KindCase{6, "", "Click on Drag Drop to Start", "Text Drag Drop", false, true,
                               "frmTextDragDrop"},
                      KindCase{7, "", "Click on Drag Drop to Start", "&Drag Drop", false, false,
                               "frmDragDrop"},
                      KindCase{8, "", "", "Interactive Question", false, false, "frmSimulator"}),
    [](const ::testing::TestParamInfo<KindCase>& info) {
        // Names each case after its question number, for example "Question5".
        return "Question" + std::to_string(info.param.questionNo);
    });

// The clock runs out while the hot-spot window is open: the exam ends with the report, the window
// goes without saving its click, and the question keeps the answer it had.
TEST_F(PracticeExamTest, TimeRunningOutClosesAnOpenPictureWindow) {
    go(QStringLiteral("5"));
    QString popUp;
    bool openAfterTheExam = true;
    // The first step runs inside the hot-spot window: it clicks the picture, then fires the latest
    // ticker 5401 times (0 to 90 × 60 inclusive) while the window is still modal. It records
    // whether the window survived. The second step answers the finish dialog that the time-out
    // opens with entry 0.
    ModalScript candidate({[this, &popUp, &openAfterTheExam](QDialog& dialog) {
                               popUp = dialog.objectName();
                               QTest::mouseClick(dialog.findChild<QWidget*>(
                                                     QStringLiteral("picImage")),
                                                 Qt::LeftButton, {}, QPoint(40, 40));
                               for (int tick = 0; tick <= 90 * 60; ++tick) {
                                   services.tickers.fireLatest();
                               }
                               openAfterTheExam = dialog.isVisible();
                           },
                           chooseEntry(0)});
    click(QStringLiteral("cmdPopUp"));
    EXPECT_EQ(candidate.answered(), 2u);
    EXPECT_EQ(popUp, QStringLiteral("frmRedhot"));
    EXPECT_FALSE(openAfterTheExam);
    EXPECT_EQ(told.reports, 1);
    // The click made in the picture was not kept, so the question has no response and no marks.
    const AnsweredQuestion hotSpot = answerOf(told.resultDocument, "3105");
    EXPECT_EQ(hotSpot.myMarks, 0);
    EXPECT_TRUE(hotSpot.responses.empty());
}

TEST_F(PracticeExamTest, ResetWithdrawsTheAnswer) {
    click(kOpt.arg(0));
    // Reset clears the option and, on the fill-in question below, the typed text, so no question
    // counts as attempted.
    click(QStringLiteral("cmdClear"));
    EXPECT_FALSE(checked(kOpt.arg(0)));
    go(QStringLiteral("4"));
    QTest::keyClicks(answerBox(), QStringLiteral("120"));
    click(QStringLiteral("cmdClear"));
    EXPECT_EQ(answerBox()->text(), QString());
    click(QStringLiteral("cmdNext"));
    click(QStringLiteral("cmdReview"));

    EXPECT_EQ(control<QLabel>(QStringLiteral("lblAttempt"))->text(),
              QStringLiteral("Attempted : 0"));
    click(QStringLiteral("cmdReview"));
    finishWith(2);
    // Plain Finish sends the candidate back to start page 1.
    EXPECT_EQ(told.startPage, 1);
}

TEST_F(PracticeExamTest, MarksQuestionsAndSortsTheReviewListByMark) {
    go(QStringLiteral("3"));
    // Loads a picture from the sample folder, so the mark button's image can be compared pixel for
    // pixel.
    const auto picture = [this](const std::string& name) {
        return QPixmap(QString::fromStdString(
                           folder.folder().resolve("images/productimages/" + name).string()))
            .toImage();
    };
    const auto markShown = [this] {
        return control<QLabel>(QStringLiteral("cmdMarkQuestion"))->pixmap().toImage();
    };
    EXPECT_EQ(markShown(), picture("unmarked.bmp"));
    click(QStringLiteral("cmdMarkQuestion"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Unmark "));
    EXPECT_EQ(markShown(), picture("marked.bmp"));
    click(kCheck.arg(0));
    go(QStringLiteral("7"));
    // A click on the label marks the question as well, so questions 3 and 7 are marked.
    click(QStringLiteral("Label2"));
    go(QStringLiteral("4"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Mark "));
    go(QStringLiteral("3"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Unmark "));

    // Review mode hides or disables the controls that move between questions, and the button's
    // caption becomes "&Back".
    click(QStringLiteral("cmdReview"));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdReview"))->text(), QStringLiteral("&Back"));
    EXPECT_FALSE(control(QStringLiteral("cmdFinish"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("cmdMarkQuestion"))->isVisible());
    for (const char* name : {"cmdBack", "cmdNext", "cmdGoTo", "cmdClear", "txtQuestionNO"}) {
        EXPECT_FALSE(enabled(QLatin1String(name))) << name;
    }
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblTotal"))->text(), QStringLiteral("Total : 12"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblMark"))->text(), QStringLiteral("Marked : 2"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblAttempt"))->text(),
              QStringLiteral("Attempted : 1"));
    ASSERT_EQ(reviewList()->topLevelItemCount(), 12);
    EXPECT_EQ(reviewRowOf(1)->text(6), QStringLiteral("Multiple Choice"));
    EXPECT_EQ(reviewRowOf(5)->text(6), QStringLiteral("HOT SPOT"));
    EXPECT_EQ(reviewRowOf(3)->text(4), QStringLiteral("Network Access"));

    EXPECT_FALSE(reviewList()->header()->isSortIndicatorShown());
    clickReviewHeader(3);  // "Marked"
    // Ascending by mark puts the two marked questions first, 3 then 7, followed by the rest in
    // number order, starting with 1.
    EXPECT_EQ(reviewOrder().mid(0, 3), (QStringList{"3", "7", "1"}));
    // The arrow sits over the clicked column and turns with a second click.
    EXPECT_TRUE(reviewList()->header()->isSortIndicatorShown());
    EXPECT_EQ(reviewList()->header()->sortIndicatorSection(), 2);
    EXPECT_EQ(reviewList()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    clickReviewHeader(3);
    // Descending puts the marked ones last.
    EXPECT_EQ(reviewOrder().mid(10), (QStringList{"3", "7"}));
    EXPECT_EQ(reviewList()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickReviewHeader(6);  // "Attempted"
    // Question 3 is the only one attempted.
    EXPECT_EQ(reviewOrder().front(), QStringLiteral("3"));
    clickReviewHeader(4);  // "Q No"
    // Sorting by "Q No" gives numeric order. A plain text sort would put 10, 11 and 12 right after
    // 1.
    EXPECT_EQ(reviewOrder(),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));

    // A double click leaves the list and shows that question. Next is off because 12 is the last
    // question.
    doubleClickReviewRow(12);
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 12 of 12"));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdReview"))->text(), QStringLiteral("Re&view"));
    EXPECT_TRUE(control(QStringLiteral("cmdFinish"))->isVisible());
    EXPECT_TRUE(enabled(QStringLiteral("cmdBack")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
    EXPECT_TRUE(enabled(QStringLiteral("cmdClear")));

    // Enter on a row goes there as well.
    click(QStringLiteral("cmdReview"));
    // Enter on the current row does the same as a double click.
    reviewList()->setCurrentItem(reviewRowOf(1));
    QTest::keyClick(reviewList(), Qt::Key_Return);
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 1 of 12"));
    EXPECT_FALSE(enabled(QStringLiteral("cmdBack")));
    EXPECT_TRUE(enabled(QStringLiteral("cmdNext")));
}

TEST_F(PracticeExamTest, LeavingTheReviewListRestoresPrevAndNext) {
    go(QStringLiteral("12"));
    click(QStringLiteral("cmdReview"));
    // Pressing Review twice returns to the same question, with the buttons as they were before.
    click(QStringLiteral("cmdReview"));
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 12 of 12"));
    EXPECT_TRUE(enabled(QStringLiteral("cmdBack")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
    EXPECT_TRUE(enabled(QStringLiteral("txtQuestionNO")));
}

struct GoCase {
    const char* name;
    const char* typed;
    // "Shows" means what is left in the box after typing.
    const char* boxShows;  // what the box took of the keys
    int shownAfter;
    bool refused;
};

class GoTest : public PracticeExamTest, public ::testing::WithParamInterface<GoCase> {};

TEST_P(GoTest, MovesOnlyToAQuestionOfTheExam) {
    const GoCase& c = GetParam();
    // Starts on question 2, so a refused or empty number leaves the runner there.
    click(QStringLiteral("cmdNext"));
    auto* box = control<QLineEdit>(QStringLiteral("txtQuestionNO"));
    box->setFocus();
    QTest::keyClicks(box, QLatin1String(c.typed));
    EXPECT_EQ(box->text(), QLatin1String(c.boxShows));
    click(QStringLiteral("cmdGoTo"));

    EXPECT_EQ(shownNumber(), QStringLiteral("Question %1 of 12").arg(c.shownAfter));
    if (c.refused) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0], TestSession::kInvalidQuestionNumber);
        EXPECT_EQ(services.messages.shown()[0].icon, PromptIcon::Information);
        // A refused number is cleared from the box.
        EXPECT_EQ(box->text(), QString());
    } else {
        EXPECT_TRUE(messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, GoTest,
                         ::testing::Values(GoCase{"Zero", "0", "0", 2, true},
                                           GoCase{"OneTooMany", "13", "13", 2, true},
                                           GoCase{"Empty", "", "", 2, false},
                                           GoCase{"FourthDigitDropped", "9999", "999", 2, true},
                                           GoCase{"LettersDropped", "1a2", "12", 12, false},
                                           GoCase{"First", "1", "1", 1, false}),
                         [](const ::testing::TestParamInfo<GoCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PracticeExamTest, GoToTheLastQuestionDisablesNext) {
    go(QStringLiteral("12"));
    EXPECT_TRUE(enabled(QStringLiteral("cmdBack")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
    go(QStringLiteral("11"));
    EXPECT_TRUE(enabled(QStringLiteral("cmdNext")));
    // A successful jump empties the box.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtQuestionNO"))->text(), QString());
}

TEST_F(PracticeExamTest, TheFinishDialogOffersTheThreeWaysOut) {
    FinishDialogView seen;
    // Cancels the finish dialog after recording what it showed into `seen`.
    ModalScript candidate({cancelFinish(&seen)});
    click(QStringLiteral("cmdFinish"));
    ASSERT_EQ(candidate.answered(), 1u);
    EXPECT_EQ(seen.caption.toStdString(), app->strAppTitle);
    EXPECT_EQ(seen.prompt, QStringLiteral("What do u want the simulator to do?"));
    EXPECT_EQ(seen.entries,
              (QStringList{"Finish and See Report", "Finish and Save Report", "Finish"}));
    // The first entry starts out selected.
    EXPECT_EQ(seen.selected, 0);
    EXPECT_TRUE(seen.listShown);
}

TEST_F(PracticeExamTest, CancelKeepsTheExamGoingOnTheSameQuestion) {
    go(QStringLiteral("3"));
    click(kCheck.arg(1));
    ModalScript candidate({cancelFinish()});
    click(QStringLiteral("cmdFinish"));
    ASSERT_EQ(candidate.answered(), 1u);
    // After Cancel the runner keeps -1 as the answer, and the question and its selections stay as
    // they were.
    EXPECT_EQ(runner->MsgboxResp, -1);
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 3 of 12"));
    EXPECT_TRUE(checked(kCheck.arg(1)));
    EXPECT_EQ(told.testClosed, 0);
    EXPECT_TRUE(runner->isVisible());
}

TEST_F(PracticeExamTest, FinishAndSaveReportStoresTheResult) {
    ReportStore store(folder.folder());
    click(kOpt.arg(2));
    finishWith(1);
    // The store now knows the caption given in SetUp.
    EXPECT_TRUE(store.isTestAttempted("Practice Test 1"));
    EXPECT_EQ(told.startPage, 1);
    EXPECT_EQ(told.reportSaved, 1);
    EXPECT_EQ(told.reports, 0);
    EXPECT_EQ(told.testClosed, 1);
    EXPECT_TRUE(messages().empty());
}

// A disk that is full or a folder that is read-only must not throw the exam away: the report
// opens unsaved, so the candidate can save it again once the reason is gone.
TEST_F(PracticeExamTest, AFailedSaveIsReportedAndTheReportOpensUnsaved) {
    // A plain file where the report folder belongs makes the save fail.
    folder.writePlain("Database/Report", "a file where the folder belongs");
    click(kOpt.arg(2));
    finishWith(1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].starts_with("Cannot write the saved reports at\n"));
    EXPECT_EQ(services.messages.shown()[0].icon, PromptIcon::Error);
    // After the failure the report is opened instead of going to the start page, and nothing
    // counts as saved.
    EXPECT_EQ(told.startPage, 0);
    EXPECT_EQ(told.reportSaved, 0);
    EXPECT_EQ(told.reports, 1);
    EXPECT_EQ(told.testClosed, 1);
    EXPECT_TRUE(told.resultDocument.contains(QStringLiteral("Practice Test 1")));
}

TEST_F(PracticeExamTest, FinishJustEndsTheExam) {
    finishWith(2);
    EXPECT_EQ(told.startPage, 1);
    EXPECT_EQ(told.reports, 0);
    EXPECT_EQ(told.testClosed, 1);
    // Plain Finish writes no report store and stops the ticker.
    EXPECT_FALSE(ReportStore(folder.folder()).storeExists());
    EXPECT_FALSE(services.tickers.latest().active);
    EXPECT_FALSE(runner->isVisible());
}

TEST_F(PracticeExamTest, FinishingFromTheReviewListLeavesItFirst) {
    click(QStringLiteral("cmdReview"));
    ModalScript candidate({cancelFinish()});
    // Closing from review mode leaves the list first, then asks. Cancel returns false and keeps
    // the runner open.
    EXPECT_FALSE(runner->requestClose());
    ASSERT_EQ(candidate.answered(), 1u);
    EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdReview"))->text(), QStringLiteral("Re&view"));
    EXPECT_TRUE(enabled(QStringLiteral("cmdNext")));
    EXPECT_TRUE(runner->isVisible());
}

TEST_F(PracticeExamTest, ClosingTheRunnerGoesThroughFinish) {
    ModalScript candidate({cancelFinish(), chooseEntry(0)});
    // The first close is cancelled. The second chooses See Report and is allowed, and the exam
    // closes once.
    EXPECT_FALSE(runner->requestClose());
    EXPECT_EQ(told.testClosed, 0);
    EXPECT_TRUE(runner->requestClose());
    EXPECT_EQ(candidate.answered(), 2u);
    EXPECT_EQ(told.testClosed, 1);
    EXPECT_EQ(told.reports, 1);
    // Once over, the window goes without asking.
    EXPECT_TRUE(runner->requestClose());
    EXPECT_EQ(told.testClosed, 1);
}

TEST_F(PracticeExamTest, ExhibitPictureOpensBesideTheRunner) {
    go(QStringLiteral("2"));
    click(QStringLiteral("cmdImage"));
    auto* viewer = runner->findChild<QDialog*>(QStringLiteral("frmImage2"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // The picture viewer is not modal, so the exam stays usable beside it.
    EXPECT_FALSE(viewer->isModal());
    const QPixmap expected(QString::fromStdString(
        folder.folder().resolve("Images/QuestionImage/ex_hostcfg.gif").string()));
    EXPECT_EQ(viewer->findChild<QLabel*>(QStringLiteral("picParent"))->pixmap().size(),
              expected.size());
}

TEST_F(PracticeExamTest, TextDragDropShowsItsQuestionPictureOrSaysThereIsNone) {
    go(QStringLiteral("6"));
    click(QStringLiteral("cmdImage"));
    auto* viewer = runner->findChild<QDialog*>(QStringLiteral("frmImage2"));
    ASSERT_NE(viewer, nullptr);
    const QPixmap expected(QString::fromStdString(
        folder.folder().resolve("Images/QuestionImage/tdd3106.gif").string()));
    EXPECT_EQ(viewer->findChild<QLabel*>(QStringLiteral("picParent"))->pixmap().size(),
              expected.size());
    viewer->close();
    // Closing the viewer and handling pending deletions means the null check below cannot find the
    // viewer left from the first click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without its picture file, the button shows a message instead of a viewer.
    std::filesystem::remove(folder.folder().resolve("Images/QuestionImage/tdd3106.gif"));
    click(QStringLiteral("cmdImage"));
    EXPECT_EQ(messages(), std::vector<std::string>{"No Image for this Question"});
    EXPECT_EQ(runner->findChild<QDialog*>(QStringLiteral("frmImage2")), nullptr);
}

}  // namespace
}  // namespace quarnell::test
