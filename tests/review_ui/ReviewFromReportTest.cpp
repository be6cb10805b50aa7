/*
 * Drives the answer review the way a candidate reaches it: a main window with its menu is shown, a
 * result is taken through the fixture's exam, and it is either stored and opened from the menu or
 * handed straight to a report window. Rows of the report's lists are opened with Enter or the
 * report's button, and the review then takes the report's place until it is closed. The report and
 * review windows come and go, so each lookup searches the main window's children again, after
 * `settle()` has destroyed whatever was deleted later.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/ui/MDImain.h"
#include "content/ReportStore.h"
#include "reports/ui/frmReport.h"
#include "review_ui/ReviewFixture.h"

namespace quarnell {
namespace {

using test::answerWith;

// The review as the candidate reaches it: the main window hosting the report window, which
// hands its place to the review and takes it back.
class ReviewFromReportTest : public test::ReviewTest {
  protected:
    // The menu is built before the window is shown, so its actions exist as children when a test
    // looks them up.
    ReviewFromReportTest() {
        main.createMenu();
        main.resize(1100, 800);
        main.show();
    }
    // This runs before the members are destroyed, so windows scheduled for later deletion go while
    // the main window and the app state still exist.
    ~ReviewFromReportTest() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The first matching child or null. After a window closes and `settle()` runs, this gives
    // null.
    frmReport* report() const { return main.findChild<frmReport*>(); }
    frmResponse* review() const { return main.findChild<frmResponse*>(); }
    template <class Widget = QWidget>
    Widget* reportControl(const char* name) const {
        return report()->findChild<Widget*>(QLatin1String(name));
    }
    // Selects the row, gives the list focus and presses Return, which is the keyboard path a
    // candidate takes to open a row.
    static void openRow(QTreeWidget& list, int row) {
        list.setCurrentItem(list.topLevelItem(row));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Return);
    }
    // Gone once the main window has dealt with what was deleted later.
    static void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Base-class members are built before this one, so `app` and `services` are ready when the
    // main window takes them.
    MDImain main{*app, services.platform};
};

TEST_F(ReviewFromReportTest, StoredResultOpensInTheReviewAndOkReturnsToItsList) {
    const std::string result =
        takeExam("Trial Test", "Trial Test", answerWith("C", {"A"}, "show ip route"));
    ASSERT_EQ(ReportStore(app->folder).saveTestResult(result).outcome, SaveOutcome::Saved);
    main.createMenu();
    main.findChild<QAction*>(QStringLiteral("mnuOverall"))->trigger();
    ASSERT_NE(report(), nullptr);
    openRow(*reportControl<QTreeWidget>("lvwOverall"), 0);
    // One row per question of the exam.
    ASSERT_EQ(reportControl<QTreeWidget>("lvwEach")->topLevelItemCount(), 8);

    // Rows count from zero, so row 2 is the third question, which the label then shows as
    // "Question 3 of 8".
    openRow(*reportControl<QTreeWidget>("lvwEach"), 2);
    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(review()->isVisible());
    EXPECT_FALSE(report()->isVisible());
    EXPECT_EQ(review()->findChild<QLabel*>(QStringLiteral("Label6"))->text(), "Question 3 of 8");
    EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral(" [Explanation]]")));
    review()->cmdNext()->click();
    EXPECT_EQ(review()->findChild<QLabel*>(QStringLiteral("Label6"))->text(), "Question 4 of 8");

    // Explanation again on another row: one review window, on that question.
    QTest::mouseClick(review()->findChild<QPushButton*>(QStringLiteral("cmdFinish")),
                      Qt::LeftButton);
    // Without this the closed review would still be found as a child.
    settle();
    EXPECT_EQ(review(), nullptr);
    EXPECT_TRUE(report()->isVisible());
    // Focus returns to the list the review was opened from.
    EXPECT_EQ(report()->focusWidget(), reportControl<QTreeWidget>("lvwEach"));
    reportControl<QTreeWidget>("lvwEach")->setCurrentItem(
        reportControl<QTreeWidget>("lvwEach")->topLevelItem(7));
    // With row 7 selected, the button opens the eighth question, and the count below shows that
    // the same path does not leave a second review behind.
    reportControl<QPushButton>("Command1")->click();
    settle();
    EXPECT_EQ(main.findChildren<frmResponse*>().size(), 1);
    EXPECT_EQ(review()->findChild<QLabel*>(QStringLiteral("Label6"))->text(), "Question 8 of 8");
    EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(ReviewFromReportTest, ClosingTheProgramFromTheReviewStillOffersToSaveTheReport) {
    const std::string result =
        takeExam("Trial Test", "Trial Test", answerWith("B", {"A", "B"}, "sh ip ro"));
    // This result is never saved, so closing later has an unsaved report to ask about.
    frmReport* shown = main.loadReportWindow();
    shown->CurrentReport(result, false);
    main.showChild(shown);
    openRow(*reportControl<QTreeWidget>("lvwEach"), 0);
    ASSERT_NE(review(), nullptr);

    // Every prompt is answered No: the report is not saved, and the program stays.
    std::vector<QString> prompts;
    // With a zero interval the timer fires inside the event loop of each modal prompt that closing
    // the program opens. It records the text of every label in the dialog and rejects it, which
    // counts as No.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&prompts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Some ticks find no prompt up yet, or one already going away.
        if (!dialog || !dialog->isVisible()) return;
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        prompts.push_back(texts.join(QLatin1Char('|')));
        dialog->reject();
    });
    answer.start();
    main.close();
    answer.stop();
    settle();

    ASSERT_EQ(prompts.size(), 2u);  // the report's save question, then the exit question
    EXPECT_TRUE(prompts[0].contains(QString::fromStdString(app->system.message("rc2"))));
    EXPECT_TRUE(prompts[1].contains(QString::fromStdString(app->system.message("qc4"))));
    // The review is gone even though the program stayed open.
    EXPECT_EQ(review(), nullptr);
}

}  // namespace
}  // namespace quarnell
