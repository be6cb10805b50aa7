#include <QCoreApplication>
#include <cmath>
#include <map>
#include <string>

#include "app/ui/MDImain.h"
#include "content/ReportStore.h"
#include "launch_ui/ExamRoadFixture.h"
#include "support/RecordingScreenshots.h"

namespace quarnell::test {
namespace {

// The candidate's share of each exam topic in the first earlier attempt; each later attempt does
// a little better.
const std::map<std::string, double> kTopicRates = {
    {"Network Fundamentals", 0.95}, {"IP Connectivity", 0.85},
    {"Network Access", 0.7},        {"IP Services", 0.55},
    {"Security Fundamentals", 0.4}, {"Automation and Programmability", 0.25}};

// How many questions of each topic the earlier attempts asked so far: a topic's right answers
// are spread evenly over all of them.
using TopicCounts = std::map<std::string, int>;

// One earlier attempt at an exam of the bank with every question answered, each topic right at
// its rate, written as the runner writes a result.
std::string earlierAttempt(std::string_view type, pugi::xml_node assessment, double gain,
                           TopicCounts& askedOfTopic) {
    std::string answers;
    int maxMarks = 0;
    int myMarks = 0;
    int correct = 0;
    int questions = 0;
    for (const pugi::xml_node item : assessment.children("item")) {
        const std::string topic = item.attribute("topic").value();
        const double rate = kTopicRates.at(topic) + gain;
        const int asked = askedOfTopic[topic]++;
        const bool right = std::lround((asked + 1) * rate) > std::lround(asked * rate);
        const int marks = item.attribute("MaxMarks").as_int(1);
        maxMarks += marks;
        myMarks += right ? marks : 0;
        correct += right ? 1 : 0;
        ++questions;
        answers +=
            "<Your_Answer QID=\"" + std::string(item.attribute("ident").value()) +
            "\" ><QSetting><topic>" + topic + "</topic><level>" + item.attribute("level").value() +
            "</level><Qtype>" + item.attribute("type").value() + "</Qtype></QSetting><maxMarks>" +
            std::to_string(marks) + "</maxMarks><myMarks>" + std::to_string(right ? marks : 0) +
            "</myMarks><isAttempted>" + (right ? "correct" : "wrong") +
            "</isAttempted><Responses></Responses></Your_Answer>";
    }
    return "<TestResponse Type=\"" + std::string(type) + "\">" + answers + "<OverAll maxMarks=\"" +
           std::to_string(maxMarks) + "\" myMarks = \"" + std::to_string(myMarks) +
           "\" TotalQuestions = \"" + std::to_string(questions) + "\" TotalAttempted = \"" +
           std::to_string(questions) + "\" TotalCorrect = \"" + std::to_string(correct) +
           "\"/><Remarks></Remarks></TestResponse>";
}

// Four earlier attempts at exams the pictures do not take again, so the history ranks the topics
// at different shares.
void saveEarlierAttempts(const AppState& app) {
    const clsMain& bank = app.contentStore;
    struct Attempt {
        const char* type;
        pugi::xml_node assessment;
        double gain;
    };
    const Attempt attempts[] = {{"Diagnostic Test", bank.getQuestionXML("Diagnostic Test"), 0},
                                {"Practice Test 3", bank.getPracticeQuestionXML(3), 0.05},
                                {"Final Test", bank.getQuestionXML("Final Test"), 0.1},
                                {"Diagnostic Test", bank.getQuestionXML("Diagnostic Test"), 0.15}};
    TopicCounts askedOfTopic;
    const ReportStore store(app.dataFolder);
    for (const Attempt& attempt : attempts) {
        store.saveTestResult(
            earlierAttempt(attempt.type, attempt.assessment, attempt.gain, askedOfTopic));
    }
}

// Study mode after Check and its report, the report's retake buttons and the history's weakest
// topics, at 1280 x 800. Taken only when QUARNELL_SCREENSHOT_DIR names a folder.
TEST_F(ExamRoadTest, ScreenshotsOfStudyRetakeAndWeakestTopics) {
    if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
    openApplication();
    saveEarlierAttempts(*app);
    main().resize(1280, 800);
    choose("optPractice");
    click("chkStudy");
    hands.then(acceptInstructions(false));
    startPracticeFromStartPage(2);
    click("cmdNext");
    click("Check1(0)");
    click("Check1(2)");
    click("cmdCheck");
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("study-mode-after-check")));
    finishExam(kSeeReport);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("report-studied")));
    click("cmdSave");
    click("cmdDone");
    deleteClosedWindows();

    click("chkStudy");
    hands.then(acceptInstructions(false));
    startPracticeFromStartPage(1);
    click("opt(1)");
    click("cmdNext");
    click("cmdMarkQuestion");
    finishExam(kSeeReport);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("report-retake-buttons")));

    click("cmdSave");
    click("cmdOverAll");
    QCoreApplication::processEvents();
    EXPECT_TRUE(recordScreenshot(main(), QStringLiteral("history-weakest-topics")));
}

}  // namespace
}  // namespace quarnell::test
