/*
 * Tests the hot-spot question window by painting a 300 x 200 net.png, loading a one-rectangle item
 * worth 2 marks into a clsRedHot, and opening frmRedhot on it without making it modal. The tests
 * act only through synthetic mouse and key events on the picImage canvas and on buttons found by
 * name. They then read the outcome back from the question: getMyMarks, currentXML, the marker
 * state and isAttempted. Each open() builds a fresh window on the same question, so an Ok in one
 * window becomes the saved answer the next window starts from. Failures are checked through the
 * messages recorded by the scripted platform.
 */
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "PictureWindowTesting.h"
#include "questions/clsRedHot.h"
#include "questions/ui/QuestionPictureFile.h"
#include "questions/ui/frmRedhot.h"

namespace quarnell::test {
namespace {

// The answer rectangle runs from pixel (100, 50) to (140, 70) of a 300 x 200 picture.
std::string hotSpotItem(std::string_view picture = "net.png") {
    // The picture URI is spliced in so a test can point the item at another file; the setvar of 2
    // is the mark every in-rectangle case expects.
    return R"(<item ident="31" type="HOT SPOT" topic="Routing" level="Expert">)"
           "<presentation><response_xy><material><mattext>Click the router</mattext></material>"
           R"(<render_hotspot><material><matimage uri=")" +
           std::string(picture) +
           R"("/></material><response_label>100,50,40,20</response_label></render_hotspot>)"
           "</response_xy></presentation><resprocessing><respcondition>"
           R"(<setvar action="Add">2</setvar></respcondition></resprocessing></item>)";
}

class HotSpotWindowTest : public PictureWindowTest {
  protected:
    // The picture is written before the item is loaded and before any window opens on it;
    // setCurrentXml("") starts the question with no saved answer.
    HotSpotWindowTest() {
        writePicture("net.png", {300, 200});
        question.setCurrentXml("");
        question.initializeQuestion(hotSpotItem());
    }

    // Opens the window as the runner's button does, shown but not modal so the test can act.
    std::unique_ptr<frmRedhot> open() { return openOn<frmRedhot>(question); }
    static QWidget* picture(frmRedhot& window) {
        return window.findChild<QWidget*>(QStringLiteral("picImage"));
    }
    // findChild looks up the button by object name, and the result is dereferenced without a
    // check, so a renamed button crashes the test rather than failing it.
    static void pressButton(frmRedhot& window, const char* button) {
        window.findChild<QPushButton*>(QLatin1String(button))->click();
    }

    // Declared in the derived class, so it is built after the base constructor, and *app already
    // exists.
    clsRedHot question{*app};
};

