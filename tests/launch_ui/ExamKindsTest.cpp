/*
 * Parameterised GoogleTest cases that drive the exam-start path through ExamRoadTest, from the
 * start page, the menu or ExamWindows directly. Each test opens the application and queues the
 * dialog actions on `hands` before the click that raises those dialogs. It then checks the window
 * in front, the menu items, the stored settings, the shown messages and the report. Each suite
 * pairs a plain case struct with a fixture subclass. Its INSTANTIATE call turns one field of the
 * case into the test name, and that name must be alphanumeric.
 */
#include <QLabel>
#include <cctype>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "app/ui/ExamWindows.h"
#include "app/ui/MDImain.h"
#include "content/AnswerBank.h"
#include "launch_ui/ExamRoadFixture.h"
#include "platform/ui/QtText.h"
#include "reports/ui/frmReport.h"
#include "testing/ExamLaunch.h"
#include "testing/FinishChoices.h"
#include "testing/ui/frmFirstScreen.h"
#include "testing/ui/frmQuestion.h"

namespace quarnell::test {
namespace {

// The first question of each exam is a single choice. The answer bank is changed after start-up
// to disagree with the item, so the mark tells where the correct answer came from, and that the
// bank was read again when the exam started.
struct KindCase {
    const char* option;      // start-page choice
    const char* kindKey;     // instructions settings key
    const char* caption;     // runner caption
    const char* examType;    // type of the result
    const char* firstIdent;  // the exam's first question
    const char* bankFrom;    // item whose bank entry the first question gets
    const char* answer;      // option the candidate picks: right by the source that counts
    // The answer source the runner reports for the first question, compared against
    // shownAnswers().
    AnswerSource answers;
};

// Only joins the road fixture to a KindCase parameter; the fixture builds the application folder
// in its constructor.
class ExamKindTest : public ExamRoadTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ExamKindTest, StartsWithItsInstructionsAndScoresFromItsSourceOfAnswers) {
    const KindCase& c = GetParam();
    openApplication();
    // This gives firstIdent's bank entry the text of bankFrom's entry, so the bank and the item
    // disagree on the right option.
    copyBankAnswer(c.firstIdent, c.bankFrom);

    // Queued before pressStart because the instructions dialog is modal and appears inside the
    // click. Passing true ticks Check1, which is what stores "1" under Instructions/kindKey.
    hands.then(acceptInstructions(true));
    choose(c.option);
    pressStart();
    EXPECT_EQ(platform.settings.stored("Instructions", c.kindKey), "1");
    ASSERT_EQ(inFrontName(), "frmQuestion");
    EXPECT_EQ(inFront()->windowTitle(), c.caption);
    // The label carries the exam type followed by four spaces.
    EXPECT_EQ(inFront()->findChild<QLabel*>("Label4")->text(),
              QString::fromLatin1(c.examType) + "    ");
    EXPECT_EQ(shownAnswers(), c.answers);
    EXPECT_EQ(app->strTestType, c.examType);
    // The mock-test menu item stays disabled while an exam runs.
    EXPECT_FALSE(itemEnabled("mnuMockTest"));

    // The picked option is right only by the source the case names, so the "1/1" below can only
    // come from that source.
    click(c.answer);
    finishExam(kSeeReport);
    ASSERT_EQ(inFrontName(), "frmReport");
    EXPECT_EQ(text("Label5"), QString::fromLatin1(c.caption) + " Report");
    // Column 7 of the first row of lvwEach shows the score of the one answered question.
    EXPECT_EQ(column("lvwEach", 7).value(0), "1/1");
    pugi::xml_document result;
    // The saved report XML must also carry the exam type as the Type attribute of its root
    // TestResponse.
    ASSERT_TRUE(result.load_string(report()->currentReportXML().c_str()));
    EXPECT_STREQ(result.child("TestResponse").attribute("Type").value(), c.examType);
}

// For example, in Diagnostic, item 2001 is given 4001's bank entry, the candidate picks opt(1),
// and scoring uses the answer bank. The tests are named after kindKey: Trial, Diagnostic and
// Final.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExamKindTest,
    ::testing::Values(KindCase{"optTrial", "Trial", "Trial Exam", "Trial Test", "1001", "2001",
                               "opt(1)", AnswerSource::Items},
                      KindCase{"optDiagnostic", "Diagnostic", "Diagnostic Exam", "Diagnostic Test",
                               "2001", "4001", "opt(1)", AnswerSource::AnswerBank},
                      KindCase{"optFinal", "Final", "Final Exam", "Final Test", "4001", "2001",
                               "opt(0)", AnswerSource::AnswerBank}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.kindKey); });

