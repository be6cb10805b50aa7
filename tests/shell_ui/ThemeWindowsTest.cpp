/*
 * Checks every window of the program under several looks. Each window is made through a WindowCase
 * factory after Theme::apply sets a look, then shown at 900×640 and grabbed, so that its average
 * lightness, font sizes, style sheets and disabled buttons can be checked. The parameterized tests
 * run every window against three looks that mix light and dark with text sizes from 100 to 200
 * percent. Two fixed tests cover the main window's menu bar and a look change while a window is
 * already open. The fixture's destructor puts back the test look, so a look applied in one test
 * never carries into the next.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/MDImain.h"
#include "app/ui/SettingsDialog.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmweb.h"
#include "content/AppState.h"
#include "questions/ui/frmDragDrop.h"
#include "questions/ui/frmRedhot.h"
#include "questions/ui/frmTextDragDrop.h"
#include "reports/ui/frmRemark.h"
#include "reports/ui/frmReport.h"
#include "support/Contrast.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "testing/QuizSettings.h"
#include "testing/ui/frmCustomize.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmFirstScreen.h"
#include "testing/ui/frmImage2.h"
#include "testing/ui/frmInstructions.h"
#include "testing/ui/frmQueOptbox.h"
#include "testing/ui/frmQuestion.h"
#include "testing/ui/frmQuizSetting.h"
#include "testing/ui/frmResponse.h"
#include "util/ui/Theme.h"
#include "util/ui/frmOneMsgbox.h"

namespace quarnell {
namespace {

// The windows of the program, each made empty as its caller first makes it.
struct WindowCase {
    // Becomes part of each test's name, so it must use only letters, digits and underscores, as
    // gtest requires of parameter names.
    const char* name;
    // Takes the fixture's AppState and platform and returns an owning pointer, so each window is
    // destroyed when its test ends.
    std::function<std::unique_ptr<QWidget>(AppState&, Platform&)> make;
};

// Serves the windows whose constructor takes exactly (AppState&, Platform&); the others below get
// their own lambdas.
template <typename Window>
WindowCase windowCase(const char* name) {
    return {name, [](AppState& app, Platform& platform) -> std::unique_ptr<QWidget> {
                return std::make_unique<Window>(app, platform);
            }};
}

// A function-local static, built once on first use, which here is the instantiation of the test
// suite.
const std::vector<WindowCase>& windows() {
    static const std::vector<WindowCase> cases = {
        windowCase<MDImain>("MDImain"),
        windowCase<frmFirstScreen>("frmFirstScreen"),
        windowCase<frmAbout>("frmAbout"),
        windowCase<frmweb>("frmweb"),
        windowCase<frmQuestion>("frmQuestion"),
        windowCase<frmResponse>("frmResponse"),
        windowCase<frmReport>("frmReport"),
        windowCase<frmRemark>("frmRemark"),
        windowCase<frmCustomize>("frmCustomize"),
        windowCase<frmExhibit>("frmExhibit"),
        windowCase<frmImage2>("frmImage2"),
        windowCase<frmOneMsgbox>("frmOneMsgbox"),
        windowCase<frmQueOptbox>("frmQueOptbox"),
        windowCase<frmRedhot>("frmRedhot"),
        windowCase<frmTextDragDrop>("frmTextDragDrop"),
        windowCase<frmDragDrop>("frmDragDrop"),
        {"frmInstructions",
         [](AppState& app, Platform& platform) -> std::unique_ptr<QWidget> {
             // Static, so the flag outlives every window made from this entry; all of them share
             // it.
             static bool cancelled = false;
             return std::make_unique<frmInstructions>(app, platform, cancelled);
         }},
        {"frmQuizSetting",
         [](AppState& app, Platform& platform) -> std::unique_ptr<QWidget> {
             // An empty document and the settings made from it are static so they outlive the
             // windows that are given them, matching a quiz window made before any bank is chosen.
             static const pugi::xml_document emptyQuizBank;
             static const QuizSettings offered(emptyQuizBank);
             return std::make_unique<frmQuizSetting>(app, platform, offered);
         }},
        {"SettingsDialog",
         [](AppState&, Platform& platform) -> std::unique_ptr<QWidget> {
             // SettingsDialog needs only the platform, so the AppState is ignored.
             return std::make_unique<SettingsDialog>(platform);
         }},
    };
    return cases;
}

// name goes into the test name; choice is the look and text percent handed to Theme::apply.
struct Look {
    const char* name;
    LookChoice choice;
};

class ThemeWindowsTest : public ::testing::TestWithParam<std::tuple<WindowCase, Look>> {
  protected:
    ThemeWindowsTest() { test::qtApplication(); }
    // Resets to the standard test look whatever look the test applied, so test order cannot change
    // results.
    ~ThemeWindowsTest() override { Theme::apply(test::qtApplication(), test::testLook()); }

    // Declared before app, which is built from folder.folder().
    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform services;
};

TEST_P(ThemeWindowsTest, WindowAndItsTextFollowTheLook) {
    const auto& [window, look] = GetParam();
    // The look is applied before the window is made, since each window must be made in that look.
    Theme::apply(test::qtApplication(), look.choice);
    const Theme& theme = Theme::current();
    std::unique_ptr<QWidget> shown = window.make(app, services.platform);
    // Every window gets the same size before it is grabbed.
    shown->resize(900, 640);
    shown->show();
    // Lets the pending show, layout and paint events run, so the grab shows the finished window.
    QApplication::processEvents();

    // Each branch checks its own limit, leaving a middle band between them. For example, a dark
    // window averaging 120 fails, and a light one averaging 140 fails too.
    const double lightness = test::averageLightness(shown->grab().toImage());
    if (theme.isDark()) {
        EXPECT_LT(lightness, 110) << "a dark window drawn light";
    } else {
        EXPECT_GT(lightness, 150) << "a light window drawn dark";
    }
    // The window's font must equal the theme's normal size at the chosen percent. At 175 percent,
    // for example, the live-switch test expects kNormalPoints × 1.75.
    EXPECT_DOUBLE_EQ(shown->font().pointSizeF(), theme.points(Theme::kNormalPoints));
    // Every colour and size a style sheet names is one the theme has.
    static const QRegularExpression unfilled(QStringLiteral(R"(\{\w+(:[#0-9A-Fa-f.]+)?\})"));
    // findChildren does not include the widget it is called on, so the window itself is added to
    // the list.
    QList<QWidget*> styled = shown->findChildren<QWidget*>();
    styled.append(shown.get());
    // The pattern matches a placeholder left in a style sheet: a brace-wrapped word with an
    // optional colon and hex or dotted default, such as "{strip}" or "{strip:#fff}".
    for (QWidget* widget : styled) {
        EXPECT_FALSE(widget->styleSheet().contains(unfilled)) << widget->objectName().toStdString();
    }
    // No label or button keeps a fixed size below the chosen text size.
    for (QWidget* child : shown->findChildren<QWidget*>()) {
        // Only labels and buttons are checked; other widgets may keep smaller text.
        if (!qobject_cast<QLabel*>(child) && !qobject_cast<QAbstractButton*>(child)) continue;
        // 0.05 points of slack absorbs rounding in point sizes scaled by the text percent.
        EXPECT_GE(child->font().pointSizeF(), theme.points(Theme::kNormalPoints) - 0.05)
            << child->objectName().toStdString();
    }
}

// A button that cannot be used is drawn differently from one that can, in every look.
TEST_P(ThemeWindowsTest, DisabledButtonsLookDisabled) {
    const auto& [window, look] = GetParam();
    Theme::apply(test::qtApplication(), look.choice);
    std::unique_ptr<QWidget> shown = window.make(app, services.platform);
    shown->resize(900, 640);
    shown->show();
    QApplication::processEvents();
    for (QPushButton* button : shown->findChildren<QPushButton*>()) {
        // Hidden or already disabled buttons are skipped, because there is no usable picture to
        // compare against.
        if (!button->isVisible() || !button->isEnabled()) continue;
        const QImage usable = button->grab().toImage();
        button->setEnabled(false);
        QApplication::processEvents();
        EXPECT_NE(button->grab().toImage(), usable) << button->objectName().toStdString();
        // Re-enabled, so the next button is grabbed in a window whose other buttons are unchanged.
        button->setEnabled(true);
    }
}

// Repeated in light and dark, with a fresh main window each time, since a dimmed menu must differ
// in both.
TEST_F(ThemeWindowsTest, MenuThatCannotBeUsedLooksDisabled) {
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
        Theme::apply(test::qtApplication(), {.appearance = appearance});
        MDImain shown(app, services.platform);
        shown.show();
        QApplication::processEvents();
        const QImage usable = shown.menuBar()->grab().toImage();
        shown.setTestMenus(false);
        QApplication::processEvents();
        EXPECT_NE(shown.menuBar()->grab().toImage(), usable);
    }
}

// Switches from light to dark at 175 percent while the window stays open; after events run it must
// be redrawn dark with its start page's text scaled.
TEST_F(ThemeWindowsTest, OpenWindowIsRedrawnInANewLook) {
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Light});
    MDImain shown(app, services.platform);
    shown.resize(900, 640);
    shown.show();
    ASSERT_GT(test::averageLightness(shown.grab().toImage()), 150);

    Theme::apply(test::qtApplication(), {.appearance = Appearance::Dark, .textPercent = 175});
    QApplication::processEvents();
    EXPECT_LT(test::averageLightness(shown.grab().toImage()), 110);
    EXPECT_DOUBLE_EQ(shown.startPage()->font().pointSizeF(), Theme::kNormalPoints * 1.75);
}

// Every window is combined with every look, giving test names such as "MDImain_Dark150".
INSTANTIATE_TEST_SUITE_P(
    Windows, ThemeWindowsTest,
    ::testing::Combine(
        ::testing::ValuesIn(windows()),
        ::testing::Values(Look{"Light100", {.appearance = Appearance::Light, .textPercent = 100}},
                          Look{"Dark150", {.appearance = Appearance::Dark, .textPercent = 150}},
                          Look{"Light200", {.appearance = Appearance::Light, .textPercent = 200}})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace quarnell
