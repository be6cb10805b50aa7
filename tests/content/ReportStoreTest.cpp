/*
 * Tests ReportStore, which keeps each saved test result as a TestResponse under one
 * FinalTestResponse root, in a file stretched into printable characters by StretchCodec. A save
 * parses the result, reads the store from disk and writes the whole new store to a temporary file
 * that then replaces the old one, next to a MainReport.lock file. The tests cover save order,
 * exact type matching, byte-for-byte text, damaged and foreign layouts, full disks, crashes and
 * two processes saving at once. Helpers build results, list what was saved, cap file sizes with
 * RLIMIT_FSIZE and map XML byte ranges to stretched characters.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ReportStore.h"
#include "content/StretchCodec.h"
#include "support/TempAppFolder.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Store path relative to the app folder; its directories do not exist until a save creates them.
constexpr std::string_view kStoreFile = "Database/Report/MainReport.qdt";

// A result as the test runner writes it, spaces around the equals signs included.
std::string runnerResult(std::string_view type, std::string_view remarks = "Well done") {
    // The space before '>' and the spaced equals signs differ from the store's own form, so tests
    // using these results compare parsed values, not stored bytes.
    return "<TestResponse Type=\"" + std::string(type) +
           "\"><Your_Answer QID=\"7\" ><QSetting>1</QSetting><maxMarks>1</maxMarks>"
           "<myMarks>1</myMarks><isAttempted>correct</isAttempted><Responses>B</Responses>"
           "</Your_Answer><OverAll maxMarks=\"1\" myMarks = \"1\" TotalQuestions = \"1\" "
           "TotalAttempted = \"1\" TotalCorrect = \"1\"/><Remarks>" +
           std::string(remarks) + "</Remarks></TestResponse>";
}

// A result already in the form the store writes, so the stored text can be predicted.
std::string compactResult(std::string_view type, std::string_view remarks) {
    return "<TestResponse Type=\"" + std::string(type) +
           "\"><OverAll maxMarks=\"5\" myMarks=\"3\"/><Remarks>" + std::string(remarks) +
           "</Remarks></TestResponse>";
}

// Type attributes of the root's TestResponse children in document order; other children are
// skipped.
std::vector<std::string> savedTypes(const pugi::xml_document& store) {
    std::vector<std::string> types;
    for (pugi::xml_node result : store.child("FinalTestResponse").children("TestResponse")) {
        types.emplace_back(result.attribute("Type").value());
    }
    return types;
}

// A result with no Remarks child contributes an empty string, so the list stays aligned with the
// results.
std::vector<std::string> savedRemarks(const pugi::xml_document& store) {
    std::vector<std::string> remarks;
    for (pugi::xml_node result : store.child("FinalTestResponse").children("TestResponse")) {
        remarks.emplace_back(result.child("Remarks").text().get());
    }
    return remarks;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so listings compare equal whatever order the directory returns.
    std::sort(names.begin(), names.end());
    return names;
}

// Makes every write beyond `bytes` fail, as on a full disk, for as long as it lives.
class FileSizeLimit {
  public:
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
    // process; only the soft limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, so no write runs under the low limit with the default
    // handler back.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// The stored characters of the whole groups that hold the bytes [begin, end) of the XML text.
std::pair<size_t, size_t> groupsHolding(size_t begin, size_t end) {
    // Three XML bytes become four stored characters, so begin rounds down and end rounds up to
    // whole groups. Example: bytes [40, 55) give characters [52, 76), the groups holding bytes 39
    // to 56.
    return {begin / 3 * 4, (end + 2) / 3 * 4};
}

// Saves with the process killed as soon as a file grows beyond `bytes`, as by a crash.
[[noreturn]] void saveAndDieAtFileSize(const ReportStore& store, rlim_t bytes,
                                       std::string_view resultText) {
    // This runs in the death-test child, so the default action kills only that process when a file
    // crosses the limit, and the limits set here never reach the test process.
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    store.saveTestResult(resultText);
    // Reached only if the save stayed within the limit; exit status 0 then fails the signal check.
    std::_Exit(0);
}

class ReportStoreTest : public ::testing::Test {
  protected:
    // Raw stretched bytes as stored on disk.
    std::string storeBytes() const { return app.read(kStoreFile); }
    // A successful save has outcome Saved, enables the report menus and carries no message.
    void expectSaved(std::string_view resultText) const {
        const SaveResult saved = store.saveTestResult(resultText);
        ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
        EXPECT_TRUE(saved.enableReportMenus);
        EXPECT_EQ(saved.message(), "");
    }

    test::TempAppFolder app;
    // Each test gets its own temporary folder, so stores never leak between tests.
    ReportStore store{app.folder()};
};

TEST_F(ReportStoreTest, MissingFileIsAnEmptyStore) {
    const LoadedReportStore loaded = store.load();
    // A missing file loads as Absent, with an empty root ready to take results.
    EXPECT_EQ(loaded.state, StoreState::Absent);
    EXPECT_STREQ(loaded.document.document_element().name(), "FinalTestResponse");
    EXPECT_FALSE(ReportStore::hasSavedResults(loaded.document));
    // Loading a missing store does not create the file.
    EXPECT_FALSE(store.storeExists());
    EXPECT_FALSE(store.isTestAttempted("Trial Test"));
}

TEST_F(ReportStoreTest, FirstSaveCreatesTheFolderAndAStoreWithOneResult) {
    // No Database folder exists before the first save.
    ASSERT_FALSE(app.exists("Database"));
    expectSaved(runnerResult("Trial Test"));

    EXPECT_TRUE(fs::is_directory(app.path("Database/Report")));
    EXPECT_TRUE(store.storeExists());
    const LoadedReportStore loaded = store.load();
    EXPECT_EQ(loaded.state, StoreState::Intact);
    EXPECT_EQ(savedTypes(loaded.document), std::vector<std::string>{"Trial Test"});
    EXPECT_TRUE(ReportStore::hasSavedResults(loaded.document));
    EXPECT_STREQ(loaded.document.child("FinalTestResponse")
                     .child("TestResponse")
                     .child("OverAll")
                     .attribute("myMarks")
                     .value(),
                 "1");
}

TEST_F(ReportStoreTest, KeepsResultsInSaveOrder) {
    expectSaved(runnerResult("Practice Test 2", "first"));
    expectSaved(runnerResult("Trial Test", "second"));
    expectSaved(runnerResult("Practice Test 2", "third"));

    const pugi::xml_document loaded = store.loadReportStore();
    EXPECT_EQ(savedTypes(loaded),
              (std::vector<std::string>{"Practice Test 2", "Trial Test", "Practice Test 2"}));
    // Remarks show that the two Practice Test 2 results stay separate entries, not merged.
    EXPECT_EQ(savedRemarks(loaded), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ReportStoreTest, IsTestAttemptedComparesTheWholeTypeExactly) {
    expectSaved(runnerResult("Practice Test 1"));
    expectSaved(runnerResult(" Quiz "));
    // Entities in the attribute are decoded on parse, so the case below queries with a plain
    // apostrophe and quotes.
    expectSaved(runnerResult("Candidate&apos;s &quot;Test&quot;"));

    // Each query must equal a saved Type exactly: no prefix, no case folding, no trimming, and an
    // empty query never matches.
    const struct {
        std::string_view type;
        bool attempted;
    } cases[] = {
        {"Practice Test 1", true},
        {"Practice Test 10", false},
        {"practice test 1", false},
        {"Practice Test", false},
        {" Quiz ", true},
        {"Quiz", false},
        {"Candidate's \"Test\"", true},
        {"Trial Test", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.isTestAttempted(c.type), c.attempted) << '"' << c.type << '"';
    }
}

TEST_F(ReportStoreTest, ShorterTypeDoesNotMatchALongerStoredOne) {
    expectSaved(runnerResult("Practice Test 10"));
    EXPECT_TRUE(store.isTestAttempted("Practice Test 10"));
    EXPECT_FALSE(store.isTestAttempted("Practice Test 1"));
}

TEST_F(ReportStoreTest, StoredTextIsPrintableAndShrinksBackToTheXmlWritten) {
    const std::string first = compactResult("Diagnostic Test", "Keep going");
    const std::string second = compactResult("Final Test", "Passed");
    expectSaved(first);
    expectSaved(second);

    const std::string bytes = storeBytes();
    // Every stretched character falls between ';' and 'z'.
    EXPECT_TRUE(
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= ';' && c <= 'z'; }));
    // Shrinking returns the root holding both compact results unchanged, with no declaration or
    // whitespace added.
    EXPECT_EQ(shrinkText(bytes), "<FinalTestResponse>" + first + second + "</FinalTestResponse>");
}

TEST_F(ReportStoreTest, TextTheCandidateTypedSurvivesByteForByte) {
    const std::string typed = "é ü ß 中";
    const std::string result =
        "<TestResponse Type=\"Prüfung 中\"><Your_Answer QID=\"1\" >"
        "<Responses>   </Responses></Your_Answer><Remarks>" +
        typed + "</Remarks></TestResponse>";
    expectSaved(result);

    EXPECT_NE(shrinkText(storeBytes()).find(typed), std::string::npos);
    const pugi::xml_document loaded = store.loadReportStore();
    const pugi::xml_node saved = loaded.child("FinalTestResponse").child("TestResponse");
    EXPECT_EQ(std::string(saved.child("Remarks").text().get()), typed);
    // Whitespace-only text is kept, not trimmed away.
    EXPECT_EQ(std::string(saved.child("Your_Answer").child("Responses").text().get()), "   ");
    EXPECT_TRUE(store.isTestAttempted("Prüfung 中"));
}

TEST(ReportStoreDamaged, LoadsEmptyAndRefusesToOverwriteTheFile) {
    const struct {
        std::string_view what;
        std::string bytes;
    } cases[] = {
        {"stretched text cut short",
         stretchText("<FinalTestResponse><TestResponse Type=\"Trial Test\">")},
        {"noise", "!#$%&'()*+,-./0123"},
        {"plain text that was never stretched", std::string(ReportStore::kEmptyStore)},
        {"an empty file", ""},
        {"another document", stretchText("<AnswerBank><ANS ident=\"1\"/></AnswerBank>")},
        {"two stores in one file", stretchText(std::string(ReportStore::kEmptyStore) +
                                               std::string(ReportStore::kEmptyStore))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAppFolder app;
        app.writePlain(kStoreFile, c.bytes);
        const ReportStore store(app.folder());

        const LoadedReportStore loaded = store.load();
        EXPECT_EQ(loaded.state, StoreState::Damaged);
        EXPECT_FALSE(loaded.document.first_child());
        EXPECT_FALSE(ReportStore::hasSavedResults(loaded.document));
        EXPECT_FALSE(store.isTestAttempted("Trial Test"));

        // The damaged file is kept, byte for byte, and the result goes into a new store.
        const SaveResult saved = store.saveTestResult(runnerResult("Trial Test"));
        EXPECT_EQ(saved.outcome, SaveOutcome::Saved);
        EXPECT_TRUE(saved.enableReportMenus);
        ASSERT_TRUE(saved.damagedStoreKeptAs);
        EXPECT_EQ(saved.damagedStoreKeptAs->parent_path(), app.path("Database/Report"));
        // Kept files sit in the report folder under a name starting MainReport-damaged-.
        EXPECT_TRUE(saved.damagedStoreKeptAs->filename().string().starts_with(
            "MainReport-damaged-"));
        EXPECT_EQ(readTextFile(*saved.damagedStoreKeptAs), c.bytes);
        // The notice shown to the user names the kept file's full path.
        EXPECT_NE(damagedStoreNotice(*saved.damagedStoreKeptAs)
                      .find(saved.damagedStoreKeptAs->string()),
                  std::string::npos);
        EXPECT_EQ(savedTypes(store.loadReportStore()), std::vector<std::string>{"Trial Test"});
    }
}

TEST_F(ReportStoreTest, ResultThatDoesNotParseIsRefusedAndChangesNothing) {
    expectSaved(runnerResult("Trial Test"));
    const std::string before = storeBytes();
    // Empty text, plain words, an unclosed element, an unescaped '<' in Remarks and two top-level
    // elements each fail to parse as one result.
    const std::string cases[] = {
        "",
        "Trial Test",
        "<TestResponse Type=\"Trial Test\">",
        runnerResult("Trial Test", "score < 30"),  // markup inserted unescaped
        runnerResult("Trial Test") + runnerResult("Final Test"),
    };
    for (const std::string& resultText : cases) {
        SCOPED_TRACE(resultText);
        const SaveResult saved = store.saveTestResult(resultText);
        EXPECT_EQ(saved.outcome, SaveOutcome::NotSaved);
        EXPECT_FALSE(saved.enableReportMenus);
        EXPECT_EQ(saved.message(),
                  "Report couldn't be saved properly.\n\nPlease contact Quarnell.");
        // Each refusal leaves the file byte-for-byte as it was.
        EXPECT_EQ(storeBytes(), before);
    }
    // The Final Test half of the two-result case was not stored.
    EXPECT_FALSE(store.isTestAttempted("Final Test"));
}

TEST_F(ReportStoreTest, RefusedFirstResultWritesNoStore) {
    EXPECT_EQ(store.saveTestResult("<TestResponse").outcome, SaveOutcome::NotSaved);
    // A refused first result creates no store file.
    EXPECT_FALSE(store.storeExists());
}

TEST_F(ReportStoreTest, ResetLeavesNoStoreAndNoAttemptedExam) {
    expectSaved(runnerResult("Trial Test"));
    expectSaved(runnerResult("Practice Test 3"));
    const std::string before = storeBytes();

    // setAside moves the store under a new name and returns that path, or nothing when there is no
    // store.
    const auto keptAs = store.setAside("reset");
    ASSERT_TRUE(keptAs);
    EXPECT_EQ(readTextFile(*keptAs), before);  // moved aside, never deleted
    EXPECT_FALSE(store.storeExists());
    EXPECT_FALSE(app.exists(kStoreFile));
    EXPECT_FALSE(store.isTestAttempted("Trial Test"));
    EXPECT_FALSE(store.isTestAttempted("Practice Test 3"));
    EXPECT_EQ(store.load().state, StoreState::Absent);
    EXPECT_FALSE(ReportStore::hasSavedResults(store.loadReportStore()));
    EXPECT_FALSE(store.setAside("reset"));  // a second reset finds nothing and stays quiet
    // Two resets within one second keep both files.
    expectSaved(runnerResult("Quiz"));
    const auto secondKept = store.setAside("reset");
    ASSERT_TRUE(secondKept);
    // Asides made within one second get distinct names.
    EXPECT_NE(*secondKept, *keptAs);
    EXPECT_TRUE(fileExists(*keptAs));
    EXPECT_EQ(ReportStore::kNoSavedReportMessage, "There is no saved report.");
}

// Only an element child counts as a saved result; whitespace or stray text under the root does
// not.
TEST_F(ReportStoreTest, StoreWithoutElementsHoldsNoSavedResults) {
    const struct {
        std::string_view xml;
        bool hasResults;
    } cases[] = {
        {"<FinalTestResponse></FinalTestResponse>", false},
        {"<FinalTestResponse>  </FinalTestResponse>", false},
        {"<FinalTestResponse>stray text</FinalTestResponse>", false},
        {"<FinalTestResponse><TestResponse Type=\"Trial Test\"/></FinalTestResponse>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        app.writeStretched(kStoreFile, c.xml);
        EXPECT_EQ(ReportStore::hasSavedResults(store.loadReportStore()), c.hasResults);
    }
}

TEST_F(ReportStoreTest, LeftoverTemporaryFileOfAnInterruptedSaveIsIgnored) {
    // A file named like the store with a suffix is not the store, so the store still reads as
    // Absent.
    app.writePlain("Database/Report/MainReport.qdt.k3Xq9Z", "<FinalTestResp");
    EXPECT_EQ(store.load().state, StoreState::Absent);

    expectSaved(runnerResult("Trial Test"));
    app.writePlain("Database/Report/MainReport.qdt.Zq9X3k",
                   stretchText("<FinalTestResponse><TestResponse Ty"));
    // A leftover temporary beside an existing store does not affect loading or the next save.
    EXPECT_EQ(store.load().state, StoreState::Intact);
    expectSaved(runnerResult("Final Test"));
    EXPECT_EQ(savedTypes(store.loadReportStore()),
              (std::vector<std::string>{"Trial Test", "Final Test"}));
}

TEST_F(ReportStoreTest, SaveReplacesTheFileInsteadOfRewritingItInPlace) {
    expectSaved(runnerResult("Trial Test"));
    const std::string before = storeBytes();
    // The hard link shares the old file's data; a rewrite in place would show the new bytes
    // through it, so unchanged bytes prove the save replaced the file.
    fs::create_hard_link(app.path(kStoreFile), app.path("old-store.qdt"));

    expectSaved(runnerResult("Final Test"));
    EXPECT_EQ(app.read("old-store.qdt"), before);
    EXPECT_EQ(savedTypes(store.loadReportStore()),
              (std::vector<std::string>{"Trial Test", "Final Test"}));
}

TEST_F(ReportStoreTest, FailedWriteKeepsTheOldStoreWhole) {
    expectSaved(runnerResult("Trial Test"));
    const std::string before = storeBytes();

    SaveResult saved;
    {
        // Limited to the current size, so the new store, one result longer, cannot be written.
        FileSizeLimit diskFull(before.size());
        saved = store.saveTestResult(runnerResult("Final Test"));
    }
    EXPECT_EQ(saved.outcome, SaveOutcome::WriteFailed);
    // What, where and why, in one message.
    EXPECT_EQ(saved.message(), "Cannot write the saved reports at\n" +
                                   app.path(kStoreFile).string() + ":\nFile too large.");
    // Enabling the menus depends on a store already existing, not on this save succeeding.
    EXPECT_TRUE(saved.enableReportMenus);  // the old store is still there to show
    EXPECT_EQ(storeBytes(), before);
    // Only the lock file and the old store remain; no temporary is left behind.
    EXPECT_EQ(filesIn(app.path("Database/Report")),
              (std::vector<std::string>{"MainReport.lock", "MainReport.qdt"}));
}

TEST_F(ReportStoreTest, FailedFirstWriteLeavesTheMenusAlone) {
    // A plain file where the Report folder belongs makes creating the folder fail.
    app.writePlain("Database/Report", "a file where the folder belongs");

    const SaveResult saved = store.saveTestResult(runnerResult("Trial Test"));
    EXPECT_EQ(saved.outcome, SaveOutcome::WriteFailed);
    // No store exists to show, so the menus stay off.
    EXPECT_FALSE(saved.enableReportMenus);
    EXPECT_FALSE(store.storeExists());
    EXPECT_NE(saved.message().find("Not a directory"), std::string::npos) << saved.message();
}

TEST(ReportStoreDamaged, StoreEndingInTheRightClosingTagMustStillParse) {
    const struct {
        std::string_view what;
        std::string xml;
    } cases[] = {
        {"a result left open",
         "<FinalTestResponse><TestResponse Type=\"Trial Test\"></FinalTestResponse>"},
        {"a NUL byte inside the root",
         "<FinalTestResponse><TestResponse Type=\"A\"/>\0</FinalTestResponse>"s},
        {"a closing tag without its start tag", "<AnswerBank></FinalTestResponse>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAppFolder app;
        app.writeStretched(kStoreFile, c.xml);
        const std::string before = app.read(kStoreFile);
        const ReportStore store(app.folder());

        const SaveResult saved = store.saveTestResult(runnerResult("Trial Test"));
        ASSERT_TRUE(saved.damagedStoreKeptAs);
        EXPECT_EQ(readTextFile(*saved.damagedStoreKeptAs), before);
        EXPECT_EQ(savedTypes(store.loadReportStore()), std::vector<std::string>{"Trial Test"});
    }
}

// The stored text is stretched in groups of three bytes; a save keeps the old groups and
// stretches again the one or two bytes that share a group with the closing tag. Results of every
// length modulo 3 put the closing tag at every place in its group.
TEST_F(ReportStoreTest, AppendedStoreIsTheStretchedTextOfTheWholeStore) {
    // Remarks of one to six bytes, multibyte UTF-8 included, vary the result length modulo 3.
    const std::string remarks[] = {"a", "ab", "abc", "é", "中", "ü中", "ß ß", "  ", "中中"};
    std::string xml;
    std::vector<std::string> saved;
    std::vector<size_t> tagPlaces;
    for (int round = 0; round < 3; ++round) {
        for (const std::string& remark : remarks) {
            const std::string result = compactResult("Trial Test", remark);
            expectSaved(result);
            xml += result;
            saved.push_back(remark);
            const std::string expected = "<FinalTestResponse>" + xml + "</FinalTestResponse>";
            // Offset of the 20-byte closing tag within its three-byte group.
            tagPlaces.push_back((expected.size() - 20) % 3);
            // After each save the file equals stretching the whole expected XML at once, so
            // appends leave no seam where earlier saves ended.
            ASSERT_EQ(storeBytes(), stretchText(expected)) << "after " << result;
        }
    }
    EXPECT_EQ(savedRemarks(store.loadReportStore()), saved);
    // Each of the three offsets occurred at least once.
    for (size_t place : {0, 1, 2}) {
        EXPECT_NE(std::count(tagPlaces.begin(), tagPlaces.end(), place), 0) << place;
    }
}

TEST_F(ReportStoreTest, ManySavesLoadBackInOrder) {
    std::vector<std::string> remarks;
    for (int k = 0; k < 60; ++k) {
        // Remarks differ in length by k % 4 and carry multibyte text, so the closing tag's place
        // within its group varies across saves.
        remarks.push_back("Résultat " + std::to_string(k) + std::string(k % 4, '!') + " 中");
        expectSaved(runnerResult(k % 2 == 0 ? "Trial Test" : "Practice Test 1", remarks.back()));
    }
    EXPECT_EQ(savedRemarks(store.loadReportStore()), remarks);
    EXPECT_TRUE(store.isTestAttempted("Practice Test 1"));
}

TEST_F(ReportStoreTest, SavesOfAnotherStoreObjectAreKept) {
    // A second store object on the same folder saves between this one's saves; all three results
    // survive.
    const ReportStore other(app.folder());
    expectSaved(runnerResult("Trial Test", "first"));
    ASSERT_EQ(other.saveTestResult(runnerResult("Quiz", "second")).outcome, SaveOutcome::Saved);
    expectSaved(runnerResult("Final Test", "third"));

    EXPECT_EQ(savedTypes(store.loadReportStore()),
              (std::vector<std::string>{"Trial Test", "Quiz", "Final Test"}));
}

// Another program rewrites the store with the closing tag of a saved result broken, so the end of
// the file still looks like a store this object wrote.
TEST_F(ReportStoreTest, StoreDamagedBehindOurBackIsNeverAppendedTo) {
    const struct {
        std::string_view how;
        bool replacedByANewFile;
    } cases[] = {{"rewritten in place, same size", false}, {"replaced by a new file", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Clears the previous case's store, so each case starts without one.
        store.setAside("test");
        expectSaved(runnerResult("Trial Test", "first"));
        expectSaved(runnerResult("Final Test", "second"));
        std::string damaged = storeBytes();
        // First result's closing tag in the decoded text; the tag is 15 bytes long.
        const size_t tag = shrinkText(damaged).find("</TestResponse>");
        const auto [begin, end] = groupsHolding(tag, tag + 15);
        damaged.replace(begin, end - begin, end - begin, '!');  // characters that decode to blanks
        if (c.replacedByANewFile) {
            // Writing elsewhere then renaming puts a new file where the store was.
            app.writePlain("elsewhere.qdt", damaged);
            fs::rename(app.path("elsewhere.qdt"), app.path(kStoreFile));
        } else {
            app.writePlain(kStoreFile, damaged);
        }
        ASSERT_EQ(store.load().state, StoreState::Damaged);

        // The damaged file is set aside and a new store holds only the Quiz result.
        const SaveResult saved = store.saveTestResult(runnerResult("Quiz"));
        ASSERT_TRUE(saved.damagedStoreKeptAs);
        EXPECT_EQ(readTextFile(*saved.damagedStoreKeptAs), damaged);
        EXPECT_EQ(savedTypes(store.loadReportStore()), std::vector<std::string>{"Quiz"});
    }
}

// Stores laid out differently parse fine; the first save rewrites them in the store's compact
// form, dropping line ends, comments and bytes after a NUL, and the next save appends.
TEST_F(ReportStoreTest, StoreLaidOutByAnotherWriterIsRewrittenOnceThenAppendedTo) {
    const std::string result = compactResult("Quiz", "mine");
    const struct {
        std::string_view what;
        std::string xml;
        std::string saved;  // the whole store after the save
    } cases[] = {
        {"empty root closed in its start tag", "<FinalTestResponse/>",
         "<FinalTestResponse>" + result + "</FinalTestResponse>"},
        {"line ends",
         "<FinalTestResponse>\r\n<TestResponse Type=\"A\"/>\r\n</FinalTestResponse>\r\n",
         "<FinalTestResponse><TestResponse Type=\"A\"/>" + result + "</FinalTestResponse>"},
        {"a comment after the root",
         "<FinalTestResponse><TestResponse Type=\"A\"/></FinalTestResponse>"
         "<!-- </FinalTestResponse> -->",
         "<FinalTestResponse><TestResponse Type=\"A\"/>" + result + "</FinalTestResponse>"},
        {"bytes after a NUL, which the parser never reads",
         "<FinalTestResponse><TestResponse Type=\"A\"/></FinalTestResponse>\0"
         "<TestResponse Type=\"B\"/></FinalTestResponse>"s,
         "<FinalTestResponse><TestResponse Type=\"A\"/>" + result + "</FinalTestResponse>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.writeStretched(kStoreFile, c.xml);
        expectSaved(result);
        EXPECT_EQ(shrinkText(storeBytes()), c.saved);

        expectSaved(result);
        // The second save inserts the result just before the 20-byte closing tag of what the first
        // save wrote.
        EXPECT_EQ(shrinkText(storeBytes()),
                  c.saved.substr(0, c.saved.size() - 20) + result + "</FinalTestResponse>");
    }
}

// The child process dies while it writes the new store, before the rename.
TEST_F(ReportStoreTest, CrashWhileWritingTheNewStoreLeavesTheOldOne) {
    expectSaved(runnerResult("Trial Test", "first"));
    expectSaved(runnerResult("Final Test", "second"));
    const std::string before = storeBytes();

    // The limit is one byte above the old size, so the longer new store kills the child partway
    // through its temporary file.
    EXPECT_EXIT(saveAndDieAtFileSize(store, before.size() + 1, runnerResult("Quiz", "lost")),
                ::testing::KilledBySignal(SIGXFSZ), "");

    // The old store was left untouched by the killed save.
    EXPECT_EQ(storeBytes(), before);
    EXPECT_EQ(filesIn(app.path("Database/Report")).size(), 3u);  // and the unfinished temporary
    expectSaved(runnerResult("Quiz", "third"));
    EXPECT_EQ(savedRemarks(store.loadReportStore()),
              (std::vector<std::string>{"first", "second", "third"}));
    // The next save cleared the killed one's temporary away.
    EXPECT_EQ(filesIn(app.path("Database/Report")),
              (std::vector<std::string>{"MainReport.lock", "MainReport.qdt"}));
}

// Two programs save into one folder at the same time, each with its own store object: every save
// either reports a failure or is there afterwards, and the store stays readable.
TEST_F(ReportStoreTest, TwoProgramsSavingAtOnceLoseNothing) {
    constexpr int kSavesEach = 30;
    std::vector<pid_t> children;
    for (const char* writer : {"a", "b"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each child has its own store object on the same root, so anything the two share goes
            // through files in the folder.
            const ReportStore own(AppFolder(app.root()));
            int failed = 0;
            for (int k = 0; k < kSavesEach; ++k) {
                const std::string remark = std::string(writer) + std::to_string(k);
                if (own.saveTestResult(runnerResult("Quiz", remark)).outcome !=
                    SaveOutcome::Saved) {
                    ++failed;
                }
            }
            // _Exit skips test teardown in the child and returns the number of failed saves as the
            // exit status.
            std::_Exit(failed);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // No save failed in either child.
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    const LoadedReportStore loaded = store.load();
    ASSERT_EQ(loaded.state, StoreState::Intact);
    std::vector<std::string> remarks = savedRemarks(loaded.document);
    // Sorted because the two children's saves interleave in no fixed order.
    std::sort(remarks.begin(), remarks.end());
    std::vector<std::string> expected;
    for (const char* writer : {"a", "b"}) {
        for (int k = 0; k < kSavesEach; ++k) expected.push_back(writer + std::to_string(k));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(remarks, expected);
}

}  // namespace
}  // namespace quarnell