// The name becomes the test name, and the action is what the instructions dialog receives.
struct CancelCase {
    const char* name;
    DialogHands::Action action;
};

class CancelledInstructionsTest : public ExamRoadTest,
                                  public ::testing::WithParamInterface<CancelCase> {};

// Pressing Cancel and closing the window must have the same effect: nothing starts and the start
// page is unchanged.
TEST_P(CancelledInstructionsTest, StartNothingAndLeaveTheStartPageAsItWas) {
    openApplication();
    // This is the only queued action, so any second modal dialog would fail the test as
    // unexpected.
    hands.then(GetParam().action);
    startPracticeFromStartPage(1);
    EXPECT_EQ(hands.opened(), QStringList{"frmInstructions"});
    EXPECT_TRUE(main().m_bCancel);
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(main().findChildren<frmQuestion*>().isEmpty());
    EXPECT_TRUE(itemEnabled("mnuFile"));
    EXPECT_TRUE(itemEnabled("mnuMockTest"));
    // Because the dialog was left without starting, no Instructions/Practice setting is written.
    EXPECT_FALSE(platform.settings.stored("Instructions", "Practice"));
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelledInstructionsTest,
                         ::testing::Values(CancelCase{"CancelButton", cancelInstructions()},
                                           CancelCase{"CloseBox", closeInstructions()}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                             return std::string(info.param.name);
                         });

// An exam started from the start page, or from the menu when no start-page choice is named.
struct UnreadableBankCase {
    const char* startPageChoice;
    const char* menuItem;
};

class UnreadableAnswerBankTest : public ExamRoadTest,
                                 public ::testing::WithParamInterface<UnreadableBankCase> {};

TEST_P(UnreadableAnswerBankTest, IsShownOnceAndStartsNothing) {
    const UnreadableBankCase& c = GetParam();
    openApplication();
    // The bank file is removed after start-up, so only the read made at exam start can meet the
    // missing file.
    std::filesystem::remove(folder.path("Database/quar"));
    if (c.startPageChoice) {
        choose(c.startPageChoice);
        pressStart();
    } else {
        item(c.menuItem)->trigger();
    }
    const auto& shown = platform.messages.shown();
    // Exactly one message is allowed, so the error is never reported twice.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, AnswerBank::kMissingMessage);
    EXPECT_EQ(shown[0].icon, PromptIcon::Error);
    EXPECT_EQ(shown[0].title, "Quarnell Exam Simulator");
    // No action is queued and no dialog opened, so the instructions dialog was never reached.
    EXPECT_TRUE(hands.opened().isEmpty());
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(itemEnabled("mnuFile"));
}

INSTANTIATE_TEST_SUITE_P(Starts, UnreadableAnswerBankTest,
                         ::testing::Values(UnreadableBankCase{"optTrial", nullptr},
                                           UnreadableBankCase{"optFinal", nullptr},
                                           UnreadableBankCase{nullptr, "mnuTest(2)"},
                                           UnreadableBankCase{nullptr, "mnuDiagnostic"}),
                         [](const ::testing::TestParamInfo<UnreadableBankCase>& info) {
                             // The name comes from whichever field is set.
                             const char* name = info.param.startPageChoice
                                                    ? info.param.startPageChoice
                                                    : info.param.menuItem;
                             std::string id;
                             // Only alphanumeric characters are kept, because GoogleTest rejects
                             // other characters in parameter names; for example "mnuTest(2)"
                             // becomes "mnuTest2".
                             for (const char* p = name; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) id += *p;
                             }
                             return id;
                         });

