/*
 * Checks that each of the program's windows, filled with sample content by its own opener, fits
 * the screen it is shown on. Each WindowCase pairs a window name, the object name of its closing
 * button and a lambda that builds the window against the ScreenTest fixture. Every case in
 * kWindows runs in WindowFitTest, which checks the frame and the button's placement. Only the
 * cases flagged growsWithTheScreen, picked by windowsWithContent, run in WindowRoomTest, which
 * checks the window's size. Case names serve as test names through nameOf and as printed
 * parameters through PrintTo.
 */
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <pugixml.hpp>
#include <vector>

#include "../simulation/SimulationItem.h"
#include "ScreenFixture.h"
#include "app/ui/frmAbout.h"
#include "questions/clsDragAndDrop.h"
#include "questions/ui/frmDragDrop.h"
#include "reports/ObjectiveTotals.h"
#include "reports/ui/frmRemark.h"
#include "simulation/clsSimulation.h"
#include "simulation/ui/frmSimulator.h"
#include "testing/QuizSettings.h"
#include "testing/ui/frmCustomize.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmImage.h"
#include "testing/ui/frmImage2.h"
#include "testing/ui/frmInstructions.h"
#include "testing/ui/frmQuizSetting.h"
#include "util/ui/frmQueMsgbox.h"

