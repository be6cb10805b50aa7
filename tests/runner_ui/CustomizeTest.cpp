/*
 * Tests of the custom exam builder, run on the sample folder. `open()` shows the builder and waits
 * until it is the active window, because focus changes drive the status-bar hints and the time
 * check. Each box is found by its "tag" property, "objective;level:count". The tests type real
 * keystrokes, then read the total box, the status panels and any message boxes from the scripted
 * platform. The last tests read the XML the builder makes and its question pool.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "runner_ui/RunnerTesting.h"
#include "testing/CustomExamForm.h"
#include "testing/ui/frmCustomize.h"

namespace quarnell::test {
namespace {

namespace form = custom_exam_form;

// The builder on the bundled sample: 36 practice items of six objectives. Network Fundamentals
// has 3 Beginner, 6 Intermediate and no Expert items; IP Connectivity 2 Expert (3212, 3308).
class CustomizeTest : public RunnerTest {
  protected:
    // The folder must be in place before `open()` builds the builder on it.
    CustomizeTest() { useSampleFolder(); }

    void open() {
        builder = std::make_unique<frmCustomize>(*app, services.platform);
        builder->show();
        // Focus moves, and with it the hints and the time check, only in the active window.
        builder->activateWindow();
        // Fails the test here if the window never becomes active, since every later hint and check
        // depends on that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(builder.get()));
    }
    // The box of one objective and level, found by its tag.
    QLineEdit* box(const std::string& objective, const std::string& level) const {
        // The prefix keeps the ";" and the ":", so only a box with exactly this objective and this
        // level matches. For example, "Network Fundamentals;" never matches a "Network Access;"
        // tag.
        const QString prefix = QString::fromStdString(objective + ";" + level + ":");
        for (QLineEdit* each : builder->txtQuestionNumber()) {
            if (each->property("tag").toString().startsWith(prefix)) return each;
        }
        // Records a non-fatal failure and gives null when no tag matches.
        ADD_FAILURE() << "no box for " << objective << " / " << level;
        return nullptr;
    }
    QLineEdit* named(const char* name) const {
        return builder->findChild<QLineEdit*>(QLatin1String(name));
    }
    void type(QLineEdit* target, const QString& typed) const {
        target->setFocus();
        // Each character goes in as its own key event, so the box's input filtering applies as it
        // does for a candidate.
        QTest::keyClicks(target, typed);
    }
    void press(const char* button) const {
        QTest::mouseClick(builder->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    std::unique_ptr<frmCustomize> builder;
};

TEST_F(CustomizeTest, GridShowsObjectivesByLevelWithTheAvailableCounts) {
    open();
    EXPECT_EQ(builder->windowTitle().toStdString(), app->system.customizationCaption());
    QStringList rows;
    for (int i = 0; i < 6; ++i) {
        rows << builder->findChild<QLabel*>(QStringLiteral("lblName(%1)").arg(i))->text();
    }
    EXPECT_EQ(rows, QStringList({"1. Network Fundamentals", "2. Network Access",
                                 "3. IP Connectivity", "4. Security Fundamentals", "5. IP Services",
                                 "6. Automation and Programmability"}));
    QStringList columns;
    for (int j = 0; j < 3; ++j) {
        columns << builder->findChild<QLabel*>(QStringLiteral("lblLevel(%1)").arg(j))->text();
    }
    EXPECT_EQ(columns, QStringList({"Expert", "Intermediate", "Beginner"}));
    // Six objectives by three levels gives 18 boxes.
    ASSERT_EQ(builder->txtQuestionNumber().size(), 18u);
    // Level by level, objective by objective.
    EXPECT_EQ(builder->txtQuestionNumber()[0]->objectName(), "txtQuestionNumber(1)");
    // The vector goes level by level and, inside each level, objective by objective: 7 = 1×6 + 1
    // is the second level (Intermediate) and the second objective (Network Access). The number
    // after the colon is 5, the count of items available in that cell.
    EXPECT_EQ(builder->txtQuestionNumber()[7]->property("tag").toString(),
              "Network Access;Intermediate:5");
    EXPECT_EQ(box("Network Fundamentals", "Expert")->property("tag").toString(),
              "Network Fundamentals;Expert:0");
    EXPECT_EQ(named("txtTotalQuestion")->text(), "0");
    EXPECT_EQ(named("txttime")->text().toStdString(), app->system.testTime());
}

TEST_F(CustomizeTest, BoxesTakeDigitsOnlyAndHintWhatTheyHoldInTheStatusBar) {
    open();
    QLineEdit* fundamentals = box("Network Fundamentals", "Intermediate");
    // Only the digit survives "a-2 x".
    type(fundamentals, "a-2 x");
    EXPECT_EQ(fundamentals->text(), "2");
    EXPECT_EQ(builder->panelText(1), "Objective = Network Fundamentals");
    EXPECT_EQ(builder->panelText(2), "Level = Intermediate");
    // Network Fundamentals has 6 Intermediate items.
    EXPECT_EQ(builder->panelText(3), "Maximum Questions = 6");
    type(box("IP Connectivity", "Expert"), "1");
    // 2 + 1 = 3.
    EXPECT_EQ(named("txtTotalQuestion")->text(), "3");
    EXPECT_EQ(builder->panelText(1), "Objective = IP Connectivity");

    // The box starts with the default test time, so it is emptied before typing.
    named("txttime")->clear();
    type(named("txttime"), "4b5");
    // The time box has its own hint in the first panel and clears the objective and level panels.
    EXPECT_EQ(builder->panelText(1).toStdString(), form::kTimeHint);
    EXPECT_TRUE(builder->panelText(2).isEmpty());
    EXPECT_EQ(named("txttime")->text(), "45");
    EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(CustomizeTest, MoreThanAvailableIsRefusedAndTheTotalLeavesItOut) {
    open();
    type(box("Network Fundamentals", "Beginner"), "2");
    QLineEdit* expert = box("IP Connectivity", "Expert");
    // IP Connectivity has only 2 Expert items, so 5 is refused: the box is emptied and the total
    // stays at the 2 typed earlier.
    type(expert, "5");
    ASSERT_EQ(services.messages.texts(),
              std::vector<std::string>{
                  "Objective \"IP Connectivity\" has a maximum of 2 \"Expert\" level "
                  "questions.\n\nPlease see the status bar for more information."});
    EXPECT_EQ(services.messages.shown().front().icon, PromptIcon::Information);
    EXPECT_TRUE(expert->text().isEmpty());
    EXPECT_EQ(named("txtTotalQuestion")->text(), "2");

    // Clear empties every box, sets the total back to 0 and clears the hints.
    press("cmdClear");
    EXPECT_TRUE(box("Network Fundamentals", "Beginner")->text().isEmpty());
    EXPECT_EQ(named("txtTotalQuestion")->text(), "0");
    EXPECT_TRUE(builder->panelText(1).isEmpty());
    EXPECT_TRUE(builder->panelText(3).isEmpty());
}

TEST_F(CustomizeTest, TimeThatIsNoWholeNumberIsRefusedWhenTheCandidateMovesOn) {
    open();
    QLineEdit* time = named("txttime");
    time->setFocus();
    time->clear();
    // The check runs when focus leaves the box, so an empty time is refused on Tab.
    QTest::keyClick(time, Qt::Key_Tab);
    ASSERT_EQ(services.messages.texts(), std::vector<std::string>{"Invalid Time"});
    EXPECT_EQ(services.messages.shown().front().icon, PromptIcon::Error);
    // 99999 is also refused, with a second message, and the box is emptied.
    type(time, "99999");
    QTest::keyClick(time, Qt::Key_Tab);
    EXPECT_EQ(services.messages.texts().size(), 2u);
    EXPECT_TRUE(time->text().isEmpty());
}

TEST_F(CustomizeTest, OkWantsQuestionsAndTimeBeforeItBuildsTheExam) {
    open();
    press("cmdOk");
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_EQ(services.messages.shown()[0].text, form::kNoQuestions);
    EXPECT_EQ(services.messages.shown()[0].title, "Title");
    // Ok keeps the dialog open while something is missing.
    EXPECT_EQ(builder->result(), QDialog::Rejected);

    type(box("IP Services", "Beginner"), "1");
    named("txttime")->clear();
    press("cmdOk");
    ASSERT_EQ(services.messages.shown().size(), 2u);
    EXPECT_EQ(services.messages.shown()[1].text, form::kNoTime);
    // A missing time is reported and the box is set to "0".
    EXPECT_EQ(named("txttime")->text(), "0");
    EXPECT_EQ(builder->result(), QDialog::Rejected);

    type(named("txttime"), "12");
    press("cmdOk");
    EXPECT_EQ(builder->result(), QDialog::Accepted);
    // The minutes are read from the time box once Ok accepts.
    EXPECT_EQ(builder->minutes(), 12);
}

TEST_F(CustomizeTest, BuildsTheExamFromTheFirstItemsOfEachBoxLevelByLevel) {
    open();
    type(box("Network Fundamentals", "Beginner"), "2");
    type(box("IP Connectivity", "Expert"), "2");
    type(box("Network Access", "Intermediate"), "1");
    pugi::xml_document exam;
    // Builds the exam into `exam` and returns the node that holds the items.
    const pugi::xml_node container = builder->createCustomXML(exam);
    EXPECT_STREQ(exam.child("assessment").attribute("title").value(), "Cutomized Test");
    std::vector<std::string> idents;
    for (const pugi::xml_node item : container.children("item")) {
        idents.emplace_back(item.attribute("ident").value());
    }
    // Expert first, then Intermediate, then Beginner, the order of the grid's columns. IP
    // Connectivity's 2 Expert items, then the first Network Access Intermediate item, then the
    // first 2 Network Fundamentals Beginner items.
    EXPECT_EQ(idents, (std::vector<std::string>{"3212", "3308", "3103", "3101", "3106"}));
    EXPECT_TRUE(container.child("objectives"));
    EXPECT_TRUE(container.child("outcomes_processing"));
    // Exactly two feedback blocks come with the items.
    EXPECT_EQ(std::distance(container.children("assessfeedback").begin(),
                            container.children("assessfeedback").end()),
              2);
}

TEST_F(CustomizeTest, PoolMarksTheItemsASavedReportAnswered) {
    // The saved report names item 3103 as answered, so 3103 is the only item the pool should mark
    // as attempted.
    folder.writeStretched("Database/Report/MainReport.qdt",
                          R"(<FinalTestResponse><TestResponse Type="Practice Test 1">)"
                          R"(<Your_Answer QID="3103" ></Your_Answer></TestResponse>)"
                          R"(</FinalTestResponse>)");
    open();
    std::vector<std::string> attempted;
    // The pool's first child holds the items. Each item has an "attempted" child whose "value" is
    // the text "true" or something else.
    for (const pugi::xml_node item : builder->pool().pool().first_child().children("item")) {
        if (std::string_view(item.child("attempted").attribute("value").value()) == "true") {
            attempted.emplace_back(item.attribute("ident").value());
        }
    }
    EXPECT_EQ(attempted, std::vector<std::string>{"3103"});
}

}  // namespace
}  // namespace quarnell::test
