/*
 * Tests the text drag-and-drop window frmTextDragDrop on items built in the test: statements with
 * a number of answer boxes each, selections to carry into the boxes, and the expected text for
 * each box. The fixture loads a three-statement item into a clsTextDragAndDrop and finds the
 * window's parts by object name: selections img(t), boxes txtBox(n), labels, lines and buttons.
 * Answers go in by drag, by click-then-click, by keyboard and by typing. The tests then press
 * Close and read the marks, isAttempted and the saved fragment from the question. Other tests
 * check the layout with many rows, long selections, larger text and both appearances, and that
 * review mode ignores input.
 */
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <string>

#include "PictureWindowTesting.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/AnswerBox.h"
#include "questions/ui/QuestionPictureFile.h"
#include "questions/ui/frmTextDragDrop.h"
#include "support/Contrast.h"
#include "support/RecordingScreenshots.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell::test {
namespace {

// Statements with their box counts; the selections (TCP, UDP and ICMP unless given); box k
// accepts answers[k].
std::string textDragItem(const std::vector<std::pair<std::string, int>>& statements,
                         const std::vector<std::string>& answers,
                         const std::vector<std::string>& selections = {"TCP", "UDP", "ICMP"}) {
    // MaxMarks="2" is the mark the fully correct tests expect.
    std::string item =
        R"(<item ident="55" type="Text Drag Drop" topic="Transport" level="Beginner" MaxMarks="2">)"
        "<presentation><material><mattext>Match them</mattext></material><response_lid>"
        "<render_left_choice>";
    for (size_t k = 0; k < statements.size(); ++k) {
        // Statement idents run L1, L2, …, and Ans carries the statement's box count.
        item += R"(<flow_mat><material><mattext ident="L)" + std::to_string(k + 1) + R"(" Ans=")" +
                std::to_string(statements[k].second) + R"(">)" + statements[k].first +
                "</mattext></material></flow_mat>";
    }
    item += "</render_left_choice><render_right_choice>";
    // Every selection gets the same ident "R"; only its text tells them apart.
    for (const std::string& selection : selections) {
        item += R"(<flow_mat><material><mattext ident="R">)" + selection +
                "</mattext></material></flow_mat>";
    }
    item += R"(</render_right_choice></response_lid></presentation><resprocessing><respcondition>)"
            R"(<conditionvar uri="answer.png">)";
    // The expected answers are in box order; an empty list gives no varequal at all.
    for (const std::string& answer : answers) {
        item += "<varequal><Ansval>" + answer + "</Ansval></varequal>";
    }
    return item + "</conditionvar></respcondition></resprocessing></item>";
}

// Three statements of one box each, the third wrapping over lines; answers TCP, UDP, TCP.
std::string threeStatementItem() {
    return textDragItem({{"HTTPS web browsing", 1},
                         {"TFTP file transfer", 1},
                         {"A long statement about remote management that wraps over several "
                          "lines of its column",
                          1}},
                        {"TCP", "UDP", "TCP"});
}

// The window's design size, used below as a floor and a cap against the screen's room.
constexpr int kDesignWindowWidth = 632;
constexpr int kDesignWindowHeight = 375;

class TextDragWindowTest : public PictureWindowTest {
  protected:
    TextDragWindowTest() {
        // Clears any saved answer before loading, so each test starts with empty boxes.
        question.setCurrentXml("");
        question.initializeQuestion(threeStatementItem());
    }

    std::unique_ptr<frmTextDragDrop> open() { return openOn<frmTextDragDrop>(question); }
    template <class Widget = QWidget>
    static Widget* part(QWidget& window, const QString& name) {
        return window.findChild<Widget*>(name);
    }
    static QWidget* selection(QWidget& window, int t) {
        return part(window, QStringLiteral("img(%1)").arg(t));
    }
    static QLineEdit* box(QWidget& window, int n) {
        return part<QLineEdit>(window, QStringLiteral("txtBox(%1)").arg(n));
    }
    static void dropOn(QWidget& window, int t, int n) {
        QWidget* from = selection(window, t);
        // Grabs the selection at its centre and drops it 10, 8 pixels inside the box.
        drag(from, QRectF(from->rect()).center(), box(window, n), {10, 8});
    }
    static void pressButton(QWidget& window, const char* button) {
        part<QPushButton>(window, QLatin1String(button))->click();
    }

