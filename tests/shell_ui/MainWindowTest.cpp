/*
 * Tests MDImain, the main window with its menus, start page and child windows. Each opening writes
 * scrambled System.qdt and Product.qdt files into a temporary folder and runs the early startup
 * load so AppState holds the title and practice count. It then builds the window, its menus and
 * its start page in the same order the startup uses. The scripted platform records message boxes,
 * tickers, help topics and files opened through the shell instead of showing them, so tests queue
 * replies and inspect what would have appeared. Real Qt modal dialogs are answered from a
 * zero-delay timer instead. Controls are found by object name, and RecordingLauncher stands in for
 * the exam starter so tests can see which kind each control asks for.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/StartupSequence.h"
#include "app/ui/ExamLauncher.h"
#include "app/ui/MDImain.h"
#include "content/AppState.h"
#include "content/ReportStore.h"
#include "platform/ui/HtmlView.h"
#include "reports/ui/frmReport.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "testing/ui/frmFirstScreen.h"

namespace quarnell {
namespace {

// Builds the system file with two confirmation messages, qc4 and rc1, a practice caption whose
// Count attribute is the given number, and a test time.
std::string systemFile(int practiceCount) {
    return "<SYSTEM_INFO><SystemMessages><Confirmation>"
           "<Message><CODE>qc4</CODE><DESCRIPTION>Do you really want to exit?</DESCRIPTION>"
           "</Message><Message><CODE>rc1</CODE><DESCRIPTION>Delete all saved reports?"
           "</DESCRIPTION></Message></Confirmation></SystemMessages>"
           "<CAPTION><TEST type=\"PracticeTest\" Count=\"" +
           std::to_string(practiceCount) +
           "\" Name=\"Practice Test\"/></CAPTION><TestTime>90</TestTime></SYSTEM_INFO>";
}

// Its NAME is what the tests expect as the window title and as the title of every message.
const std::string kProductFile =
    "<PRODUCT><NAME>Quarnell Exam Simulator</NAME><ENCRYPTION>tolvenic</ENCRYPTION>"
    "<PASSING>70</PASSING><TESTIMONIAL1>Quote</TESTIMONIAL1><TESTIMONIAL2>Source</TESTIMONIAL2>"
    "</PRODUCT>";

// A report store holding one saved response, for tests that need a result to exist.
const std::string kStoreWithOneResult =
    "<FinalTestResponse><TestResponse Type=\"Trial Test\"></TestResponse></FinalTestResponse>";

// Presses a button of the modal prompt once it is up.
void answerPrompt(const char* button) {
    // Must be called before the call that opens the prompt. That call blocks in the prompt's event
    // loop, which then runs this zero-delay timer once the prompt is up. A failed ASSERT here
    // returns from the lambda only.
    QTimer::singleShot(0, [button] {
        QWidget* prompt = QApplication::activeModalWidget();
        ASSERT_NE(prompt, nullptr);
        QTest::mouseClick(prompt->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

// Remembers which exams were started instead of starting them.
class RecordingLauncher : public ExamLauncher {
  public:
    // Keeps a reference to the caller's vector, so that vector must stay alive as long as the
    // launcher is used.
    explicit RecordingLauncher(std::vector<std::string>& started) : started_(started) {}
    void startTrialTest() override { started_.push_back("Trial"); }
    void startDiagnosticTest() override { started_.push_back("Diagnostic"); }
    // Records the number passed in, so mnuTest(3) shows up as "Practice 3".
    void startPracticeTest(int16_t number) override {
        started_.push_back("Practice " + std::to_string(number));
    }
    void startCustomizedTest() override { started_.push_back("Customized"); }
    void startQuiz() override { started_.push_back("Quiz"); }
    void startFinalTest() override { started_.push_back("Final"); }
    void offerKeptAttempt() override { started_.push_back("Kept"); }
    void startRetake(const std::string&, RetakeChoice) override { started_.push_back("Retake"); }
    void startDrill() override { started_.push_back("Drill"); }

  private:
    std::vector<std::string>& started_;
};

// The main window opened on a small application folder, as the splash opens it.
class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() { test::qtApplication(); }

    // May be called more than once in a test. Each call rewrites the system file with the given
    // count, reloads AppState and replaces the previous window. The default count is 3.
    MDImain& open(int practiceCount = 3) {
        const std::string word = test::TempAppFolder::defaults().contentWord;
        folder.writeScrambled("Database/System.qdt", systemFile(practiceCount), word);
        folder.writeScrambled("Database/Product.qdt", kProductFile, word);
        // Runs before the window is built, because the window takes its title and practice count
        // from app.
        StartupSequence(app).loadEarlyContent();
        window = std::make_unique<MDImain>(app, platform.platform);
        // Counts program ends instead of quitting, so tests can check when the end is reached.
        window->setProgramEnd([this] { ++programEnds; });
        window->createMenu();
        window->enableTestChoices();
        window->resize(1280, 800);
        window->show();
        window->showStartPage();
        return *window;
    }

    // If no item has the name, this records a non-fatal failure naming it and returns null.
    QAction* item(const char* name) const {
        auto* found = window->findChild<QAction*>(QLatin1String(name));
        if (!found) ADD_FAILURE() << "no menu item " << name;
        return found;
    }
    QMenu* menu(const char* name) const { return window->findChild<QMenu*>(QLatin1String(name)); }
    QWidget* currentChild() const {
        // The child area is a QStackedWidget named mdiClient. Its current widget is the child in
        // front.
        return window->findChild<QStackedWidget*>(QStringLiteral("mdiClient"))->currentWidget();
    }
    QStringList practiceCaptions() const {
        QStringList captions;
        for (QAction* practice : menu("mnuPractice")->actions()) captions << practice->text();
        return captions;
    }

    test::TempAppFolder folder;
    AppState app{folder.folder()};
    test::ScriptedPlatform platform;
    std::unique_ptr<MDImain> window;
    int programEnds = 0;
};

TEST_F(MainWindowTest, OpensMaximisableWithTheProductTitleAndTheStartPageInFront) {
    MDImain& main = open();
    EXPECT_EQ(main.objectName(), "MDImain");
    EXPECT_EQ(main.windowTitle(), "Quarnell Exam Simulator");
    EXPECT_EQ(currentChild(), main.startPage());
    // Top-level menus are also found as actions named mnuFile and mnuHelp.
    const QStringList menus = {item("mnuFile")->text(), item("mnuHelp")->text()};
    EXPECT_EQ(menus, QStringList({"&File", "&Help"}));
    QStringList fileItems;
    for (QAction* entry : menu("mnuFile")->actions()) fileItems << entry->text();
    // The empty caption is the separator before Exit.
    EXPECT_EQ(fileItems, QStringList({"&Mock Exam", "&Report", "&Settings...", "", "E&xit"}));
    QStringList examItems;
    for (QAction* entry : menu("mnuMockTest")->actions()) examItems << entry->text();
    EXPECT_EQ(examItems, QStringList({"&Trial", "&Diagnostic", "&Practice", "Customi&zed", "&Quiz",
                                      "&Final"}));
    QStringList helpItems;
    for (QAction* entry : menu("mnuHelp")->actions()) helpItems << entry->text();
    EXPECT_EQ(helpItems,
              QStringList({"&Quarnell Help Content", "Exam Simulator Guide", "Tips N Tricks",
                           "Q&uick Revision Notes", "", "&About Quarnell Exam Simulator"}));
}

TEST_F(MainWindowTest, SettingsItemOpensTheSettingsDialogOverTheWindow) {
    open();
    QString shownName;
    QWidget* shownOver = nullptr;
    // Queued before the trigger. It records which modal dialog came up and over which parent, then
    // closes it so that trigger() returns.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        shownName = shown->objectName();
        shownOver = shown->parentWidget();
        shown->close();
    });
    item("mnuSettings")->trigger();
    EXPECT_EQ(shownName, "SettingsDialog");
    EXPECT_EQ(shownOver, window.get());
}

// The first practice entry is always "Practice Exam 1", and later ones use the Name attribute plus
// their number. With a count of 10, the tenth entry has its own caption. Start-page choices beyond
// the count are hidden, and choice 10 is disabled in both cases.
TEST_F(MainWindowTest, PracticeMenuFollowsTheSystemFileCount) {
    struct Case {
        int count;
        QStringList captions;
        int lastChoiceShown;
    };
    const Case cases[] = {
        {3, {"Practice Exam 1", "Practice Test 2", "Practice Test 3"}, 3},
        {10,
         {"Practice Exam 1", "Practice Test 2", "Practice Test 3", "Practice Test 4",
          "Practice Test 5", "Practice Test 6", "Practice Test 7", "Practice Test 8",
          "Practice Test 9", "TKRV4M Mock Exam"},
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        open(c.count);
        EXPECT_EQ(practiceCaptions(), c.captions);
        EXPECT_EQ(app.iPracticeTestCount, c.count);
        // For example, with a count of 3 choices 1 to 3 are shown and choices from 4 up to
        // kPracticeChoices are hidden.
        for (int number = 1; number <= frmFirstScreen::kPracticeChoices; ++number) {
            auto* choice = window->startPage()->findChild<QRadioButton*>(
                QStringLiteral("optTest(%1)").arg(number));
            EXPECT_EQ(choice->isHidden(), number > c.lastChoiceShown) << number;
        }
        auto* mockExam = window->startPage()->findChild<QRadioButton*>("optTest(10)");
        EXPECT_FALSE(mockExam->isEnabled());
    }
}

// A Count attribute that is not a number brings up one Error message quoting the value. It also
// leaves the practice menu with only its first entry and sets the count to 0. Building the menu is
// enough for this, without showing the window.
TEST_F(MainWindowTest, PracticeCountThatIsNoNumberIsShownAndOnlyTheFirstPracticeStays) {
    const std::string word = test::TempAppFolder::defaults().contentWord;
    folder.writeScrambled("Database/System.qdt",
                          "<SYSTEM_INFO><CAPTION><TEST type=\"PracticeTest\" Count=\"many\" "
                          "Name=\"Practice Test\"/></CAPTION></SYSTEM_INFO>",
                          word);
    folder.writeScrambled("Database/Product.qdt", kProductFile, word);
    StartupSequence(app).loadEarlyContent();
    MDImain main(app, platform.platform);
    main.createMenu();
    ASSERT_EQ(platform.messages.shown().size(), 1u);
    EXPECT_EQ(platform.messages.shown().front().icon, PromptIcon::Error);
    EXPECT_NE(platform.messages.shown().front().text.find("\"many\""), std::string::npos);
    QStringList captions;
    for (QAction* practice : main.findChild<QMenu*>("mnuPractice")->actions()) {
        captions << practice->text();
    }
    EXPECT_EQ(captions, QStringList({"Practice Exam 1"}));
    EXPECT_EQ(app.iPracticeTestCount, 0);
}

// Each round deletes both files and then writes only those the case names. The Tips menu item and
// Label6 follow the notes file, and the Tips N Tricks menu item and Label7 follow the tips page.
TEST_F(MainWindowTest, TipsEntriesAreHiddenWhileTheirFilesAreAbsent) {
    struct Case {
        bool notes;
        bool tipsPage;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "notes " << c.notes << ", tips page " << c.tipsPage);
        std::filesystem::remove(folder.path("Database/Tips.qdt"));
        std::filesystem::remove(folder.path("Database/TipsNTricks.html"));
        if (c.notes) folder.writeScrambled("Database/Tips.qdt", "<p>notes</p>", "tolvenic");
        if (c.tipsPage) folder.writePlain("Database/TipsNTricks.html", "<p>tips</p>");
        open();
        frmFirstScreen* page = window->startPage();
        EXPECT_EQ(item("mnuTips")->isVisible(), c.notes);
        EXPECT_EQ(page->findChild<QLabel*>("Label6")->isHidden(), !c.notes);
        EXPECT_EQ(item("mnuTipsNTricks")->isVisible(), c.tipsPage);
        EXPECT_EQ(page->findChild<QLabel*>("Label7")->isHidden(), !c.tipsPage);
    }
}

// Answering No leaves the window open. A child shown before the exit is replaced by the start
// page, iReply holds the No reply, and no ticker is made and no program end happens.
TEST_F(MainWindowTest, ExitAnsweredNoKeepsTheWindowWithTheStartPageInFront) {
    MDImain& main = open();
    auto* notes = new QWidget;
    main.showChild(notes);
    answerPrompt("cmdNo");
    // The prompt is answered through answerPrompt because it is a real modal dialog, not one of
    // the scripted messages.
    item("mnuExit")->trigger();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(currentChild(), main.startPage());
    EXPECT_EQ(main.iReply, kReplyNo);
    EXPECT_EQ(platform.tickers.created(), 0u);
    EXPECT_EQ(programEnds, 0);
}

// After Yes, the window first stays open behind a modal frmLogout with a 1000 ms ticker. The
// program ends only on the second tick, when the closing picture is hidden.
TEST_F(MainWindowTest, ExitAnsweredYesShowsTheClosingPictureForTwoTicksThenEnds) {
    MDImain& main = open();
    answerPrompt("cmdYes");
    main.close();
    EXPECT_TRUE(main.isVisible());
    auto* logout = main.findChild<QWidget*>("frmLogout");
    ASSERT_NE(logout, nullptr);
    EXPECT_TRUE(logout->isVisible());
    EXPECT_TRUE(logout->isModal());
    EXPECT_EQ(platform.tickers.latest().interval, 1000);
    // The closing picture says the program closes, not that it loads.
    EXPECT_EQ(logout->findChild<QLabel*>("lblStatus")->text(), "Closing the exam simulator ...");

    // Ticks are fired by hand through the scripted ticker, so no real time passes.
    platform.tickers.fireLatest();
    EXPECT_EQ(programEnds, 0);
    platform.tickers.fireLatest();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(logout->isVisible());
}

// Even an exit answered No shows the practice choices again to match the system file. Choice 5,
// hidden by hand, comes back because the count is 5.
TEST_F(MainWindowTest, ExitShowsThePracticeChoicesOfTheSystemFileAgain) {
    MDImain& main = open(5);
    auto* fifth = main.startPage()->findChild<QRadioButton*>("optTest(5)");
    fifth->hide();
    answerPrompt("cmdNo");
    main.close();
    EXPECT_FALSE(fifth->isHidden());
}

// Without a store, only an information message appears and nothing is deleted. With a store, a
// question defaulting to No appears: No keeps the file, and Yes deletes it and disables both the
// reset item and the history item.
TEST_F(MainWindowTest, ResetAllAsksRc1AndDeletesTheStoreOnYesOnly) {
    struct Case {
        bool storeSaved;
        int reply;
        std::string shownText;
        bool storeLeft;
        bool itemsEnabled;
    };
    const Case cases[] = {
        {false, kReplyYes, "There is no saved report.", false, true},
        {true, kReplyNo, "Delete all saved reports?", true, true},
        {true, kReplyYes, "Delete all saved reports?", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownText + (c.reply == kReplyYes ? " Yes" : " No"));
        std::filesystem::remove(folder.path("Database/Report/MainReport.qdt"));
        if (c.storeSaved)
            folder.writeStretched("Database/Report/MainReport.qdt", kStoreWithOneResult);
        open();
        // A reply is queued only when a question will be asked, since the no-store case shows
        // plain information.
        if (c.storeSaved) platform.messages.queueReply(c.reply);
        item("mnuRestAllTest")->trigger();
        ASSERT_FALSE(platform.messages.shown().empty());
        const auto& shown = platform.messages.shown().back();
        EXPECT_EQ(shown.text, c.shownText);
        EXPECT_EQ(shown.icon, c.storeSaved ? PromptIcon::Question : PromptIcon::Information);
        EXPECT_EQ(shown.question, c.storeSaved);
        if (c.storeSaved) EXPECT_EQ(shown.byDefault, PromptDefault::No);
        EXPECT_EQ(shown.title, "Quarnell Exam Simulator");
        EXPECT_EQ(folder.exists("Database/Report/MainReport.qdt"), c.storeLeft);
        EXPECT_EQ(item("mnuRestAllTest")->isEnabled(), c.itemsEnabled);
        // The history item is enabled only while a store exists and has not just been deleted.
        EXPECT_EQ(item("mnuOverall")->isEnabled(), c.storeSaved && c.itemsEnabled);
    }
}

// The history item is off when there is no store file. A store with no responses enables it but
// triggering it only shows a message. After the store gains a result, the same item opens
// frmReport without another message, because the store is read when the item is triggered.
TEST_F(MainWindowTest, PerformanceHistoryIsOffWithoutStoreAndTellsWhenItHoldsNoReport) {
    open();
    EXPECT_FALSE(item("mnuOverall")->isEnabled());

    folder.writeStretched("Database/Report/MainReport.qdt", "<FinalTestResponse/>");
    open();
    ASSERT_TRUE(item("mnuOverall")->isEnabled());
    item("mnuOverall")->trigger();
    ASSERT_EQ(platform.messages.texts(), std::vector<std::string>{"There is no saved report."});
    EXPECT_EQ(platform.messages.shown().back().icon, PromptIcon::Information);
    EXPECT_TRUE(item("mnuOverall")->isEnabled());

    // With a saved result the history opens in the report window, without a message.
    folder.writeStretched("Database/Report/MainReport.qdt", kStoreWithOneResult);
    item("mnuOverall")->trigger();
    EXPECT_EQ(platform.messages.texts().size(), 1u);
    EXPECT_NE(window->findChild<frmReport*>(), nullptr);
}

TEST_F(MainWindowTest, ExamItemsAndTheStartPageStartTheirKindOfExam) {
    folder.writeStretched("Database/quar", "<ANSWERS/>");  // Start reads the answer bank first
    MDImain& main = open();
    std::vector<std::string> started;
    main.setExamLauncher(std::make_unique<RecordingLauncher>(started));
    // mnuTest(n) starts practice test n. The launcher is set after open(), so every start from
    // here on goes to the recorder.
    for (const char* name : {"mnuTrial", "mnuDiagnostic", "mnuTest(1)", "mnuTest(3)",
                             "mnuCustomized", "mnuQuiz", "mnuFinal"}) {
        item(name)->trigger();
    }
    // The start page's Final choice plus its Start button starts a second Final.
    main.startPage()->findChild<QRadioButton*>("optFinal")->click();
    main.startPage()->findChild<QPushButton*>("cmdStart")->click();
    EXPECT_EQ(started, std::vector<std::string>({"Trial", "Diagnostic", "Practice 1", "Practice 3",
                                                 "Customized", "Quiz", "Final", "Final"}));
}

// With no quiz file, the Quiz item shows an information message, leaves the start page in front
// and keeps the exam menu enabled.
TEST_F(MainWindowTest, QuizWithoutAQuizFileSaysSoAndKeepsTheStartPage) {
    MDImain& main = open();
    item("mnuQuiz")->trigger();
    ASSERT_EQ(platform.messages.texts(),
              std::vector<std::string>{"No quiz is currently available."});
    EXPECT_EQ(platform.messages.shown().front().icon, PromptIcon::Information);
    EXPECT_TRUE(main.startPage()->isVisible());
    EXPECT_TRUE(item("mnuMockTest")->isEnabled());
}

// setTestMenus(false) disables File and the notes item but leaves the exam menus usable. Passing
// true enables them again.
TEST_F(MainWindowTest, TestMenusTurnFileAndTheNotesOffAndOnAgain) {
    folder.writeScrambled("Database/Tips.qdt", "<p>notes</p>", "tolvenic");
    open();
    window->setTestMenus(false);
    EXPECT_FALSE(item("mnuFile")->isEnabled());
    EXPECT_FALSE(item("mnuTips")->isEnabled());
    EXPECT_TRUE(item("mnuMockTest")->isEnabled());
    EXPECT_TRUE(item("mnuQuiz")->isEnabled());
    window->setTestMenus(true);
    EXPECT_TRUE(item("mnuFile")->isEnabled());
    EXPECT_TRUE(item("mnuTips")->isEnabled());
}

// The help content item goes to the help service as a topic path. The guide and the tips page go
// to the shell as full paths inside the Database folder, in trigger order.
TEST_F(MainWindowTest, HelpItemsOpenTheHelpTopicTheGuideAndTheTipsPage) {
    folder.writePlain("Database/TipsNTricks.html", "<p>tips</p>");
    open();
    item("mnuInstruction")->trigger();
    item("mnuExam")->trigger();
    item("mnuTipsNTricks")->trigger();
    EXPECT_EQ(platform.help.topics, std::vector<std::string>{"html\\test_instruct.htm"});
    ASSERT_EQ(platform.shell.opened.size(), 2u);
    EXPECT_EQ(platform.shell.opened[0],
              folder.path("Database/Quarnell_Exam_Simulator_Guide.pdf").string());
    EXPECT_EQ(platform.shell.opened[1], folder.path("Database/TipsNTricks.html").string());
}

// The notes open as the child frmweb in front. While it is there the title gains " - [Quick
// Revision Notes]" and File is disabled. OK brings the start page, the plain title and File back,
// and leaves no plain Tips.html behind.
TEST_F(MainWindowTest, RevisionNotesOpenAsAChildAndOkBringsTheStartPageBack) {
    folder.writeScrambled("Database/Tips.qdt", "<p>Subnetting in one page</p>", "tolvenic");
    MDImain& main = open();
    item("mnuTips")->trigger();
    QWidget* notes = currentChild();
    ASSERT_EQ(notes->objectName(), "frmweb");
    EXPECT_EQ(main.windowTitle(), "Quarnell Exam Simulator - [Quick Revision Notes]");
    EXPECT_FALSE(item("mnuFile")->isEnabled());

    QTest::mouseClick(notes->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    EXPECT_EQ(currentChild(), main.startPage());
    EXPECT_EQ(main.windowTitle(), "Quarnell Exam Simulator");
    EXPECT_TRUE(item("mnuFile")->isEnabled());
    EXPECT_FALSE(folder.exists("Database/Tips.html"));
}

TEST_F(MainWindowTest, PageViewGuardPopsUpTheOneItemMenuThatOpensTheAboutBox) {
    MDImain& main = open();
    auto* child = new QWidget;
    auto* view = new HtmlView(child);
    (new QVBoxLayout(child))->addWidget(view);
    main.showChild(child);

    // Emitting the signal directly, instead of clicking, checks that the window answers a view
    // inside any child shown through showChild. The popup's one item carries the application title
    // and opens the modal frmAbout.
    emit view->guardTriggered(main.mapToGlobal(QPoint(200, 200)));
    QMenu* popup = menu("mnuPopup");
    ASSERT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().front()->text(), "Quarnell Exam Simulator");
    popup->hide();

    QString shownDialog;
    QTimer::singleShot(0, [&shownDialog] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shownDialog = dialog->objectName();
        dialog->close();
    });
    popup->actions().front()->trigger();
    EXPECT_EQ(shownDialog, "frmAbout");
}

}  // namespace
}  // namespace quarnell