// Fractional points are what a screen of device pixel ratio 2 delivers between whole pixels.
TEST_F(HotSpotWindowTest, TheRectangleCountsInPicturePixelsEdgesIncluded) {
    struct Case {
        QPointF at;
        int marks;
    };
    // The rectangle is x 100..140 and y 50..70 with both edges included: (140, 70) scores 2 and
    // (141, 70) scores 0; (139.5, 69.5) is inside, while (140.5, 60) and (99.5, 60) fall just
    // outside.
    const Case cases[] = {{{100, 50}, 2},   {{140, 70}, 2},  {{141, 70}, 0},
                          {{99, 60}, 0},    {{120, 71}, 0},  {{139.5, 69.5}, 2},
                          {{140.5, 60}, 0}, {{99.5, 60}, 0}, {{120, 50}, 2}};
    for (const Case& c : cases) {
        // A fresh window for each case, so each case's click replaces the previous saved answer.
        auto window = open();
        ASSERT_TRUE(window);
        clickAt(picture(*window), c.at);
        pressButton(*window, "cmdOK");
        EXPECT_EQ(question.getMyMarks(), c.marks) << c.at.x() << "," << c.at.y();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(HotSpotWindowTest, ThePictureScrollsWithoutMovingItsCoordinates) {
    // Re-initializes the same question on a picture larger than the window, so that it must
    // scroll.
    writePicture("wide.png", {1600, 900});
    question.initializeQuestion(hotSpotItem("wide.png"));
    auto window = open();
    ASSERT_TRUE(window);
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("picParent"));
    // Both bars must show, or the scrolling below would not move anything.
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // The click is in the canvas's own coordinates, so after scrolling to the far corner the point
    // (120, 60) is still the same picture pixel.
    clickAt(picture(*window), {120, 60});
    pressButton(*window, "cmdOK");
    EXPECT_EQ(question.getMyMarks(), 2);
    // The position saved is the same X 1670 that an unscrolled click at x 120 gives in the other
    // tests.
    EXPECT_NE(question.currentXML.find(R"(<Position X= "1670" Y= "820"/>)"), std::string::npos);
}

TEST_F(HotSpotWindowTest, KeyboardCrossHairGivesTheMouseFragment) {
    auto byMouse = open();
    clickAt(picture(*byMouse), {127, 61});
    pressButton(*byMouse, "cmdOK");
    const std::string mouseFragment = question.currentXML;
    // The mouse answer is cleared before the second window opens, so the keyboard run does not
    // start from it.
    question.resetImageSetup();
    question.EraseForm();

    auto byKeys = open();
    QWidget* canvas = picture(*byKeys);
    // The canvas must hold focus on open, or the arrow keys would reach another widget.
    EXPECT_TRUE(canvas->hasFocus());
    // The cross-hair starts in the middle (150, 100): 2 Shift steps and 3 steps left, 3 Shift
    // steps and 9 steps up.
    for (int k = 0; k < 2; ++k) key(canvas, Qt::Key_Left, Qt::ShiftModifier);
    // A Shift step is 10 pixels and a plain step is 1: 150 − 2·10 − 3 = 127 and 100 − 3·10 − 9 =
    // 61, the point the mouse clicked.
    for (int k = 0; k < 3; ++k) key(canvas, Qt::Key_Left);
    for (int k = 0; k < 3; ++k) key(canvas, Qt::Key_Up, Qt::ShiftModifier);
    for (int k = 0; k < 9; ++k) key(canvas, Qt::Key_Up);
    key(canvas, Qt::Key_Return);
    EXPECT_TRUE(byKeys->isVisible());  // Enter on the picture marks; it does not press Ok
    auto* ok = byKeys->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // Return on the focused Ok button does accept and close, unlike Return on the picture.
    ok->setFocus();
    key(ok, Qt::Key_Return);
    EXPECT_FALSE(byKeys->isVisible());
    EXPECT_EQ(question.currentXML, mouseFragment);
    EXPECT_EQ(question.getMyMarks(), 2);
}

// The saved answer decides after a cancelled click, whichever way the click went.
TEST_F(HotSpotWindowTest, CancelKeepsTheSavedAnswerAndReopeningScoresWhatItShows) {
    struct Case {
        QPointF saved, cancelled;
        int marks;
    };
    // In the first case the saved click is inside and the cancelled one outside, giving 2; in the
    // second the roles swap, giving 0.
    for (const Case& c : {Case{{120, 60}, {200, 150}, 2}, Case{{200, 150}, {120, 60}, 0}}) {
        auto first = open();
        clickAt(picture(*first), c.saved);
        pressButton(*first, "cmdOK");
        const std::string saved = question.currentXML;

        auto second = open();
        clickAt(picture(*second), c.cancelled);
        pressButton(*second, "cmdCancel");
        EXPECT_EQ(question.currentXML, saved);

        auto third = open();
        // On reopening, the marker is placed from the saved click, not from the cancelled one.
        EXPECT_EQ(question.markerX(), toTwips(c.saved.x()) - clsRedHot::kMarkerOffsetX);
        pressButton(*third, "cmdOK");
        EXPECT_EQ(question.getMyMarks(), c.marks);
        EXPECT_EQ(responsesOf(question.currentXML), responsesOf(saved));
    }
}

// A press dragged off the picture is no click: the marker and what Ok scores stay as they were.
TEST_F(HotSpotWindowTest, APressReleasedOffThePictureChangesNothing) {
    auto window = open();
    QWidget* canvas = picture(*window);
    clickAt(canvas, {120, 60});
    // The release at x 320 lies past the picture's 300-pixel width, so the press at (250, 150)
    // does not count.
    press(canvas, {250, 150});
    release(canvas, {320, 150});
    // 1670 is still the marker x left by the earlier click at (120, 60).
    EXPECT_EQ(question.markerX(), 1670);
    pressButton(*window, "cmdOK");
    EXPECT_EQ(question.getMyMarks(), 2);
}

TEST_F(HotSpotWindowTest, ResetWithdrawsTheMarker) {
    auto window = open();
    clickAt(picture(*window), {120, 60});
    pressButton(*window, "cmdReset");
    EXPECT_FALSE(question.markerShown());
    pressButton(*window, "cmdOK");
    // After Reset, Ok saves a position of 0, 0 and leaves the question unattempted.
    EXPECT_EQ(responsesOf(question.currentXML),
              R"(<Responses><Response><Position X= "0" Y= "0"/></Response></Responses>)"
              "</Your_Answer>");
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
}

TEST_F(HotSpotWindowTest, ClickingTheMarkerHidesItAndKeepsTheAnswer) {
    auto window = open();
    clickAt(picture(*window), {120, 60});
    // The marker's pin hangs below the clicked point.
    clickAt(picture(*window), {120 - 0.5, 60 + 8});
    // The second click falls on the marker's pin, so it hides the marker instead of moving the
    // answer; Ok still scores the first click.
    EXPECT_FALSE(question.markerShown());
    pressButton(*window, "cmdOK");
    EXPECT_EQ(question.getMyMarks(), 2);
}

TEST_F(HotSpotWindowTest, ReviewShowsTheAnswerAndRefusesInput) {
    auto answering = open();
    clickAt(picture(*answering), {120, 60});
    pressButton(*answering, "cmdOK");
    const std::string saved = question.currentXML;

    // Review mode is switched on before the window opens, so the window starts with input refused.
    question.DisableResponse();
    auto review = open();
    ASSERT_TRUE(review);
    EXPECT_TRUE(question.markerShown());
    EXPECT_FALSE(review->findChild<QWidget*>(QStringLiteral("picParent"))->isEnabled());
    EXPECT_FALSE(review->findChild<QPushButton*>(QStringLiteral("cmdReset"))->isEnabled());
    // Neither a click outside the rectangle nor Return on the canvas may change the saved answer
    // or the marker.
    clickAt(picture(*review), {250, 150});
    key(picture(*review), Qt::Key_Return);
    pressButton(*review, "cmdOK");
    EXPECT_EQ(question.currentXML, saved);
    EXPECT_EQ(question.markerX(), 1670);
}

// A picture that is not there, or not a picture: the file is named, nothing opens, nothing
// changes.
TEST_F(HotSpotWindowTest, AnUnloadablePictureIsNamedAndTheWindowStaysShut) {
    // broken.png exists but holds text, while gone.png is never written, so both the missing case
    // and the unreadable case are covered.
    folder.writePlain("Images/QuestionImage/broken.png", "not a picture");
    for (const std::string_view name : {"gone.png", "broken.png"}) {
        // A fresh question for each name, so the emptiness checks below see only this attempt.
        clsRedHot missing{*app};
        missing.initializeQuestion(hotSpotItem(name));
        // Built directly, without openOn, because setParam is expected to refuse.
        frmRedhot window(*app, services.platform);
        EXPECT_FALSE(window.setParam(missing));
        ASSERT_FALSE(services.messages.shown().empty());
        const auto& shown = services.messages.shown().back();
        EXPECT_NE(shown.text.find(std::string(name)), std::string::npos) << shown.text;
        EXPECT_EQ(shown.title, "Error");
        EXPECT_EQ(shown.icon, PromptIcon::Error);
        EXPECT_EQ(missing.isAttempted, AnswerState::Unattempted);
        EXPECT_EQ(missing.currentXML, "");
    }
    // rfind with position 0 is a starts-with test; it is applied only to the first message, the
    // one for the missing file.
    EXPECT_EQ(services.messages.shown()[0].text.rfind("Image File is Missing at :-\n", 0), 0u);
}

TEST_F(HotSpotWindowTest, UnreadableSavedAnswerIsReportedAndTheWindowOpens) {
    // A saved answer cut off mid-element, which cannot be parsed.
    question.setCurrentXml("<Your_Answer><Responses>");
    auto window = open();
    ASSERT_TRUE(window);
    ASSERT_EQ(services.messages.shown().size(), 1u);
    // The title here is "ERROR" in capitals, unlike the "Error" used for pictures that do not
    // load.
    EXPECT_EQ(services.messages.shown()[0].title, "ERROR");
}

// The marker is drawn where the click was, in device pixels of whatever ratio the screen has.
TEST_F(HotSpotWindowTest, TheMarkerIsDrawnOnTheClickedPointAtTheScreensPixelRatio) {
    auto window = open();
    QWidget* canvas = picture(*window);
    clickAt(canvas, {120, 60});
    canvas->clearFocus();
    const QImage drawn = canvas->grab().toImage();
    const double ratio = screenRatio();
    // When the suite runs under QT_SCALE_FACTOR, the screen ratio must follow that factor.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    EXPECT_EQ(drawn.devicePixelRatio(), ratio);
    // At ratio 2, for example, the 300 x 200 canvas grabs as 600 x 400 device pixels.
    EXPECT_EQ(drawn.size(), QSize(300, 200) * ratio);
    // The pin's red head is centred on the point.
    const QColor onPoint = drawn.pixelColor((QPointF(122.5, 60) * ratio).toPoint());
    EXPECT_GT(onPoint.red(), 150);
    EXPECT_LT(onPoint.green(), 120);
    // A point far from the marker keeps writePicture's default light-gray fill.
    const QColor away = drawn.pixelColor((QPointF(40, 40) * ratio).toPoint());
    EXPECT_EQ(away, QColor(Qt::lightGray));
}

}  // namespace
}  // namespace quarnell::test