    clsTextDragAndDrop question{*app};
};

TEST_F(TextDragWindowTest, DraggingFillsTheBoxesAndDoneScores) {
    auto window = open();
    ASSERT_TRUE(window);
    // The box under a carried selection lights up, and only while it is under it.
    QWidget* tcp = selection(*window, 0);
    QLineEdit* first = box(*window, 0);
    // The box's resting colour, sampled at (3, 3) before anything is carried over it.
    const QColor resting = first->grab().toImage().pixelColor(3, 3);
    press(tcp, {5, 5});
    // The box point is mapped into the selection's coordinates, because the held button keeps
    // delivering events to the pressed selection.
    moveHeld(tcp, tcp->mapFromGlobal(first->mapToGlobal(QPointF(10, 8))));
    EXPECT_EQ(first->grab().toImage().pixelColor(3, 3),
              first->palette().color(QPalette::Highlight));
    moveHeld(tcp, {5, 5});
    // Moving back and releasing on the selection itself drops nothing: the box regains its resting
    // colour and stays empty.
    release(tcp, {5, 5});
    EXPECT_EQ(first->grab().toImage().pixelColor(3, 3), resting);
    EXPECT_EQ(first->text(), QString());
    dropOn(*window, 0, 0);
    dropOn(*window, 1, 1);
    dropOn(*window, 1, 2);
    // Box 2 first gets UDP, then TCP; only the last drop stays.
    dropOn(*window, 0, 2);  // a later drop replaces the text
    EXPECT_EQ(box(*window, 2)->text(), QStringLiteral("TCP"));
    // Dropping already marks the question attempted, before Close.
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
    pressButton(*window, "cmdClose");
    // TCP, UDP, TCP are all the expected answers, so Close scores the full MaxMarks of 2.
    EXPECT_EQ(question.getMyMarks(), 2);
    EXPECT_EQ(responsesOf(question.currentXML),
              R"(<Responses><Response ident="T_1">TCP</Response><Response ident="T_2">UDP)"
              R"(</Response><Response ident="T_3">TCP</Response></Responses></Your_Answer>)");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TextDragWindowTest, DroppingBesideTheBoxesChangesNothing) {
    auto window = open();
    QWidget* from = selection(*window, 0);
    // Drops on a statement label and on the Clear button must fill no box.
    drag(from, {5, 5}, part(*window, QStringLiteral("lbl(0)")), {5, 5});
    drag(from, {5, 5}, part(*window, QStringLiteral("cmdClear")), {5, 5});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(box(*window, n)->text(), QString()) << n;
}

// Click the selection, then the box; the selection stays where it is and can be used again.
TEST_F(TextDragWindowTest, ClickingASelectionThenABoxPutsItThere) {
    auto window = open();
    clickAt(selection(*window, 1), {5, 5});
    clickAt(box(*window, 1), {5, 5});
    clickAt(selection(*window, 0), {5, 5});
    clickAt(box(*window, 0), {5, 5});
    // After a box is filled, nothing is carried any more, so this click leaves box 2 empty.
    clickAt(box(*window, 2), {5, 5});  // nothing carried any more
    EXPECT_EQ(box(*window, 0)->text(), QStringLiteral("TCP"));
    EXPECT_EQ(box(*window, 1)->text(), QStringLiteral("UDP"));
    EXPECT_EQ(box(*window, 2)->text(), QString());
}

