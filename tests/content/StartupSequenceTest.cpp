/*
 * Drives the start-up sequence against a temporary application folder and checks what it loads
 * into AppState, what it writes to the start-up log, and which failures end the program with a
 * thrown ContentError rather than becoming notices returned by takeNotices. The fixture writes a
 * complete folder, and each test then damages the one file it is about. The tests call
 * loadEarlyContent, loadAnswerBank and loadQuestionBank in that order. Log entries are appended
 * with no separator, so an expected log is the plain concatenation of the entry strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/AppState.h"
#include "app/StartupSequence.h"
#include "content/ContentError.h"
#include "content/StoreCarryOver.h"
#include "content/clsCryptAPI.h"
#include "support/TempAppFolder.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

// Expected log entries, all sharing one prefix; loadEarlyContent writes the first five,
// loadAnswerBank the last, and loadQuestionBank adds none.
const std::string kEntry1 = "Starting the application.................";
const std::string kEntry3 = "Starting the application.................+ Making Enc object";
const std::string kEntry4 = "Starting the application.................loading system file";
const std::string kEntry5 = "Starting the application................. populating message";
const std::string kEntry6 = "Starting the application................. loading product";
const std::string kEntry10 = "Starting the application................. end main";

// The one error message, qe1, is the code the unreadable question bank is expected to raise.
const std::string kSystem =
    "<SYSTEM_INFO><QuestionBankMessages><Error><Message><CODE>qe1</CODE>"
    "<DESCRIPTION>The question bank could not be read.</DESCRIPTION></Message></Error>"
    "</QuestionBankMessages><TestTime>90</TestTime></SYSTEM_INFO>";

// NAME becomes the application title, and ENCRYPTION holds the same word the fixture scrambles the
// question bank with.
const std::string kProduct =
    "<PRODUCT><NAME>Quarnell Exam Simulator</NAME><ENCRYPTION>tolvenic</ENCRYPTION>"
    "<PASSING>70</PASSING><TESTIMONIAL1>Quote</TESTIMONIAL1><TESTIMONIAL2>Source</TESTIMONIAL2>"
    "</PRODUCT>";

// One assessment holding one item, enough for getQuestionXML("Trial Test") to find it.
const std::string kBank =
    "<MainQuestionBank><questestinterop><assessment title=\"Trial Test\">"
    "<item ident=\"1\" type=\"Single Choice\"/></assessment></questestinterop></MainQuestionBank>";

// A complete application folder; each test spoils the file it is about.
class StartupSequenceTest : public ::testing::Test {
  protected:
    // System and Product are scrambled with the folder's default content word, the question bank
    // with the word named in the product's ENCRYPTION, and the answer bank is stretched rather
    // than scrambled.
    StartupSequenceTest() {
        const std::string word = test::TempAppFolder::defaults().contentWord;
        app.writeScrambled("Database/System.qdt", kSystem, word);
        app.writeScrambled("Database/Product.qdt", kProduct, word);
        app.writeScrambled("Database/QuestionBank.qdt", kBank, "tolvenic");
        app.writeStretched("Database/quar", "<ANSWERS><ANS ident=\"1\">65+</ANS></ANSWERS>");
    }

    std::string log() const { return app.read("log.txt"); }

    test::TempAppFolder app;
    // Members initialise in declaration order, so state and startup must stay below app: state is
    // built from app's folder and startup holds state.
    AppState state{app.folder()};
    StartupSequence startup{state};
};

TEST_F(StartupSequenceTest, FreshStartLogsSixEntriesOnOneLineAndLoadsEverything) {
    startup.loadEarlyContent();
    EXPECT_EQ(state.strAppTitle, "Quarnell Exam Simulator");
    EXPECT_EQ(state.contentStore.strTitle, "Quarnell Exam Simulator");
    EXPECT_EQ(state.system.message("qe1"), "The question bank could not be read.");
    EXPECT_EQ(state.product.encryption, "tolvenic");
    // After early content the log holds the first five entries joined with nothing between them.
    EXPECT_EQ(log(), kEntry1 + kEntry3 + kEntry4 + kEntry5 + kEntry6);

    startup.loadAnswerBank();
    EXPECT_EQ(state.answerBank.entryFor("1"), "65+");
    EXPECT_EQ(log(), kEntry1 + kEntry3 + kEntry4 + kEntry5 + kEntry6 + kEntry10);
    // The state keeps its own copy of the log text, equal to the file whenever the file can be
    // written.
    EXPECT_EQ(state.strStartupLog, log());

    EXPECT_TRUE(startup.loadQuestionBank());
    EXPECT_TRUE(state.contentStore.getQuestionXML("Trial Test"));
    EXPECT_TRUE(startup.takeNotices().empty());
    // A successful question-bank load adds neither a log entry nor a notice.
    EXPECT_EQ(log(), kEntry1 + kEntry3 + kEntry4 + kEntry5 + kEntry6 + kEntry10);
}

// The picture is written as HEADER.gif and still found; the small header path is expected even
// though no such file was written.
TEST_F(StartupSequenceTest, HeaderPicturesAreFoundWhateverTheirLetterCase) {
    app.writePlain("Images/productimages/HEADER.gif", "GIF89a");
    startup.loadEarlyContent();
    EXPECT_EQ(state.strHeaderImage, app.path("Images/productimages/HEADER.gif").string());
    EXPECT_EQ(state.strSmallHeaderImage,
              app.path("Images/productimages/header_small.gif").string());
}

// A Product file that does not parse throws with code qe7 after the message entry but before the
// product entry, and the title stays empty.
TEST_F(StartupSequenceTest, BadProductFileStopsAfterFourEntries) {
    app.writeScrambled("Database/Product.qdt", "<PRODUCT><NAME>cut",
                       test::TempAppFolder::defaults().contentWord);
    try {
        startup.loadEarlyContent();
        FAIL() << "a Product file that does not parse ends the program";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.messageCode(), "qe7");
    }
    EXPECT_EQ(log(), kEntry1 + kEntry3 + kEntry4 + kEntry5);
    EXPECT_EQ(state.strAppTitle, "");
}

// A missing System file throws with the scrambler's own error number, and only the first two
// entries reach the log.
TEST_F(StartupSequenceTest, MissingSystemFileStopsAfterTwoEntries) {
    std::filesystem::remove(app.path("Database/System.qdt"));
    try {
        startup.loadEarlyContent();
        FAIL() << "a missing System file ends the program";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.number(), clsCryptAPI::kSourceMissingError);
    }
    EXPECT_EQ(log(), kEntry1 + kEntry3);
}

// Without messages every later box would be empty, the fatal ones too: the program ends with a
// text of its own.
TEST_F(StartupSequenceTest, UnreadableSystemFileEndsTheProgramWithAFixedMessage) {
    app.writeScrambled("Database/System.qdt", "<SYSTEM_INFO>",
                       test::TempAppFolder::defaults().contentWord);
    try {
        startup.loadEarlyContent();
        FAIL() << "start-up went on without messages";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.text(), SystemCatalogue::kParseFailedMessage);
        EXPECT_TRUE(error.messageCode().empty());
    }
    EXPECT_FALSE(app.exists("Database/System.xml"));
}

TEST_F(StartupSequenceTest, LogThatCannotBeWrittenIsOneNoticeSayingWhereAndWhy) {
    // A directory named log.txt makes the log unwritable; start-up still goes on, the failure
    // becomes exactly one notice naming the path and the reason, and strStartupLog still holds all
    // six entries.
    std::filesystem::create_directory(app.path("log.txt"));
    startup.loadEarlyContent();
    startup.loadAnswerBank();
    EXPECT_EQ(startup.takeNotices(),
              std::vector<std::string>{"Cannot write the start-up log at\n" +
                                       app.path("log.txt").string() + ":\nIs a directory."});
    EXPECT_EQ(state.strStartupLog, kEntry1 + kEntry3 + kEntry4 + kEntry5 + kEntry6 + kEntry10);
    EXPECT_EQ(state.strAppTitle, "Quarnell Exam Simulator");
}

TEST_F(StartupSequenceTest, MissingAnswerBankEndsTheProgram) {
    startup.loadEarlyContent();
    // Removing the answer bank after early content makes loadAnswerBank throw before it logs its
    // entry.
    std::filesystem::remove(app.path("Database/quar"));
    EXPECT_THROW(startup.loadAnswerBank(), ContentError);
    EXPECT_EQ(log(), kEntry1 + kEntry3 + kEntry4 + kEntry5 + kEntry6);
}

TEST_F(StartupSequenceTest, QuestionBankMissingIsANoticeUnreadableEndsTheProgram) {
    startup.loadEarlyContent();
    startup.loadAnswerBank();
    // A missing question bank returns false with a notice instead of throwing; a bank that exists
    // but does not parse throws with code qe1.
    std::filesystem::remove(app.path("Database/QuestionBank.qdt"));
    EXPECT_FALSE(startup.loadQuestionBank());
    EXPECT_EQ(startup.takeNotices(),
              std::vector<std::string>{
                  "Error in Skipjack EncryptFile procedure (Source file does not exist)."});
    EXPECT_FALSE(state.contentStore.getQuestionXML("Trial Test"));

    app.writeScrambled("Database/QuestionBank.qdt", "<MainQuestionBank>", "tolvenic");
    try {
        startup.loadQuestionBank();
        FAIL() << "a question bank that does not parse ends the program";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.messageCode(), "qe1");
    }
}

}  // namespace
}  // namespace quarnell

namespace quarnell {
namespace {

// Every file below the folder with its bytes, to see that start-up changed nothing in it.
std::map<std::string, std::string> filesBelow(const test::TempAppFolder& folder) {
    // Keys are paths relative to the root, so two snapshots compare equal only when the same files
    // hold the same bytes.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.root())) {
        // Folders are skipped; only the contents of regular files count.
        if (!entry.is_regular_file()) continue;
        const std::string relative = std::filesystem::relative(entry.path(), folder.root()).string();
        files[relative] = folder.read(relative);
    }
    return files;
}

// A read-only content folder: the log goes to the state folder, the saved reports are copied to
// the data folder, and the content folder is left exactly as it was.
TEST_F(StartupSequenceTest, ReadOnlyContentIsNeverWrittenAndItsStoreIsCopied) {
    // A saved report in the content folder, which start-up should copy into the data folder.
    app.writeStretched("Database/Report/MainReport.qdt",
                       "<FinalTestResponse><TestResponse Type=\"Trial\"/></FinalTestResponse>");
    const auto contentBefore = filesBelow(app);
    const test::TempAppFolder data;
    const test::TempAppFolder stateFolder;
    // Separate content, data and state folders, unlike the fixture's state, which writes its log
    // into the content folder.
    AppState installed(app.folder(), data.folder(), stateFolder.folder());
    StartupSequence installedStart(installed);

    installedStart.loadEarlyContent();
    installedStart.loadAnswerBank();
    EXPECT_TRUE(installedStart.loadQuestionBank());

    EXPECT_TRUE(installedStart.takeNotices().empty());
    // A byte-for-byte comparison of the whole content tree shows start-up wrote nothing there.
    EXPECT_EQ(filesBelow(app), contentBefore);
    EXPECT_EQ(stateFolder.read("log.txt"), installed.strStartupLog);
    EXPECT_TRUE(installed.reports.isTestAttempted("Trial"));
}

TEST_F(StartupSequenceTest, DamagedOldStoreIsANoticeAndStaysWhereItIs) {
    app.writePlain("Database/Report/MainReport.qdt", "garbled");
    const test::TempAppFolder data;
    // Here the data and state folders are one and the same.
    AppState installed(app.folder(), data.folder(), data.folder());
    StartupSequence installedStart(installed);

    installedStart.loadEarlyContent();

    // The damaged store yields one notice, built by the same function the carry-over uses, and
    // loadEarlyContent returns without throwing.
    EXPECT_EQ(installedStart.takeNotices(),
              std::vector<std::string>{
                  StoreCarryOver::damagedOldStoreMessage(app.folder(), data.folder())});
    EXPECT_EQ(app.read("Database/Report/MainReport.qdt"), "garbled");
    EXPECT_FALSE(data.exists("Database/Report/MainReport.qdt"));
}

}  // namespace
}  // namespace quarnell
