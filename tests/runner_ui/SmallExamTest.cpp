/*
 * Exercises the exam runner on small exams written in the test as item XML and scored from the
 * items' own answers, and the choice panel on its own. choiceItem builds one item with lettered
 * options and its correct letters; singleItem and pictureItem derive from it, and startExam wraps
 * the items in an assessment and starts the runner. The tests cover navigation, tab expansion, the
 * full-question and picture viewers, the clock and its time-over path, the runner's lifetime when
 * time runs out inside nested dialogs, and the panel's colours in review and in the dark look.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "questions/clsMultipleChoice.h"
#include "runner_ui/RunnerTesting.h"
#include "support/Contrast.h"
#include "support/RecordingScreenshots.h"
#include "testing/FinishChoices.h"
#include "testing/QuestionFactory.h"
#include "testing/ui/ChoicePanel.h"
#include "util/ui/Theme.h"

namespace quarnell::test {
namespace {

// Items written for the tests; the correct answers are in the items.
std::string choiceItem(const std::string& ident, const std::string& type, const std::string& stem,
                       const std::vector<std::string>& options,
                       const std::vector<std::string>& correct) {
    // The topic is Topic plus the ident, e.g. Topic 7, and the level is always Beginner.
    std::string item = "<item ident=\"" + ident + "\" type=\"" + type + "\" topic=\"Topic " +
                       ident +
                       "\" level=\"Beginner\"><presentation>"
                       "<material><mattext>" +
                       stem +
                       "</mattext></material>"
                       "<response_lid ident=\"R\"><render_choice>";
    // Options are lettered in order, A, B, C and so on; singleItem's correct B is its second
    // option.
    char letter = 'A';
    for (const std::string& option : options) {
        item += std::string("<response_label ident=\"") + letter++ + "\"><material><mattext>" +
                option + "</mattext></material></response_label>";
    }
    item +=
        "</render_choice></response_lid></presentation><resprocessing><respcondition>"
        "<conditionvar>";
    // Every correct letter goes into one condition, which adds a single mark.
    for (const std::string& answer : correct) {
        item += "<varequal respident=\"R\">" + answer + "</varequal>";
    }
    return item +
           "</conditionvar><setvar action=\"Add\">1</setvar></respcondition>"
           "</resprocessing></item>";
}

std::string singleItem(const std::string& ident, const std::string& stem) {
    // The tab in the first option is what TabsShowAsFiveSpaces checks.
    return choiceItem(ident, "Single Choice", stem, {"First\toption", "Second", "Third"}, {"B"});
}

// A single-choice item with an exhibit picture.
std::string pictureItem(const std::string& ident, const std::string& picture) {
    std::string item = singleItem(ident, "See the picture");
    const std::string presentation = "<presentation>";
    // The exhibit goes right after the opening presentation tag, ahead of the stem; singleItem
    // always contains that tag, so find succeeds.
    item.insert(item.find(presentation) + presentation.size(),
                "<render_exhibit><material><matimage uri=\"" + picture +
                    "\"/></material></render_exhibit>");
    return item;
}

class SmallExamTest : public RunnerTest {
  protected:
    void SetUp() override {
        useEmptyFolder();
        // Scoring comes from the items, which have to be set before start reads answers.
        answers = AnswerSource::Items;
        app->strAppTitle = "Quarnell Exam Simulator";
        app->strTestCaption = "Trial Test";
    }

    // Starts an exam of these items.
    void startExam(const std::vector<std::string>& items, int16_t minutes = 15,
                   Platform* desktop = nullptr) {
        std::string xml = "<assessment ident=\"T\" title=\"Trial Test\">";
        for (const std::string& item : items) xml += item;
        xml += "</assessment>";
        // A malformed item stops the test before any runner is built.
        ASSERT_TRUE(exam.load_string(xml.c_str()));
        start(exam.child("assessment"), "Trial Test", minutes, desktop);
    }

    QString clock() const { return control<QLabel>(QStringLiteral("lblRemainingTime"))->text(); }
    bool clockRed() const {
        // Reads the red property instead of a painted colour, so the blink can be checked tick by
        // tick.
        return control(QStringLiteral("lblRemainingTime"))->property("red").toBool();
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) services.tickers.fireLatest();
    }

    pugi::xml_document exam;
};

// Message boxes that stay open in a loop of their own until answered, as the desktop's do.
class LoopingMessageBoxes : public MessageBoxes {
  public:
    // Each box runs a real nested loop until a script accepts or rejects it; ask answers Yes only
    // on accept.
    void inform(std::string_view, std::string_view, PromptIcon) override { QDialog().exec(); }
    int ask(std::string_view, std::string_view, PromptIcon, PromptDefault) override {
        return QDialog().exec() == QDialog::Accepted ? kReplyYes : kReplyNo;
    }
};

QColor labelBackColour(QWidget& label) {
    // Samples the grabbed label 8 pixels in from the left at mid-height, which should land on its
    // background and not on its text.
    return label.grab().toImage().pixelColor(8, label.height() / 2);
}

TEST_F(SmallExamTest, AOneQuestionExamHasNeitherPrevNorNext) {
    startExam({singleItem("1", "Only question")});
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 1 of 1"));
    EXPECT_FALSE(enabled(QStringLiteral("cmdBack")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
    // Going to the only question leaves everything as it was and raises no message.
    go(QStringLiteral("1"));
    EXPECT_EQ(shownNumber(), QStringLiteral("Question 1 of 1"));
    EXPECT_FALSE(enabled(QStringLiteral("cmdBack")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdNext")));
    EXPECT_TRUE(messages().empty());
}

TEST_F(SmallExamTest, TabsShowAsFiveSpaces) {
    // A tab becomes five spaces in both the stem and the option labels.
    startExam({singleItem("1", "Which\tone?")});
    EXPECT_EQ(control<QTextBrowser>(QStringLiteral("web"))->toPlainText(),
              QStringLiteral("Which     one?"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label1(0)"))->text(),
              QStringLiteral("First     option"));
}

TEST_F(SmallExamTest, ALongQuestionOpensInFullInTheExhibitViewer) {
    std::string stem = "Read\tthis:";
    // Eighty lines make the stem long enough for the runner to offer the exhibit button, which
    // stays disabled on the short question 1.
    for (int line = 1; line <= 80; ++line) stem += "\nLine " + std::to_string(line);
    startExam({singleItem("1", "Short"), singleItem("2", stem)});
    EXPECT_FALSE(enabled(QStringLiteral("cmdExhibit")));
    click(QStringLiteral("cmdNext"));
    ASSERT_TRUE(enabled(QStringLiteral("cmdExhibit")));

    QString page;
    QString caption;
    ModalScript candidate({closeViewer(&page, &caption)});
    click(QStringLiteral("cmdExhibit"));
    ASSERT_EQ(candidate.answered(), 1u);
    EXPECT_EQ(caption, QStringLiteral("Question"));
    EXPECT_TRUE(page.startsWith(QStringLiteral("Read     this:\nLine 1\n"))) << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral("Line 80")));
}

// The picture opened beside the runner shows the picture of the question in front, whichever way
// the candidate moves, and goes when that question has none.
TEST_F(SmallExamTest, AnOpenPictureFollowsTheQuestionAndGoesWhereThereIsNone) {
    // The two pictures differ in size, so the shown pixmap's size tells which picture is up.
    const std::filesystem::path pictures = folder.path("Images/QuestionImage");
    std::filesystem::create_directories(pictures);
    for (const auto& [name, size] :
         {std::pair{"one.png", QSize(120, 80)}, std::pair{"two.png", QSize(260, 50)}}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(QString::fromStdString((pictures / name).string())));
    }
    startExam({pictureItem("1", "one.png"), pictureItem("2", "two.png"), singleItem("3", "Plain")});
    click(QStringLiteral("cmdImage"));
    // QPointer becomes null if the viewer is deleted, so the later checks can tell a deleted
    // viewer from a hidden one.
    const QPointer<QDialog> viewer = runner->findChild<QDialog*>(QStringLiteral("frmImage2"));
    ASSERT_TRUE(viewer);
    const auto shownSize = [&viewer] {
        return viewer->findChild<QLabel*>(QStringLiteral("picParent"))->pixmap().size();
    };
    EXPECT_EQ(shownSize(), QSize(120, 80));

    const struct {
        const char* move;
        std::function<void()> make;
        QSize shown;  // empty: the viewer has gone
    } moves[] = {
        {"Next", [this] { click(QStringLiteral("cmdNext")); }, QSize(260, 50)},
        {"Prev", [this] { click(QStringLiteral("cmdBack")); }, QSize(120, 80)},
        {"Go", [this] { go(QStringLiteral("3")); }, QSize()},
    };
    for (const auto& move : moves) {
        move.make();
        // Flushes deferred deletions so that a viewer closed with deleteLater is really gone
        // before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (move.shown.isEmpty()) {
            // A viewer that is deleted and one that is merely hidden both count as gone.
            EXPECT_FALSE(viewer && viewer->isVisible()) << move.move;
        } else {
            ASSERT_TRUE(viewer && viewer->isVisible()) << move.move;
            EXPECT_EQ(shownSize(), move.shown) << move.move;
        }
    }
}

TEST_F(SmallExamTest, TheRunnerPaintsNoCorrectAnswers) {
    startExam({singleItem("1", "Which one?")});
    // Option B is correct, yet its label keeps the plain grey of every option while the exam runs.
    EXPECT_EQ(labelBackColour(*control(QStringLiteral("Label1(1)"))), QColor(224, 224, 224));
}

// The clock warns in the last five minutes of the whole time: a 65-minute exam starts white.
TEST_F(SmallExamTest, TheClockCountsDownAndBlinksInTheLastFiveMinutes) {
    // Sixty-five minutes show as 01:04:59 at the start. After 1 tick and 3598 more (3599 seconds),
    // 3899 minus 3599 leaves 300, which is 00:05:00 and not yet red. The next tick turns it red
    // and the one after clears it again, so it blinks.
    startExam({singleItem("1", "Q")}, 65);
    EXPECT_EQ(clock(), QStringLiteral("Time Remaining - 01:04:59      "));
    EXPECT_FALSE(clockRed());
    EXPECT_EQ(services.tickers.latest().interval, 1000);
    EXPECT_TRUE(services.tickers.latest().active);
    tick();
    EXPECT_EQ(clock(), QStringLiteral("Time Remaining - 01:04:58      "));
    EXPECT_FALSE(clockRed());
    tick(60 * 60 - 2);
    EXPECT_EQ(clock(), QStringLiteral("Time Remaining - 00:05:00      "));
    EXPECT_FALSE(clockRed());
    tick();
    EXPECT_TRUE(clockRed());
    tick();
    EXPECT_FALSE(clockRed());
}

TEST_F(SmallExamTest, AfterTimeOverTheFinishDialogCannotBeCancelled) {
    startExam({singleItem("1", "Q")}, 1);
    EXPECT_EQ(clock(), QStringLiteral("Time Remaining - 00:00:59      "));
    // Fifty-nine ticks reach 00:00:00 with no message yet; only the next tick is time-over.
    tick(59);
    EXPECT_EQ(clock(), QStringLiteral("Time Remaining - 00:00:00      "));
    EXPECT_TRUE(messages().empty());

    // The cancel cannot end the exam: another dialog follows, and entry 2 asks for the start page.
    // Each of the three messages is the time-over text.
    ModalScript candidate({cancelFinish(), chooseEntry(2)});
    tick();
    EXPECT_EQ(candidate.answered(), 2u);
    const std::string timeOver(finish_choices::kTimeOverMessage);
    EXPECT_EQ(messages(), (std::vector<std::string>{timeOver, timeOver, timeOver}));
    EXPECT_FALSE(services.tickers.latest().active);
    EXPECT_EQ(told.startPage, 1);
    EXPECT_EQ(told.testClosed, 1);
}

TEST_F(SmallExamTest, TimeRunningOutWithTheDialogOpenEndsWithTheReport) {
    startExam({singleItem("1", "Q")}, 1);
    // The minute runs out while the finish dialog is still open, and the runner ends with the
    // report, without a start-page request and with no modal left behind.
    ModalScript candidate({[this](QDialog&) { tick(60); }});
    click(QStringLiteral("cmdFinish"));
    EXPECT_EQ(candidate.answered(), 1u);
    EXPECT_EQ(told.reports, 1);
    EXPECT_EQ(told.testClosed, 1);
    EXPECT_EQ(told.startPage, 0);
    EXPECT_EQ(told.reportTitle, QStringLiteral("Trial Exam Report"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SmallExamTest, TimeRunningOutClosesTheFullQuestionViewer) {
    std::string stem = "Long";
    for (int line = 1; line <= 80; ++line) stem += "\nLine " + std::to_string(line);
    startExam({singleItem("1", stem)}, 1);
    // Ownership moves from the fixture to the runner itself, which deletes itself on testClosed;
    // the QPointer shows whether that happened.
    QPointer<frmQuestion> host(runner.release());
    QObject::connect(host.data(), &frmQuestion::testClosed, host.data(), &QObject::deleteLater);

    // The minute runs out inside the full-question viewer; the finish dialog that follows chooses
    // entry 0.
    ModalScript candidate({[this](QDialog&) { tick(60); }, chooseEntry(0)});
    QTest::mouseClick(host->findChild<QPushButton*>(QStringLiteral("cmdExhibit")), Qt::LeftButton);
    EXPECT_EQ(candidate.answered(), 2u);
    EXPECT_EQ(told.reports, 1);
    // Flushing deferred deletions lets the runner's deleteLater take effect before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.isNull());
}

TEST_F(SmallExamTest, TheRunnerOutlivesItsOwnOpenMessageWhenTimeRunsOutThere) {
    LoopingMessageBoxes boxes;
    // Only the message boxes are swapped for looping ones; the rest stays scripted, including the
    // tickers the test fires.
    Platform desktop{boxes, services.settings, services.shell, services.help,
                     services.tickers.factory()};
    startExam({singleItem("1", "Q")}, 1, &desktop);
    QPointer<frmQuestion> host(runner.release());
    QObject::connect(host.data(), &frmQuestion::testClosed, host.data(), &QObject::deleteLater);

    bool goneWhileItsMessageWasOpen = true;
    const auto accept = [](QDialog& box) { box.accept(); };
    // Question number 0 raises a message. Time runs out inside it, and accepting is deferred one
    // turn, so the check runs while the message's loop is still live. The next two dialogs are
    // accepted and the fourth chooses entry 0.
    ModalScript candidate({[&](QDialog& invalidNumber) {
                               tick(60);
                               // The message stays up a while longer, its loop running.
                               QTimer::singleShot(0, &invalidNumber, [&] {
                                   goneWhileItsMessageWasOpen = host.isNull();
                                   invalidNumber.accept();
                               });
                           },
                           accept, accept, chooseEntry(0)});
    auto* box = host->findChild<QLineEdit*>(QStringLiteral("txtQuestionNO"));
    QTest::keyClicks(box, QStringLiteral("0"));
    QTest::keyClick(box, Qt::Key_Return);

    EXPECT_EQ(candidate.answered(), 4u);
    EXPECT_EQ(told.reports, 1);
    // The runner must not be deleted while a loop of its own message is still running.
    EXPECT_FALSE(goneWhileItsMessageWasOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.isNull());
}

TEST_F(SmallExamTest, NoTimeAtAllAsksAtOnce) {
    // With zero minutes the runner asks during start, so the script has to be running before
    // startExam.
    ModalScript candidate({chooseEntry(0)});
    startExam({singleItem("1", "Q")}, 0);
    EXPECT_EQ(candidate.answered(), 1u);
    EXPECT_EQ(told.reports, 1);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(SmallExamTest, TheQuestionNumberBoxTakesThreeDigitsAtMost) {
    startExam({singleItem("1", "Q")});
    auto* box = control<QLineEdit>(QStringLiteral("txtQuestionNO"));
    box->setFocus();
    // Non-digits are dropped and a fourth digit is refused, so 1x2 .34 leaves 123.
    QTest::keyClicks(box, QStringLiteral("1x2 .34"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12"));
}

// Removes the character just before the first dot: x.y.gif loses its x. A name with no dot, or
// with nothing before its dot, is kept as it is.
TEST(QuestionImageNameTest, DropsTheLastCharacterOfTheStem) {
    const std::pair<const char*, const char*> cases[] = {{"drag1.jpg", "drag.jpg"},
                                                         {"tdd3106a.gif", "tdd3106.gif"},
                                                         {"x.y.gif", ".y.gif"},
                                                         {"nodot", "nodot"},
                                                         {".gif", ".gif"}};
    for (const auto& [picture, expected] : cases) {
        EXPECT_EQ(frmQuestion::questionImageName(picture), expected) << picture;
    }
}

// The answer review paints the correct options; the panel shows the colours the question gives.
class ChoicePanelTest : public SmallExamTest {
  protected:
    std::unique_ptr<clsQuestion> question(const std::string& xml) {
        pugi::xml_document item;
        EXPECT_TRUE(item.load_string(xml.c_str()));
        return createQuestion(*app, item.child("item"), QuestionMode{AnswerSource::Items, true});
    }
    // "Pick two" of four options, A and C correct, reviewed on the panel.
    void showPickTwo(ChoicePanel& panel) {
        // shown is a member, so the question outlives the panel, which is a local of each test.
        shown = question(choiceItem("7", "Multiple Choice", "Pick two",
                                    {"One", "Two", "Three", "Four"}, {"A", "C"}));
        shown->show();
        panel.resize(420, 360);
        // The cast holds because the item's type is Multiple Choice.
        panel.showMultipleChoice(static_cast<clsMultipleChoice&>(*shown));
        panel.show();
    }

    std::unique_ptr<clsQuestion> shown;
};

TEST_F(ChoicePanelTest, ReviewModePaintsTheCorrectOptions) {
    ChoicePanel panel;
    showPickTwo(panel);
    // Options A and C, at indices 0 and 2, are the correct ones.
    const QColor correct(205, 205, 153);
    const QColor plain(224, 224, 224);
    EXPECT_EQ(labelBackColour(*panel.findChild<QWidget*>(QStringLiteral("Label1(0)"))), correct);
    EXPECT_EQ(labelBackColour(*panel.findChild<QWidget*>(QStringLiteral("Label1(1)"))), plain);
    EXPECT_EQ(labelBackColour(*panel.findChild<QWidget*>(QStringLiteral("Label1(2)"))), correct);
    EXPECT_EQ(labelBackColour(*panel.findChild<QWidget*>(QStringLiteral("Label1(3)"))), plain);
}

// In the dark look the options are drawn dark with light text the candidate can read; the
// review's correct options keep a colour of their own.
TEST_F(ChoicePanelTest, DarkLookDrawsTheOptionsDarkAndKeepsTheReviewColour) {
    struct LookBack {
        // Restores the test look at scope end, even when an assertion returns early; the panel,
        // declared later, is destroyed first.
        ~LookBack() { Theme::apply(qtApplication(), testLook()); }
    } lookBack;
    Theme::apply(qtApplication(), {.appearance = Appearance::Dark});
    ChoicePanel panel;
    showPickTwo(panel);
    auto* correct = panel.findChild<QLabel*>(QStringLiteral("Label1(0)"));
    auto* plain = panel.findChild<QLabel*>(QStringLiteral("Label1(1)"));
    for (QLabel* label : {correct, plain}) {
        const QColor face = labelBackColour(*label);
        // Lightness below 110 on a 0 to 255 scale, and text contrast of at least 4.5 against the
        // face.
        EXPECT_LT(face.lightness(), 110) << label->objectName().toStdString();
        EXPECT_GE(contrastRatio(face, label->palette().color(QPalette::WindowText)), 4.5)
            << label->objectName().toStdString();
    }
    EXPECT_NE(labelBackColour(*correct), labelBackColour(*plain));
    // Still the yellow of the correct answers, only darker.
    EXPECT_NEAR(labelBackColour(*correct).hslHue(), QColor(205, 205, 153).hslHue(), 6);
}

TEST_F(ChoicePanelTest, LeavingRemovesTheOptionControls) {
    ChoicePanel panel;
    auto single = question(singleItem("1", "Q"));
    single->show();
    panel.showSingleChoice(static_cast<clsSingleChoice&>(*single));
    // Three options, the interactive button and the correct-answer button.
    EXPECT_EQ(panel.findChildren<QAbstractButton*>().size(), 5);
    // clear removes the option controls themselves, not just their content, so neither name can be
    // found afterwards.
    panel.clear();
    EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("opt(0)")), nullptr);
    EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("Label1(0)")), nullptr);
}

}  // namespace
}  // namespace quarnell::test