TEST_F(TextDragWindowTest, KeyboardGivesTheMouseFragment) {
    auto byMouse = open();
    dropOn(*byMouse, 0, 0);
    dropOn(*byMouse, 2, 1);
    dropOn(*byMouse, 1, 2);
    pressButton(*byMouse, "cmdClose");
    // The mouse run leaves TCP, ICMP and UDP in boxes 0, 1 and 2.
    const std::string mouseFragment = question.currentXML;

    // A second question built from the same item, so the keyboard run starts with no saved answer.
    clsTextDragAndDrop second{*app};
    second.initializeQuestion(threeStatementItem());
    const auto opened = openOn<frmTextDragDrop>(second);
    ASSERT_TRUE(opened);
    frmTextDragDrop& byKeys = *opened;
    QWidget* first = selection(byKeys, 0);
    // The first selection holds focus when the window opens.
    ASSERT_TRUE(first->hasFocus());
    key(first, Qt::Key_Return);  // carried to the first box
    ASSERT_TRUE(box(byKeys, 0)->hasFocus());
    key(box(byKeys, 0), Qt::Key_Return);
    // Back on the selection: walk to ICMP, carry it, walk down one box.
    key(QApplication::focusWidget(), Qt::Key_Down);
    key(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), selection(byKeys, 2));
    key(QApplication::focusWidget(), Qt::Key_Space);
    key(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), box(byKeys, 1));
    // Key_Enter drops as well as Key_Return does.
    key(QApplication::focusWidget(), Qt::Key_Enter);
    // UDP to the third box; Escape on the way back gives up nothing else.
    key(QApplication::focusWidget(), Qt::Key_Up);
    key(QApplication::focusWidget(), Qt::Key_Return);
    key(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), selection(byKeys, 1));
    // Escape ends the carrying but does not close the dialog.
    EXPECT_TRUE(byKeys.isVisible());
    key(QApplication::focusWidget(), Qt::Key_Return);
    key(QApplication::focusWidget(), Qt::Key_Down);
    key(QApplication::focusWidget(), Qt::Key_Down);
    key(QApplication::focusWidget(), Qt::Key_Return);
    pressButton(byKeys, "cmdClose");
    // The keyboard answer must save exactly the same fragment as the mouse answer.
    EXPECT_EQ(second.currentXML, mouseFragment);
}

TEST_F(TextDragWindowTest, ManyBoxesStackWithoutOverlapAndTheColumnScrolls) {
    std::vector<std::pair<std::string, int>> statements;
    std::vector<std::string> answers;
    // Statements with k % 4 == 0 (0, 4, …, 28, eight of them) get 3 boxes and the rest 1, so 30 +
    // 8·2 = 46 boxes; every third statement wraps. No answers are given.
    for (int k = 0; k < 30; ++k) {
        statements.push_back({"Statement " + std::to_string(k) +
                                  (k % 3 == 0 ? " with a text long enough to wrap over lines" : ""),
                              k % 4 == 0 ? 3 : 1});
    }
    question.initializeQuestion(textDragItem(statements, answers));
    auto window = open();
    ASSERT_TRUE(window);
    ASSERT_EQ(question.boxCount(), 30u + 8u * 2u);
    int rowBottom = 0;
    // n numbers the boxes across all rows, matching the global txtBox(n) names.
    size_t n = 0;
    for (int k = 0; k < 30; ++k) {
        auto* label = part(*window, QStringLiteral("lbl(%1)").arg(k));
        auto* line = part(*window, QStringLiteral("lin(%1)").arg(k));
        EXPECT_GT(label->y(), rowBottom) << k;
        int lowest = label->geometry().bottom();
        for (int b = 0; b < statements[static_cast<size_t>(k)].second; ++b, ++n) {
            QLineEdit* answerBox = box(*window, static_cast<int>(n));
            EXPECT_GT(answerBox->y(), rowBottom) << n;
            EXPECT_FALSE(answerBox->geometry().intersects(label->geometry())) << n;
            lowest = std::max(lowest, answerBox->geometry().bottom());
        }
        // Each row's line lies below the lowest of its label and boxes, and the next row must
        // start below that line.
        EXPECT_GT(line->y(), lowest) << k;
        rowBottom = line->y();
    }
    auto* area = part<QScrollArea>(*window, QStringLiteral("statementArea"));
    QScrollBar* bar = part<QScrollBar>(*window, QStringLiteral("VScroll2"));
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->maximum(), 0);
    // The scrolled column's widget is tall enough to hold the last row's line.
    EXPECT_GE(area->widget()->height(), rowBottom);
}