struct TimeCase {
    const char* name;
    const char* testTime;
    // In the "0" case this holds the clock's message and then the finish dialog's; in the "ninety"
    // case it holds the start's message.
    std::vector<std::string> messages;  // the clock's and the finish dialog's, or the start's
    bool finishDialog;                  // the finish dialog comes at once
    const char* windowInFront;          // after the start
};

class ExamTimeTest : public ExamRoadTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ExamTimeTest, DecidesWhatTheStartLeadsTo) {
    const TimeCase& c = GetParam();
    // The time must be written before openApplication, because the content it changes is read when
    // the program starts.
    setTestTime(c.testTime);
    openApplication();
    hands.then(acceptInstructions(false));
    // Only a zero-minute test reaches the finish dialog, and the report is chosen there.
    if (c.finishDialog) hands.then(chooseFinish(kSeeReport));
    choose("optDiagnostic");
    pressStart();
    // Zero waiting means every queued action found its dialog.
    EXPECT_EQ(hands.waiting(), 0u);
    EXPECT_EQ(platform.messages.texts(), c.messages);
    // Windows closed with deferred deletion are removed now, so neither the front-window check nor
    // the search for frmQuestion sees them.
    deleteClosedWindows();
    EXPECT_EQ(inFrontName(), c.windowInFront);
    EXPECT_TRUE(main().findChildren<frmQuestion*>().isEmpty());
}

// A "0" time shows kTimeOverMessage twice and ends on frmReport. "ninety" cannot be read as
// minutes, so it shows kNoTimeMessage and stays on frmFirstScreen.
INSTANTIATE_TEST_SUITE_P(TestTimes, ExamTimeTest,
                         ::testing::Values(TimeCase{"NoMinutesEndsBeforeTheRunnerShows",
                                                    "0",
                                                    {std::string(finish_choices::kTimeOverMessage),
                                                     std::string(finish_choices::kTimeOverMessage)},
                                                    true,
                                                    "frmReport"},
                                           TimeCase{"NotANumberStaysOnTheStartPage",
                                                    "ninety",
                                                    {std::string(ExamLaunch::kNoTimeMessage)},
                                                    false,
                                                    "frmFirstScreen"}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ExamRoadTest, AnExamMissingFromTheQuestionBankLeavesTheStartPageSilently) {
    openApplication();
    // With this setting stored, no instructions dialog is expected, matching the empty opened list
    // below.
    platform.settings.setValue("Instructions", "Practice", "1");
    // The launcher is built directly over the app state, the platform and the main window,
    // bypassing the start page; practice exam 4 is the one missing from the question bank.
    ExamWindows launcher(*app, platform.platform, main());
    launcher.startPracticeTest(4);
    EXPECT_TRUE(platform.messages.shown().empty());
    EXPECT_TRUE(hands.opened().isEmpty());
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(itemEnabled("mnuFile"));
    EXPECT_TRUE(itemEnabled("mnuMockTest"));
}

// With a key that does not fit the answer bank every correct answer would score as wrong.
TEST_F(ExamRoadTest, AWrongAnswerKeyRefusesTheFullExamsInsteadOfScoringThem) {
    openApplication();
    // Raising the key's exponent by 2 makes the key no longer fit the answer bank.
    app->settings.answerKey.exponent += 2;
    platform.settings.setValue("Instructions", "Practice", "1");
    ExamWindows launcher(*app, platform.platform, main());
    launcher.startPracticeTest(1);
    EXPECT_EQ(platform.messages.texts(),
              std::vector<std::string>{std::string(AnswerBank::kWrongKeyMessage)});
    EXPECT_TRUE(hands.opened().isEmpty());
    EXPECT_EQ(inFront(), main().startPage());
}

// finishChoice answers the finish dialog, exitAsked says whether an exit prompt follows, and
// windowInFront is what must be shown afterwards.
struct CloseCase {
    const char* name;
    DialogHands::Action finishChoice;
    bool exitAsked;
    const char* windowInFront;
};

class CloseDuringExamTest : public ExamRoadTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringExamTest, GoesThroughTheFinishDialogFirst) {
    const CloseCase& c = GetParam();
    openApplication();
    hands.then(acceptInstructions(false));
    startPracticeFromStartPage(1);
    ASSERT_EQ(inFrontName(), "frmQuestion");

