/*
 * Checks how start-up runs through ApplicationStart::begin against a scripted platform: what it
 * writes to the log, the splash it shows, and how broken or missing content files end it. The
 * fixture ties an AppState to the test's folder and an ApplicationStart to the scripted platform,
 * and records any exit code the start reports through its callback. Splash ticks are fired by hand
 * through platform.tickers, so each test decides when the deferred loading runs. It can then check
 * the state both before and after that loading.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "content/AppState.h"
#include "app/ui/ApplicationStart.h"
#include "app/ui/MDImain.h"
#include "support/RecordingScreenshots.h"
#include "support/SampleContent.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "testing/ui/frmFirstScreen.h"

namespace quarnell {
namespace {

// The log is its entries joined with no separator, each starting with kStem (the first entry is
// the stem alone). Building the expected texts by concatenation keeps the four-entry stop an exact
// prefix of the full six-entry start.
const std::string kStem = "Starting the application.................";
const std::string kFirstFourEntries = kStem + kStem + "+ Making Enc object" + kStem +
                                      "loading system file" + kStem + " populating message";
const std::string kAllSixEntries =
    kFirstFourEntries + kStem + " loading product" + kStem + " end main";

// Returns the first visible top-level widget with that object name, or null, so a test can tell
// whether the splash is still on screen.
QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) return window;
    }
    return nullptr;
}

// The application folder the build makes from the bundled sample content, one per test.
class StartupTest : public ::testing::Test {
  protected:
    // qtApplication must run before any widget is made. Throwing on a failed build stops the test
    // before any check runs against a folder that was never built.
    StartupTest() {
        test::qtApplication();
        if (!test::buildBundledAppFolder(folder)) throw std::runtime_error("qbank build failed");
    }

    // Replaces a content file with a scrambled text that is not XML.
    void spoil(std::string_view relative, std::string_view passWord) const {
        // The fixture's tests pass either the folder's own content word (the product file) or a
        // different word (the question bank) to get different failures.
        folder.writeScrambled(relative, "<cut", passWord);
    }

    // Start-up writes its entries to log.txt in the application folder, so the folder's copy is
    // the log under test.
    std::string log() const { return folder.read("log.txt"); }
    std::string contentWord() const { return test::TempAppFolder::defaults().contentWord; }

    // Ticks the splash until it has gone.
    void tickSplash() {
        // The first fire only lets the splash paint; the second runs the loading, so two fires
        // take start-up past the splash.
        platform.tickers.fire(0);
        platform.tickers.fire(0);
    }

    // Members are built in declaration order: folder before app, which is made from
    // folder.folder(), and platform before start, which is handed platform.platform. Reordering
    // them would pass unbuilt objects.
    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform platform;
    // Stays empty unless start reports an exit, so the non-fatal tests can check that nothing
    // ended the program.
    std::optional<int> exitCode;
    ApplicationStart start{app, platform.platform, [this](int code) { exitCode = code; }};
};

// begin writes all six log entries before any tick, then leaves the splash up with ticker 0 armed.
TEST_F(StartupTest, FreshStartLogsSixEntriesAndOpensTheStartPageAfterTheSplash) {
    ASSERT_TRUE(start.begin());
    EXPECT_EQ(log(), kAllSixEntries);
    EXPECT_EQ(app.strAppTitle, "Quarnell Exam Simulator");
    ASSERT_NE(shownWindow("frmSplash"), nullptr);
    EXPECT_EQ(shownWindow("frmSplash")->findChild<QLabel*>("lblStatus")->text(),
              "Loading the question bank ...");
    EXPECT_EQ(platform.tickers.state(0).interval, 1);

    // The first tick only lets the splash paint.
    platform.tickers.fire(0);
    // After the first tick nothing has loaded yet and no main window exists.
    EXPECT_EQ(start.mainWindow(), nullptr);
    EXPECT_FALSE(app.contentStore.getQuestionXML("Trial Test"));

    platform.tickers.fire(0);
    // The second tick loads the question bank, removes the splash, restores the cursor and shows
    // the main window with its start page.
    EXPECT_TRUE(app.contentStore.getQuestionXML("Trial Test"));
    EXPECT_EQ(shownWindow("frmSplash"), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_NE(start.mainWindow(), nullptr);
    EXPECT_TRUE(start.mainWindow()->isVisible());
    EXPECT_EQ(start.mainWindow()->windowTitle(), "Quarnell Exam Simulator");
    EXPECT_TRUE(start.mainWindow()->startPage()->isVisible());
    ASSERT_TRUE(app.system.practiceCaption());
    EXPECT_EQ(app.iPracticeTestCount, app.system.practiceCaption()->count);
    EXPECT_TRUE(platform.messages.shown().empty());
    EXPECT_FALSE(exitCode);
    // The loading done on the tick adds no further log entries.
    EXPECT_EQ(log(), kAllSixEntries);
}

// A spoiled product file makes begin fail before any splash, after the fourth log entry, with one
// untitled error message.
TEST_F(StartupTest, BadProductFileShowsQe7WithoutTitleAndStopsAfterFourEntries) {
    spoil("Database/Product.qdt", contentWord());
    EXPECT_FALSE(start.begin());
    EXPECT_EQ(log(), kFirstFourEntries);
    ASSERT_EQ(platform.messages.shown().size(), 1u);
    const auto& shown = platform.messages.shown().front();
    EXPECT_EQ(shown.text, app.system.message("qe7"));
    // Makes sure the qe7 lookup found text, so the equality above is not merely empty against
    // empty.
    EXPECT_FALSE(shown.text.empty());
    EXPECT_EQ(shown.title, "");
    EXPECT_EQ(shown.icon, PromptIcon::Error);
    EXPECT_EQ(shownWindow("frmSplash"), nullptr);
}

// Each case copies the built folder into its own TempAppFolder and removes one file there, leaving
// the fixture's folder untouched for the next case.
TEST_F(StartupTest, FatalContentBeforeTheSplashTicksEndsStartUpWithItsText) {
    struct Case {
        const char* missingFile;
        std::string expectedText;
    };
    const Case cases[] = {
        {"Database/System.qdt",
         "Error in Skipjack EncryptFile procedure (Source file does not exist)."},
        {"Database/quar", std::string(AnswerBank::kMissingMessage)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missingFile);
        test::TempAppFolder other;
        // recursive copies the whole tree; overwrite_existing lets it replace any file the new
        // folder already holds.
        std::filesystem::copy(folder.root(), other.root(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(other.path(c.missingFile));
        AppState otherApp{other.folder()};
        test::ScriptedPlatform otherPlatform;
        ApplicationStart otherStart(otherApp, otherPlatform.platform, [](int) {});
        EXPECT_FALSE(otherStart.begin());
        ASSERT_FALSE(otherPlatform.messages.shown().empty());
        EXPECT_EQ(otherPlatform.messages.shown().back().text, c.expectedText);
        EXPECT_EQ(otherPlatform.messages.shown().back().icon, PromptIcon::Error);
    }
}

// begin still succeeds because the bank is read only on the second tick. That tick shows qe1 under
// the application title, reports kFatalExitCode and opens no main window.
TEST_F(StartupTest, UnreadableQuestionBankShowsQe1AndEndsTheProgramOnTheSecondTick) {
    spoil("Database/QuestionBank.qdt", "tolvenic");
    ASSERT_TRUE(start.begin());
    tickSplash();
    ASSERT_EQ(platform.messages.shown().size(), 1u);
    EXPECT_EQ(platform.messages.shown().front().text, app.system.message("qe1"));
    EXPECT_EQ(platform.messages.shown().front().title, "Quarnell Exam Simulator");
    EXPECT_EQ(exitCode, ApplicationStart::kFatalExitCode);
    EXPECT_EQ(start.mainWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A missing bank, unlike an unreadable one, is only reported: no exit code is set and the main
// window still opens.
TEST_F(StartupTest, MissingQuestionBankIsShownAndTheProgramOpensWithoutExams) {
    std::filesystem::remove(folder.path("Database/QuestionBank.qdt"));
    ASSERT_TRUE(start.begin());
    tickSplash();
    ASSERT_EQ(platform.messages.shown().size(), 1u);
    EXPECT_EQ(platform.messages.shown().front().icon, PromptIcon::Error);
    EXPECT_FALSE(exitCode);
    ASSERT_NE(start.mainWindow(), nullptr);
    EXPECT_TRUE(start.mainWindow()->isVisible());
}

}  // namespace
}  // namespace quarnell