// The boxes take the width of the longest selection; one longer than the screen has room for
// leaves the window at the room's width, and the box that holds it shows it whole in its
// tooltip (and ends it in "…" until the candidate moves into it).
TEST_F(TextDragWindowTest, BoxesAreAsWideAsTheLongestSelectionTheRoomAllows) {
    const std::string roomy = "Transmission Control Protocol";
    // A 400-character selection, far wider than any screen.
    const std::string endless(400, 'W');
    question.initializeQuestion(
        textDragItem({{"Reliable delivery", 1}, {"Anything", 1}}, {}, {roomy, endless}));
    auto window = open();
    ASSERT_TRUE(window);
    auto* first = part<AnswerBox>(*window, QStringLiteral("txtBox(0)"));
    auto* second = part<AnswerBox>(*window, QStringLiteral("txtBox(1)"));
    // The text is set directly, to test how a box shows a long text, not how it gets there.
    first->setText(QString::fromStdString(roomy));
    second->setText(QString::fromStdString(endless));
    // A screen narrower than the window's design (the suite's run at twice the pixel ratio)
    // leaves the boxes no room to grow into.
    const QRect room = screenRoom(*window);
    // The window can grow to fit the boxes only when the screen is at least the design width;
    // otherwise only the elision checks apply.
    if (room.width() >= kDesignWindowWidth) {
        EXPECT_LE(window->width(), room.width());
        EXPECT_GE(window->width(), room.width() * 95 / 100)
            << "the boxes did not take the room there is";
        EXPECT_TRUE(first->showsWhole());
        EXPECT_TRUE(first->toolTip().isEmpty());
    }
    EXPECT_FALSE(second->showsWhole());
    EXPECT_EQ(second->toolTip(), QString::fromStdString(endless));
    const QImage elided = second->grab().toImage();
    second->setFocus();
    QApplication::processEvents();
    // With focus the box draws differently, so the text is elided only while the box lacks
    // keyboard focus.
    EXPECT_NE(second->grab().toImage(), elided) << "the text was not elided without the keyboard";
}

// In every look a box that a selection lights up, or that holds a dropped one, shows its text
// so that it reads; a larger text widens the statements to their longest word.
TEST_F(TextDragWindowTest, BoxesReadInEveryLookAndStatementsKeepWholeWords) {
    struct LookBack {
        // The destructor restores the test look on any exit from the test, including an early
        // ASSERT return.
        ~LookBack() { Theme::apply(qtApplication(), testLook()); }
    } lookBack;
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
        // Text at 200% makes both the colour checks and the word-width checks harder.
        Theme::apply(qtApplication(), {.appearance = appearance, .textPercent = 200});
        auto window = open();
        ASSERT_TRUE(window);
        auto* first = part<AnswerBox>(*window, QStringLiteral("txtBox(0)"));
        first->setDropHover(true);
        // A contrast ratio of at least 4.5 between the base and text colours, both while hovered
        // and once filled.
        EXPECT_GE(contrastRatio(first->palette().color(QPalette::Base),
                                first->palette().color(QPalette::Text)),
                  4.5);
        first->setDropHover(false);
        dropOn(*window, 0, 0);
        EXPECT_GE(contrastRatio(first->palette().color(QPalette::Base),
                                first->palette().color(QPalette::Text)),
                  4.5);
        auto* longWords = part<QLabel>(*window, QStringLiteral("lbl(2)"));
        // Each word of the long statement fits the label's width, so no word has to be broken.
        for (const QString& word : longWords->text().split(QLatin1Char(' '))) {
            EXPECT_LE(longWords->fontMetrics().horizontalAdvance(word),
                      longWords->contentsRect().width())
                << word.toStdString();
        }
        EXPECT_FALSE(box(*window, 2)->geometry().intersects(longWords->geometry()));
        // The rows get a taller window, within the screen.
        const QRect room = screenRoom(*window);
        // The height is capped by the screen's room, but never below the design height.
        EXPECT_LE(window->height(), std::max(room.height(), kDesignWindowHeight));
        if (room.height() >= 2 * kDesignWindowHeight) {
            EXPECT_GE(window->height(), 2 * kDesignWindowHeight);
        }
    }
}

