/*
 * Checks the hot-spot question against one item whose answer rectangle is given in picture pixels,
 * while presses arrive in twips at 15 per pixel. A press through picImage_MouseDown sets the hit
 * result and picImage_Click places the marker. EraseForm scores the last click and writes the
 * marker's X and Y into the saved fragment. setParam reopens the picture and restores a saved
 * marker when the fragment can be read. Reset, resetImageSetup, picIcon_Click and DisableResponse
 * each change only part of that state, as the tests show case by case.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/AppState.h"
#include "questions/clsRedHot.h"

namespace quarnell {
namespace {

constexpr int kTwipsPerPixel = 15;

// The answer rectangle runs from pixel (100, 50) to (140, 70). Only the "Add" mark counts.
std::string hotSpotItem(std::string_view rectangle = "100,50,40,20") {
    // The topic and question text carry escaped entities. The question text is shown decoded with
    // its leading newline gone, while the head keeps the topic escaped.
    return R"(<item ident="31" type="HOT SPOT" topic="Routing &amp; more" level="Expert">)"
           "<presentation><response_xy>"
           "<material><mattext>\nClick the &amp;lt;router&amp;gt;</mattext></material>"
           R"(<render_hotspot><material><matimage uri="net.gif"/></material>)"
           "<response_label>" +
           std::string(rectangle) +
           "</response_label></render_hotspot></response_xy></presentation>"
           R"(<resprocessing><respcondition><setvar action="Add">2</setvar></respcondition>)"
           R"(<respcondition><setvar action="Set">5</setvar></respcondition></resprocessing>)"
           "</item>";
}

constexpr std::string_view kHead =
    R"(<Your_Answer QID="31" ><QSetting><topic>Routing &amp; more</topic><level>Expert</level>)"
    "<Qtype>HOT SPOT</Qtype></QSetting>";

std::string fragment(std::string_view marks, std::string_view state, std::string_view x,
                     std::string_view y) {
    // maxMarks is always 2 here, because the Set mark does not count.
    return std::string(kHead) + "<maxMarks>2</maxMarks><myMarks>" + std::string(marks) +
           "</myMarks><isAttempted>" + std::string(state) +
           R"(</isAttempted><Responses><Response><Position X= ")" + std::string(x) + R"(" Y= ")" +
           std::string(y) + R"("/></Response></Responses></Your_Answer>)";
}

class RedHotTest : public ::testing::Test {
  protected:
    RedHotTest() {
        question.setCurrentXml("");
        question.initializeQuestion(hotSpotItem());
    }

    // A press and its click on picture pixel (px, py).
    void clickPixel(int px, int py) {
        // Pixels are converted to twips here, so pixel (120, 60) is pressed at (1800, 900).
        question.picImage_MouseDown(px * kTwipsPerPixel, py * kTwipsPerPixel, kTwipsPerPixel);
        question.picImage_Click();
    }

    AppState app{AppFolder("/nonexistent")};
    clsRedHot question{app};
};

TEST_F(RedHotTest, ReadsTheItem) {
    EXPECT_EQ(question.qid(), "31");
    EXPECT_EQ(question.qqtype, "HOT SPOT");
    EXPECT_EQ(question.getMaxMarks(), 2);
    EXPECT_EQ(question.imageName(), "net.gif");
    ASSERT_TRUE(question.hotRect());
    EXPECT_EQ(question.hotRect()->x, 100);
    EXPECT_EQ(question.hotRect()->height, 20);
    EXPECT_EQ(question.show(), clsQuestion::Shown::Ok);
    EXPECT_EQ(question.myQuestion(), "Click the <router>");
    EXPECT_EQ(question.showPicture, "");
    EXPECT_EQ(question.getImage(), "net1.gif");
    EXPECT_EQ(question.picturePath(),
              std::filesystem::path("/nonexistent/Images/QuestionImage/net.gif"));
    EXPECT_EQ(clsRedHot::kRestoreErrorTitle, "ERROR");
}

TEST_F(RedHotTest, EdgesOfTheRectangleCountAsInside) {
    struct Press {
        int x, y;  // twips
        std::string_view hit;
    };
    // Edges are compared in twips. Pixel 140 is 2100 twips and inside, but 2101 twips, one twip
    // further right, is outside, as are pixel 99 on the left and pixel 71 below.
    const Press presses[] = {
        {100 * 15, 50 * 15, "YES"}, {140 * 15, 70 * 15, "YES"}, {141 * 15, 70 * 15, "NO"},
        {99 * 15, 60 * 15, "NO"},   {120 * 15, 71 * 15, "NO"},  {140 * 15 + 1, 60 * 15, "NO"},
    };
    for (const Press& press : presses) {
        question.picImage_MouseDown(press.x, press.y, kTwipsPerPixel);
        EXPECT_EQ(question.hitResult(), press.hit) << press.x << "," << press.y;
    }
}

TEST_F(RedHotTest, ClickPlacesTheMarkerOnThePointAndOkScoresIt) {
    question.setParam(kTwipsPerPixel);
    EXPECT_FALSE(question.markerShown());
    EXPECT_EQ(question.hitResult(), "");

    clickPixel(100, 50);
    EXPECT_TRUE(question.markerShown());
    // The marker sits offset from the press. The saved fragment below shows the offsets are 130
    // and 80, since 1500 - 130 = 1370 and 750 - 80 = 670.
    EXPECT_EQ(question.markerX(), 1500 - clsRedHot::kMarkerOffsetX);
    EXPECT_EQ(question.markerY(), 750 - clsRedHot::kMarkerOffsetY);
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);

    question.EraseForm();
    EXPECT_EQ(question.currentXML, fragment("2", "correct", "1370", "670"));
    EXPECT_EQ(question.getMyMarks(), 2);
    EXPECT_EQ(question.isCorrect, AnswerState::Correct);
}

TEST_F(RedHotTest, OnlyTheLastClickCounts) {
    clickPixel(120, 60);
    clickPixel(200, 60);
    question.EraseForm();
    // The second click, at pixel (200, 60) outside the rectangle, replaces the first one; its
    // marker is at 3000 - 130 = 2870 and 900 - 80 = 820.
    EXPECT_EQ(question.currentXML, fragment("0", "wrong", "2870", "820"));
    EXPECT_EQ(question.isCorrect, AnswerState::Wrong);
}

TEST_F(RedHotTest, CancelKeepsTheSavedFragmentButNotTheState) {
    clickPixel(120, 60);
    question.EraseForm();
    const std::string saved = question.currentXML;

    clickPixel(200, 60);  // then the pop-up is cancelled: no OK
    // Without EraseForm, the new click changes neither the saved fragment nor the final response.
    EXPECT_EQ(question.currentXML, saved);
    EXPECT_EQ(question.getFinalResponse(), saved);
    EXPECT_EQ(question.isAttempted, AnswerState::Attempted);
}

// Reopening after a cancelled click shows the saved marker; OK scores that marker, in both
// directions, and a saved withdrawal is no hit.
TEST_F(RedHotTest, ReopeningAfterCancelScoresTheSavedMarkerNotTheCancelledClick) {
    struct Case {
        int savedX, savedY;        // pixels of the saved click; (0, 0): withdrawn by Reset
        int cancelledX, cancelledY;
        std::string_view marks;
    };
    // A saved hit at (120, 60) scores 2 even though the later cancelled click missed. A saved miss
    // or a withdrawal scores 0 even though the cancelled click hit.
    const Case cases[] = {{120, 60, 200, 60, "2"}, {200, 60, 120, 60, "0"}, {0, 0, 120, 60, "0"}};
    for (const Case& c : cases) {
        clsRedHot hotSpot{app};
        hotSpot.initializeQuestion(hotSpotItem());
        if (c.savedX == 0) {
            hotSpot.resetImageSetup();
        } else {
            hotSpot.picImage_MouseDown(c.savedX * kTwipsPerPixel, c.savedY * kTwipsPerPixel,
                                       kTwipsPerPixel);
            hotSpot.picImage_Click();
        }
        hotSpot.EraseForm();
        const std::string saved = hotSpot.currentXML;
        hotSpot.picImage_MouseDown(c.cancelledX * kTwipsPerPixel, c.cancelledY * kTwipsPerPixel,
                                   kTwipsPerPixel);
        hotSpot.picImage_Click();

        // Reopening through setParam puts the saved marker back before EraseForm scores, so the
        // Responses part matches the saved one.
        hotSpot.setParam(kTwipsPerPixel);
        hotSpot.EraseForm();
        EXPECT_EQ(hotSpot.getMyMarks(), c.marks == "2" ? 2 : 0) << c.savedX;
        EXPECT_EQ(hotSpot.currentXML.substr(hotSpot.currentXML.find("<Responses>")),
                  saved.substr(saved.find("<Responses>")))
            << c.savedX;
    }
}

TEST_F(RedHotTest, PopUpResetThenOkWithdrawsTheAnswer) {
    clickPixel(120, 60);
    question.EraseForm();
    // resetImageSetup hides the marker and turns the hit into a miss, and the next EraseForm saves
    // (0, 0) as unattempted.
    question.resetImageSetup();
    EXPECT_FALSE(question.markerShown());
    EXPECT_EQ(question.hitResult(), "NO");
    EXPECT_EQ(question.isCorrect, AnswerState::None);

    question.EraseForm();
    EXPECT_EQ(question.currentXML, fragment("0", "unattempted", "0", "0"));
}

TEST_F(RedHotTest, RunnerResetClearsTheStateButKeepsTheMarkerAndFragment) {
    clickPixel(120, 60);
    question.EraseForm();
    const std::string saved = question.currentXML;
    question.Reset();
    EXPECT_EQ(question.getMyMarks(), 0);
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
    EXPECT_EQ(question.isCorrect, AnswerState::None);
    EXPECT_EQ(question.currentXML, saved);
    // Reset leaves the marker at 1670 and the hit result YES from the click on pixel 120.
    EXPECT_EQ(question.markerX(), 1670);
    EXPECT_EQ(question.hitResult(), "YES");
}

TEST_F(RedHotTest, ClickingTheMarkerHidesItUntilThePopUpOpensAgain) {
    clickPixel(120, 60);
    // Clicking the marker hides it but keeps its position, and setParam shows it again.
    question.picIcon_Click();
    EXPECT_FALSE(question.markerShown());
    EXPECT_EQ(question.markerX(), 1670);
    question.setParam(kTwipsPerPixel);
    EXPECT_TRUE(question.markerShown());
}

TEST_F(RedHotTest, RestoresTheSavedPoint) {
    question.setCurrentXml(fragment("0", "wrong", "300", "200"));
    EXPECT_EQ(question.setParam(kTwipsPerPixel), clsQuestion::Shown::Ok);
    // A restored point becomes the marker position directly, with no offset taken off.
    EXPECT_EQ(question.markerX(), 300);
    EXPECT_EQ(question.markerY(), 200);
    EXPECT_TRUE(question.markerShown());

    clsRedHot origin{app};
    origin.initializeQuestion(hotSpotItem());
    // A saved (0, 0) is treated as no marker, so none is shown.
    origin.setCurrentXml(fragment("0", "unattempted", "0", "0"));
    origin.setParam(kTwipsPerPixel);
    EXPECT_FALSE(origin.markerShown());
}

TEST_F(RedHotTest, UnreadableSavedAnswerLeavesTheMarkerAsTheLastClickPutIt) {
    clickPixel(120, 60);
    struct Case {
        std::string_view saved;
        clsQuestion::Shown shown;
    };
    // A fragment that does not parse is reported, while empty Responses or a non-numeric X still
    // give Ok. In all three cases the marker stays at (1670, 820) from the click on pixel (120,
    // 60).
    const Case cases[] = {
        {"<Your_Answer><Responses>", clsQuestion::Shown::SavedAnswerUnreadable},
        {"<Your_Answer><Responses/></Your_Answer>", clsQuestion::Shown::Ok},
        {R"(<Your_Answer><Responses><Response><Position X= "a" Y= "3"/></Response></Responses>)"
         "</Your_Answer>",
         clsQuestion::Shown::Ok},
    };
    for (const Case& c : cases) {
        question.setCurrentXml(c.saved);
        EXPECT_EQ(question.setParam(kTwipsPerPixel), c.shown) << c.saved;
        EXPECT_EQ(question.markerX(), 1670) << c.saved;
        EXPECT_EQ(question.markerY(), 820) << c.saved;
        EXPECT_TRUE(question.markerShown()) << c.saved;
    }
}

TEST_F(RedHotTest, ReviewModeIgnoresPressesAndClicks) {
    // With responses disabled, a press sets no hit result and a click shows no marker.
    question.DisableResponse();
    EXPECT_FALSE(question.acceptsResponse());
    clickPixel(120, 60);
    EXPECT_EQ(question.hitResult(), "");
    EXPECT_FALSE(question.markerShown());
    EXPECT_EQ(question.isAttempted, AnswerState::Unattempted);
}

TEST_F(RedHotTest, MarkerNearTheEndOfTheRangeSaturates) {
    // Marker positions saturate. -32700 - 130 would fall below -32768, so the marker is held
    // there, while 40000 is first held at 32767 and then 80 is taken off.
    question.picImage_MouseDown(-32700, 40000, kTwipsPerPixel);
    question.picImage_Click();
    EXPECT_EQ(question.markerX(), -32768);
    EXPECT_EQ(question.markerY(), 32767 - clsRedHot::kMarkerOffsetY);
}

TEST(RedHotItemTest, UnreadableRectangleMissesEveryPress) {
    AppState app{AppFolder("/nonexistent")};
    // A rectangle with three numbers, a non-number or nothing at all leaves hotRect empty while
    // the item still loads, and every press then misses.
    for (const std::string_view rectangle : {"100,50,40", "100,50,x,20", ""}) {
        clsRedHot question{app};
        ASSERT_TRUE(question.initializeQuestion(hotSpotItem(rectangle)));
        EXPECT_FALSE(question.hotRect()) << rectangle;
        question.picImage_MouseDown(0, 0, kTwipsPerPixel);
        EXPECT_EQ(question.hitResult(), "NO") << rectangle;
    }
}

TEST(RedHotItemTest, MalformedItemLeavesTheQuestionEmpty) {
    AppState app{AppFolder("/nonexistent")};
    clsRedHot question{app};
    // The item is cut off and does not parse, so the question keeps an empty ident, an empty image
    // and a zero maximum.
    EXPECT_FALSE(question.initializeQuestion("<item ident=\"31\"><presentation>"));
    EXPECT_EQ(question.qid(), "");
    EXPECT_EQ(question.imageName(), "");
    EXPECT_EQ(question.getMaxMarks(), 0);
}

}  // namespace
}  // namespace quarnell