namespace quarnell {
namespace {

// A window of the program, filled as its caller fills it, and the button that closes it.
struct WindowCase {
    // Used as the test-name suffix and in failure messages, so it must stay a valid test name
    // without spaces.
    const char* name;
    // Object name looked up with findChild; a window with no child of that name fails the fit
    // test.
    const char* closeButton;
    // Builds and fills the window; a null result fails the fit test's ASSERT_TRUE.
    std::function<std::unique_ptr<QWidget>(test::ScreenTest&)> open;
    // The window has content to show: on a large screen it takes a good part of it.
    bool growsWithTheScreen = false;
};

// Lets the test framework print a case by its name in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const WindowCase& shown, std::ostream* out) { *out << shown.name; }

// Sample objective rows handed to frmRemark::GenerateGraph, so the report window has six rows of
// content to lay out.
const std::vector<ObjectiveTotal> kObjectives = {
    {"Network Fundamentals", 12, 9}, {"Network Access", 10, 6},
    {"IP Connectivity", 14, 7},      {"IP Services", 8, 8},
    {"Security Fundamentals", 9, 3}, {"Automation and Programmability", 7, 5},
};

// A diagram larger than any screen, with one piece for one area.
std::string largeDiagramItem() {
    // One drag-and-drop item: a single piece, P1, placed on big.png, and one response condition
    // that adds one mark when P1 lands inside the listed area. The frmDragDrop case writes both
    // pictures before the item is read.
    return R"(<item ident="9" type="Drag Drop" topic="Layers" level="Beginner" MaxMarks="1" )"
           R"(EvalComp="YES"><presentation><material><mattext>Drag it</mattext></material>)"
           R"(<response_xy><render_hotspot><material><matimage uri="big.png"/></material>)"
           R"(<response_label ident="P1"><material><matimage uri="piece.png"/></material>)"
           R"(</response_label></render_hotspot></response_xy></presentation><resprocessing>)"
           R"(<respcondition title="P1"><conditionvar><varinside>30,40 110,70</varinside>)"
           R"(</conditionvar><setvar action="Add">1</setvar></respcondition></resprocessing>)"
           R"(</item>)";
}

// Two fixtures sharing one base let the two suites run over different case lists: every window for
// the fit check, and only the growing ones for the room check.
class WindowFitTest : public test::ScreenTest, public ::testing::WithParamInterface<WindowCase> {};
class WindowRoomTest : public WindowFitTest {};

// Shown on the screen, the window's frame and its closing button lie inside the screen's
// available geometry; the button is not cut off by the window either.
TEST_P(WindowFitTest, KeepsItsFrameAndItsClosingButtonOnTheScreen) {
    const WindowCase& shown = GetParam();
    // The test owns the window through this pointer, so the window is destroyed when each test
    // ends.
    const std::unique_ptr<QWidget> window = shown.open(*this);
    // A failed build stops the test here, before settle dereferences the window.
    ASSERT_TRUE(window);
    settle(*window);
    // Screen rectangle in global coordinates, the same footing as frameGeometry and mapToGlobal
    // below.
    const QRect screen = available(*window);
    // frameGeometry includes the title bar and borders, so a window whose client area fits but
    // whose frame spills past the screen still fails.
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << shown.name << " frame " << window->frameGeometry().width() << "x"
        << window->frameGeometry().height() << " on " << screen.width() << "x" << screen.height();

    auto* button = window->findChild<QPushButton*>(QLatin1String(shown.closeButton));
    ASSERT_NE(button, nullptr) << shown.name;
    EXPECT_TRUE(button->isVisible()) << shown.name;
    // The button's top-left mapped to global coordinates, paired with its size, gives its
    // rectangle on the same footing as the screen.
    const QRect buttonOnScreen(button->mapToGlobal(QPoint()), button->size());
    EXPECT_TRUE(screen.contains(buttonOnScreen)) << shown.name;
    // Also checked in window coordinates: a button placed past the window's own edge is clipped
    // even when that spot lies on the screen.
    EXPECT_TRUE(
        window->rect().contains(QRect(button->mapTo(window.get(), QPoint()), button->size())))
        << shown.name;
}

// A window with content to show takes at least half the screen each way, on a large screen too.
TEST_P(WindowRoomTest, TakesAGoodPartOfTheScreen) {
    const WindowCase& shown = GetParam();
    const std::unique_ptr<QWidget> window = shown.open(*this);
    settle(*window);
    const QRect screen = available(*window);
    // Integer halves: on a 1920 by 1040 available area, the window needs at least 960 by 520.
    EXPECT_GE(window->width(), screen.width() / 2) << shown.name;
    EXPECT_GE(window->height(), screen.height() / 2) << shown.name;
}

// Eleven cases, in the fit suite's order; the trailing true marks the five that also run in the
// room suite.
const WindowCase kWindows[] = {
    {"frmRemark", "cmdOK",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         auto window = std::make_unique<frmRemark>(test.app, test.services.platform);
         window->setTitle(QStringLiteral("Practice Exam 2 Report"));
         window->GenerateGraph(kObjectives, 60, 38);
         return window;
     },
     true},
    {"frmExhibit", "cmdDone",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         auto window = std::make_unique<frmExhibit>(test.app, test.services.platform);
         // A 3000-character question, so the exhibit page has plenty of text to lay out.
         window->myQuestion = std::string(3000, 'x');
         window->showPage();
         return window;
     },
     true},
    {"frmImage", "cmdDone",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         auto window = std::make_unique<frmImage>(test.app, test.services.platform);
         // The picture is written into the fixture's folder, and the returned path is handed to
         // the window.
         window->navigate(test.writePicture("exhibit.png", {1800, 1300}));
         return window;
     },
     true},
    {"frmImage2", "cmdDone",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         auto window = std::make_unique<frmImage2>(test.app, test.services.platform);
         window->loadPicture(test.writePicture("exhibit.png", {1800, 1300}));
         return window;
     },
     true},
    {"frmDragDrop", "cmdOk",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         // Both pictures named by the diagram item are written before the item is read.
         test.writePicture("big.png", {1900, 1200});
         test.writePicture("piece.png", {60, 30});
         // A static keeps the question alive after the lambda returns, while the window built from
         // it is in use. Each call replaces the previous test's question, destroying it.
         static std::unique_ptr<clsDragAndDrop> question;
         question = std::make_unique<clsDragAndDrop>(test.app);
         question->initializeQuestion(largeDiagramItem());
         auto window = std::make_unique<frmDragDrop>(test.app, test.services.platform);
         // A failed setParam yields null, which the fit test reports through ASSERT_TRUE.
         if (!window->setParam(*question)) return nullptr;
         return window;
     },
     true},
    {"frmSimulator", "cmdOK",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         // Same static arrangement as the drag-and-drop case, so the question outlives the lambda.
         static std::unique_ptr<clsSimulation> question;
         question = std::make_unique<clsSimulation>(test.app);
         if (!question->initializeQuestion(test::simulationItem())) return nullptr;
         return std::make_unique<frmSimulator>(test.app, test.services.platform, *question);
     }},
    {"frmInstructions", "cmdStartTest",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         // Static, so the flag handed to the window outlives this lambda.
         static bool cancelled = false;
         return std::make_unique<frmInstructions>(test.app, test.services.platform, cancelled);
     }},
    {"frmCustomize", "cmdCancel",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmCustomize>(test.app, test.services.platform);
     }},
    {"frmQuizSetting", "cmdStartQuiz",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         // An empty XML document, static so it outlives the lambda that builds the settings window
         // around it.
         static const pugi::xml_document noQuizBank;
         return std::make_unique<frmQuizSetting>(test.app, test.services.platform,
                                                 QuizSettings(noQuizBank));
     }},
    {"frmAbout", "cmdOK",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmAbout>(test.app, test.services.platform);
     }},
    {"frmQueMsgbox", "cmdNo",
     [](test::ScreenTest& test) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmQueMsgbox>(test.app, test.services.platform);
     }},
};

// Keeps kWindows' order and picks only the cases with growsWithTheScreen set: frmRemark,
// frmExhibit, frmImage, frmImage2 and frmDragDrop.
std::vector<WindowCase> windowsWithContent() {
    std::vector<WindowCase> growing;
    for (const WindowCase& shown : kWindows) {
        if (shown.growsWithTheScreen) growing.push_back(shown);
    }
    return growing;
}

// Uses the case's name as the test's suffix, so a failure reads, for example, as
// Windows/WindowFitTest.KeepsItsFrameAndItsClosingButtonOnTheScreen/frmRemark.
std::string nameOf(const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Windows, WindowFitTest, ::testing::ValuesIn(kWindows), nameOf);
INSTANTIATE_TEST_SUITE_P(Windows, WindowRoomTest, ::testing::ValuesIn(windowsWithContent()),
                         nameOf);

}  // namespace
}  // namespace quarnell
