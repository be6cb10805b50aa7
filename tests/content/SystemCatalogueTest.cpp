/*
 * Tests SystemCatalogue, which decrypts the scrambled System file, keeps its XML document, and
 * answers message, caption and timing lookups from it. loadSystem reads the file and returns
 * whether it parsed; loadMessages then builds one code-to-text dictionary from nine message
 * groups, three categories under each of three sections. Broken message entries throw a
 * ContentError with no message code, since the message texts themselves are what failed. No plain
 * System.xml copy may remain after any load.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "content/ContentError.h"
#include "content/SystemCatalogue.h"
#include "content/clsCryptAPI.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

constexpr std::string_view kSystemFile = "Database/System.qdt";
constexpr std::string_view kPlainCopy = "Database/System.xml";

// Code and text go in unescaped, so the tests pass only text without markup characters.
std::string message(std::string_view code, std::string_view text) {
    return "<Message><CODE>" + std::string(code) + "</CODE><DESCRIPTION>" + std::string(text) +
           "</DESCRIPTION></Message>";
}

// A System file whose nine message groups are given, in order, followed by `rest`.
std::string systemFile(const std::array<std::string, 9>& groups, std::string_view rest = "") {
    // groups are placed section by section at section * 3 + category, so groups[2] is the
    // question-bank Error group and groups[8] the system Error group.
    constexpr std::array<const char*, 3> kSections = {"QuestionBankMessages", "ReportMessages",
                                                      "SystemMessages"};
    constexpr std::array<const char*, 3> kCategories = {"Confirmation", "Information", "Error"};
    std::string text = "<?xml version=\"1.0\"?>\n<SYSTEM_INFO>\n";
    for (size_t section = 0; section < 3; ++section) {
        text += std::string("<") + kSections[section] + ">";
        for (size_t category = 0; category < 3; ++category) {
            text += std::string("<") + kCategories[category] + ">" +
                    groups[section * 3 + category] + "</" + kCategories[category] + ">";
        }
        text += std::string("</") + kSections[section] + ">\n";
    }
    // rest lands after the three sections but still inside SYSTEM_INFO.
    return text + std::string(rest) + "</SYSTEM_INFO>\n";
}

// Extras: a Diagnostic TEST caption that must not be taken for the practice one, the practice
// caption nested in Layout, the report, quiz and customization captions, a deeper TestTime that
// comes before the top-level one, and an Error group outside the sections whose xx1 must be
// ignored.
const std::string kCaptionsAndTimes =
    "<CAPTION><TEST type=\"Diagnostic\" Count=\"1\" Name=\"Diagnostic\"/></CAPTION>"
    "<Layout><CAPTION><TEST type=\"PracticeTest\" Count=\"3\" Name=\"Practice Exam\"/>"
    "</CAPTION></Layout>"
    "<CAPTION><REPORT>Exam Report</REPORT><QUIZ>Quiz</QUIZ>"
    "<CUSTOMIZATION>Customized Exam</CUSTOMIZATION></CAPTION>"
    "<Exams><Timing><TestTime>45</TestTime></Timing></Exams>"
    "<TestTime>90</TestTime><TrialTime>30</TrialTime>"
    "<Elsewhere><Error>" +
    message("xx1", "not a message group") + "</Error></Elsewhere>";

// The third group holds two codes that differ only in letter case, and the dictionary keeps them
// apart.
const std::string kFullSystem = systemFile(
    {message("qc4", "Do you really want to exit?"), message("qi1", "No quiz is available."),
     message("qe1", "The question bank could not be read.\nThe program will close.") +
         message("QE1", "A code in capitals is another code."),
     message("rc1", "Delete all reports?"), message("ri1", "Saved."),
     message("re2", "The saved answer could not be read."), message("sc1", "Start now?"),
     message("si1", "Welcome."), message("se9", "A system error.")},
    kCaptionsAndTimes);

class SystemCatalogueTest : public ::testing::Test {
  protected:
    void writeSystem(std::string_view text) {
        // Written with the default content word, the same word load() decrypts with.
        app.writeScrambled(kSystemFile, text, test::TempAppFolder::defaults().contentWord);
    }
    bool load() {
        return catalogue.loadSystem(crypt, app.folder(),
                                    test::TempAppFolder::defaults().contentWord);
    }

    test::TempAppFolder app;
    clsCryptAPI crypt;
    SystemCatalogue catalogue;
};

TEST_F(SystemCatalogueTest, EveryMessageGroupFeedsOneDictionary) {
    writeSystem(kFullSystem);
    ASSERT_TRUE(load());
    catalogue.loadMessages();

    const std::pair<const char*, const char*> expected[] = {
        {"qc4", "Do you really want to exit?"},
        {"qi1", "No quiz is available."},
        {"qe1", "The question bank could not be read.\nThe program will close."},
        {"QE1", "A code in capitals is another code."},
        {"rc1", "Delete all reports?"},
        {"ri1", "Saved."},
        {"re2", "The saved answer could not be read."},
        {"sc1", "Start now?"},
        {"si1", "Welcome."},
        {"se9", "A system error."},
    };
    for (const auto& [code, text] : expected) EXPECT_EQ(catalogue.message(code), text) << code;
    // The size check shows nothing beyond the ten listed messages was added.
    EXPECT_EQ(catalogue.dicMessages().size(), std::size(expected));
    EXPECT_EQ(catalogue.message("xx1"), "");  // outside the nine groups
    // Lookups are case-sensitive: "Qe1" matches neither qe1 nor QE1.
    EXPECT_EQ(catalogue.message("Qe1"), "");
    EXPECT_FALSE(app.exists(kPlainCopy));
}

TEST_F(SystemCatalogueTest, CaptionsAndTimesComeFromTheirElements) {
    writeSystem(kFullSystem);
    ASSERT_TRUE(load());

    const auto practice = catalogue.practiceCaption();
    ASSERT_TRUE(practice.has_value());
    EXPECT_EQ(practice->count, 3);
    EXPECT_EQ(practice->name, "Practice Exam");
    EXPECT_EQ(catalogue.reportCaption(), "Exam Report");
    EXPECT_EQ(catalogue.quizCaption(), "Quiz");
    EXPECT_EQ(catalogue.customizationCaption(), "Customized Exam");
    EXPECT_EQ(catalogue.testTime(), "45");  // the first one, however deep it sits
    EXPECT_EQ(catalogue.trialTime(), "30");
}

TEST_F(SystemCatalogueTest, PracticeCaptionAbsentOrWithABadCount) {
    writeSystem(systemFile({}, "<CAPTION><REPORT>Exam Report</REPORT></CAPTION>"));
    ASSERT_TRUE(load());
    EXPECT_FALSE(catalogue.practiceCaption().has_value());
    EXPECT_EQ(catalogue.testTime(), "");

    // Each of these counts loads fine but throws once the caption is asked for: a word, an empty
    // value, 40000, and a fraction.
    for (const char* count : {"three", "", "40000", "3.5"}) {
        writeSystem(systemFile({}, std::string("<CAPTION><TEST type=\"PracticeTest\" Count=\"") +
                                       count + "\" Name=\"Practice\"/></CAPTION>"));
        ASSERT_TRUE(load());
        EXPECT_THROW(catalogue.practiceCaption(), ContentError) << count;
    }
}

TEST_F(SystemCatalogueTest, UnusableFileLeavesAnEmptyCatalogueAndNoPlainCopy) {
    const std::string word = test::TempAppFolder::defaults().contentWord;
    struct Case {
        const char* name;
        std::string bytes;
        std::string passWord;
    };
    const Case cases[] = {
        {"not XML", "Critical data, but no markup", word},
        {"truncated", kFullSystem.substr(0, kFullSystem.size() / 2), word},
        {"scrambled with another word", kFullSystem, "otherkey"},
        {"only a declaration", "<?xml version=\"1.0\"?>\n", word},
    };
    for (const Case& bad : cases) {
        // Each case first loads a good file and its messages, so the checks show that a failed
        // load clears the earlier document and dictionary, not merely that they start empty.
        SystemCatalogue fresh;
        writeSystem(kFullSystem);
        ASSERT_TRUE(fresh.loadSystem(crypt, app.folder(), word));
        fresh.loadMessages();

        app.writeScrambled(kSystemFile, bad.bytes, bad.passWord);
        // A stale plain copy planted before the failed load must be gone after it.
        app.writePlain(kPlainCopy, "a stale plain copy");
        EXPECT_FALSE(fresh.loadSystem(crypt, app.folder(), word)) << bad.name;
        EXPECT_FALSE(fresh.domSystem().first_child()) << bad.name;
        // loadMessages after a failed load leaves an empty dictionary rather than throwing.
        fresh.loadMessages();
        EXPECT_TRUE(fresh.dicMessages().empty()) << bad.name;
        EXPECT_EQ(fresh.message("qc4"), "") << bad.name;
        EXPECT_FALSE(app.exists(kPlainCopy)) << bad.name;
    }
}

TEST_F(SystemCatalogueTest, MissingOrEmptyFileIsTheScramblersError) {
    // A missing file throws with the scrambler's error number instead of returning false, and
    // still removes the stale plain copy; an empty file throws as well.
    app.writePlain(kPlainCopy, "a stale plain copy");
    try {
        load();
        FAIL() << "a missing System file must stop start-up";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.number(), clsCryptAPI::kSourceMissingError);
    }
    EXPECT_FALSE(app.exists(kPlainCopy));

    app.writePlain(kSystemFile, "");
    EXPECT_THROW(load(), ContentError);
}

TEST_F(SystemCatalogueTest, BrokenMessagesStopTheDictionaryNamingTheCode) {
    struct Case {
        const char* name;
        std::array<std::string, 9> groups;
        std::string named;
    };
    // Every case keeps a valid qc4 message, so the error has to come from the bad entry itself.
    const std::string good = message("qc4", "Exit?");
    const Case cases[] = {
        {"same code twice in a group", {good + message("qc4", "Again?")}, "\"qc4\""},
        {"same code in two sections",
         {good, "", "", "", "", "", "", "", message("qc4", "System twin")},
         "\"qc4\""},
        {"message without CODE",
         {good, "<Message><DESCRIPTION>Orphan text</DESCRIPTION></Message>"},
         "CODE"},
        {"message without DESCRIPTION", {good, "<Message><CODE>qi7</CODE></Message>"}, "\"qi7\""},
    };
    // The good catalogue loaded here must survive every failed loadMessages, as the check at the
    // end of the loop shows.
    writeSystem(kFullSystem);
    ASSERT_TRUE(load());
    catalogue.loadMessages();

    for (const Case& bad : cases) {
        writeSystem(systemFile(bad.groups));
        ASSERT_TRUE(load()) << bad.name;
        try {
            catalogue.loadMessages();
            ADD_FAILURE() << bad.name << ": expected an error";
        } catch (const ContentError& error) {
            // With no message code, the error text is carried directly instead of being looked up.
            EXPECT_TRUE(error.messageCode().empty()) << bad.name;
            EXPECT_NE(error.text().find(bad.named), std::string::npos)
                << bad.name << ": " << error.text();
        }
        EXPECT_EQ(catalogue.message("qc4"), "Do you really want to exit?") << bad.name;
    }
}

}  // namespace
}  // namespace quarnell