    // Both actions are queued before close(), in the order the dialogs appear: the finish dialog
    // first, then the exit prompt answered No.
    hands.then(c.finishChoice);
    if (c.exitAsked) hands.then(answerPrompt(kReplyNo));
    main().close();
    EXPECT_EQ(hands.waiting(), 0u);
    // The recorded order of dialogs is part of what is checked.
    QStringList dialogs{"frmInstructions", "frmQueOptbox"};
    if (c.exitAsked) dialogs << "frmQueMsgbox";
    EXPECT_EQ(hands.opened(), dialogs);
    // In every case the program keeps running, because either the finish dialog is cancelled or
    // the exit prompt is answered No.
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(inFrontName(), c.windowInFront);
}

// Cancel keeps the runner. "Just finish" is followed by an exit prompt and returns to the start
// page. "See report" shows the report without asking.
INSTANTIATE_TEST_SUITE_P(
    Choices, CloseDuringExamTest,
    ::testing::Values(
        CloseCase{"CancelKeepsTheExam", cancelFinish(), false, "frmQuestion"},
        CloseCase{"FinishAsksToExit", chooseFinish(kJustFinish), true, "frmFirstScreen"},
        CloseCase{"SeeReportShowsTheReport", chooseFinish(kSeeReport), false, "frmReport"}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(ExamRoadTest, ClosingTheMainWindowOverAnUnsavedReportOffersToSaveItFirst) {
    openApplication();
    // The exam is taken with no answers and finished with "See report", leaving an unsaved report
    // in front.
    takeUnansweredPracticeExam(1, kSeeReport);
    ASSERT_EQ(inFrontName(), "frmReport");
    hands.then(answerPrompt(kReplyYes));  // save the report
    hands.then(answerPrompt(kReplyNo));   // but do not leave the program
    main().close();
    EXPECT_EQ(hands.waiting(), 0u);
    // mid(2) drops the dialogs recorded while taking the exam, leaving the save prompt and the
    // exit prompt.
    EXPECT_EQ(hands.opened().mid(2), (QStringList{"frmQueMsgbox", "frmQueMsgbox"}));
    // Saying Yes to the save prompt stores exactly one report, typed "Practice Test 1".
    EXPECT_EQ(storedTypes(), std::vector<std::string>{"Practice Test 1"});
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(itemEnabled("mnuFile"));
}

// A simulation missing a host of its network could never be answered: the exam does not start
// and the candidate is told why, instead of meeting a question that silently scores nothing.
TEST_F(ExamRoadTest, ACorruptedSimulationStopsTheExamWithItsMessage) {
    // The in-memory XML of practice exam 1 is edited after start-up, so the check made when the
    // exam starts sees item 3108 without its Host_5 component.
    openApplication();
    const pugi::xml_node item = app->contentStore.getPracticeQuestionXML(1).find_child_by_attribute(
        "item", "ident", "3108");
    const pugi::xml_node host = item.select_node(".//Component[@name='Host_5']").node();
    // The test stops here if the component was not found, because removing a null node fails.
    ASSERT_TRUE(host.parent().remove_child(host));
    hands.then(acceptInstructions(false));
    startPracticeFromStartPage(1);
    ASSERT_EQ(platform.messages.shown().size(), 1u);
    EXPECT_EQ(platform.messages.shown()[0].text, "File Simulation Question is Corrupted");
    EXPECT_EQ(platform.messages.shown()[0].icon, PromptIcon::Error);
    EXPECT_EQ(inFront(), main().startPage());
    EXPECT_TRUE(itemEnabled("mnuMockTest"));
}

}  // namespace
}  // namespace quarnell::test