// Short selections keep the design's box.
TEST_F(TextDragWindowTest, ShortSelectionsKeepTheDesignsBox) {
    auto window = open();
    ASSERT_TRUE(window);
    // The design's box width, rounded to whole pixels, stays unchanged when the selections are
    // short.
    EXPECT_EQ(box(*window, 0)->width(), toWholePixels(TextDragLayout::kBoxWidth));
}

TEST_F(TextDragWindowTest, ResetEmptiesTheBoxesAndReopeningShowsTheSavedTexts) {
    auto window = open();
    dropOn(*window, 0, 0);
    dropOn(*window, 1, 1);
    pressButton(*window, "cmdClose");
    const std::string saved = question.currentXML;

    auto again = open();
    EXPECT_EQ(box(*again, 0)->text(), QStringLiteral("TCP"));
    EXPECT_EQ(box(*again, 1)->text(), QStringLiteral("UDP"));
    pressButton(*again, "cmdClear");
    EXPECT_EQ(box(*again, 0)->text(), QString());
    // reject() stands for closing by the title bar: the cleared boxes are not saved.
    again->reject();  // closed by the title bar: nothing saved
    EXPECT_EQ(question.currentXML, saved);

    auto third = open();
    pressButton(*third, "cmdClear");
    pressButton(*third, "cmdClose");
    EXPECT_EQ(question.getMyMarks(), 0);
    // Clear followed by Close saves empty boxes, which score 0 and count as wrong, not
    // unattempted.
    EXPECT_EQ(question.isAttempted, AnswerState::Wrong);
}

TEST_F(TextDragWindowTest, TypingIntoABoxCountsAsItsText) {
    auto window = open();
    dropOn(*window, 0, 0);
    dropOn(*window, 1, 1);
    QLineEdit* third = box(*window, 2);
    third->setFocus();
    // Letters typed into a focused box count the same as a dropped TCP.
    key(third, Qt::Key_T);
    key(third, Qt::Key_C);
    key(third, Qt::Key_P);
    pressButton(*window, "cmdClose");
    EXPECT_EQ(question.getMyMarks(), 2);
}

TEST_F(TextDragWindowTest, ReviewShowsTheAnswerAndRefusesInput) {
    auto window = open();
    dropOn(*window, 0, 0);
    pressButton(*window, "cmdClose");
    const std::string saved = question.currentXML;

    question.DisableResponse();
    auto review = open();
    ASSERT_TRUE(review);
    EXPECT_EQ(box(*review, 0)->text(), QStringLiteral("TCP"));
    EXPECT_TRUE(box(*review, 0)->isReadOnly());
    EXPECT_FALSE(part(*review, QStringLiteral("cmdClear"))->isEnabled());
    // In review, neither a drag nor click-then-click may fill an empty box.
    dropOn(*review, 1, 1);
    clickAt(selection(*review, 1), {5, 5});
    clickAt(box(*review, 2), {5, 5});
    EXPECT_EQ(box(*review, 1)->text(), QString());
    EXPECT_EQ(box(*review, 2)->text(), QString());
    pressButton(*review, "cmdClose");
    EXPECT_EQ(question.currentXML, saved);
}

}  // namespace
}  // namespace quarnell::test
