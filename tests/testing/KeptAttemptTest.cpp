#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "content/StretchCodec.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsRedHot.h"
#include "questions/clsSingleChoice.h"
#include "questions/clsTextDragAndDrop.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsSimulation.h"
#include "support/SampleContent.h"
#include "support/TempAppFolder.h"
#include "testing/AttemptRestore.h"
#include "testing/AttemptStore.h"
#include "testing/QuestionFactory.h"
#include "testing/TestSession.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

namespace fs = std::filesystem;

constexpr int kTwipsPerPixel = 15;

// Each kind answered as a candidate would, in the runner or in its own window.
void answerSingle(clsQuestion& question) { dynamic_cast<clsSingleChoice&>(question).selectOption(1); }

void answerMultiple(clsQuestion& question) {
    auto& multiple = dynamic_cast<clsMultipleChoice&>(question);
    multiple.toggleOption(0);
    multiple.toggleOption(2);
}

void answerFill(clsQuestion& question) {
    dynamic_cast<clsFillBlanks&>(question).typeAnswer("  show ip route ");
}

void answerHotSpot(clsQuestion& question) {
    auto& hotSpot = dynamic_cast<clsRedHot&>(question);
    hotSpot.setParam(kTwipsPerPixel);
    hotSpot.picImage_MouseDown(40 * kTwipsPerPixel, 30 * kTwipsPerPixel, kTwipsPerPixel);
    hotSpot.picImage_Click();
    hotSpot.EraseForm();
}

void answerTextDrag(clsQuestion& question) {
    auto& textDrag = dynamic_cast<clsTextDragAndDrop&>(question);
    textDrag.setParam();
    textDrag.img_MouseDown();
    textDrag.dropSelection(1, 0);
    textDrag.EraseForm();
}

void answerDiagramDrag(clsQuestion& question) {
    auto& diagram = dynamic_cast<clsDragAndDrop&>(question);
    diagram.setParam({2000, 2000}, std::vector<PixelSize>(diagram.pieces().size(), {20, 10}),
                     kTwipsPerPixel);
    for (const DropArea& area : diagram.areas()) {
        if (!area.isTarget()) continue;
        diagram.picChild_MouseDown(0, 0, 0);
        diagram.picImage_DragDrop(area.rect->x1 * kTwipsPerPixel, area.rect->y1 * kTwipsPerPixel);
        break;
    }
    diagram.EraseForm();
}

void answerSimulation(clsQuestion& question) {
    auto& simulation = dynamic_cast<clsSimulation&>(question);
    for (const clsCCNAHost& host : simulation.hosts()) {
        if (!host.isTerminalActive()) continue;
        RouterConsole console(simulation.myTerminal);
        console.open(host, false);
        console.press({ConsoleKey::Kind::Enter, {}});
        for (const char c : std::string("enable")) {
            console.press({ConsoleKey::Kind::Character, std::string(1, c)});
        }
        console.press({ConsoleKey::Kind::Enter, {}});
        break;
    }
    simulation.EraseForm();
}

struct KindCase {
    std::string_view type;
    std::function<void(clsQuestion&)> answer;
};

const KindCase kKinds[] = {
    {"Single Choice", answerSingle},    {"Multiple Choice", answerMultiple},
    {"Fill In Blanks", answerFill},     {"HOT SPOT", answerHotSpot},
    {"Text Drag Drop", answerTextDrag}, {"Drag Drop", answerDiagramDrag},
    {"CCNA Network", answerSimulation},
};

class KeptAttemptTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new test::TempAppFolder;
        ASSERT_TRUE(test::buildSampleAppFolder(*folder_));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    void SetUp() override { test::loadContent(app); }

    pugi::xml_node firstItemOf(std::string_view type) const {
        for (const pugi::xml_node item :
             app.contentStore.getPracticeQuestionXML(1).children("item")) {
            if (item.attribute("type").value() == type) return item;
        }
        ADD_FAILURE() << "practice exam 1 has no " << type;
        return {};
    }

    // An exam of Practice Test 1's first question of the kind and its first single choice, the
    // kind's question on show and answered.
    TestSession answeredExam(const KindCase& kind) const {
        QuestionList questions;
        questions.push_back(createQuestion(app, firstItemOf("Single Choice"), kMode));
        questions.push_back(createQuestion(app, firstItemOf(kind.type), kMode));
        TestSession session(std::move(questions), "Practice Test 1", {});
        session.question(1).show();
        answerSingle(session.question(1));
        session.toggleMark();
        session.next();
        session.current()->show();
        kind.answer(*session.current());
        return session;
    }

    AttemptState stateOf(const TestSession& session) const {
        AttemptState state;
        state.examType = "Practice Test 1";
        state.caption = "Practice Test 1";
        state.answers = kMode.answers;
        state.remarks = "<assessment/>";
        state.shown = session.currentIndex();
        state.secondsLeft = 4321;
        state.questions = session.keptQuestions();
        return state;
    }

    static constexpr QuestionMode kMode{AnswerSource::Items};
    static test::TempAppFolder* folder_;
    AppState app{folder_->folder()};
    test::TempAppFolder stateFolder;
    AttemptStore store{stateFolder.folder()};
};

test::TempAppFolder* KeptAttemptTest::folder_ = nullptr;

TEST_F(KeptAttemptTest, EveryKindComesBackWithItsAnswerMarksAndVerdict) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(std::string(kind.type));
        TestSession session = answeredExam(kind);
        const AttemptState written = stateOf(session);
        std::string failure;
        ASSERT_TRUE(store.write(written, failure)) << failure;

        const KeptAttempt loaded = store.load();
        ASSERT_TRUE(loaded.state);
        EXPECT_EQ(*loaded.state, written);
        const std::optional<QuestionList> restored = restoreQuestions(app, *loaded.state);
        ASSERT_TRUE(restored);
        ASSERT_EQ(restored->size(), 2u);
        for (int number = 1; number <= 2; ++number) {
            const clsQuestion& before = session.question(number);
            const clsQuestion& after = *(*restored)[number - 1];
            EXPECT_EQ(after.qid(), before.qid());
            EXPECT_EQ(after.isMarked, before.isMarked);
            EXPECT_EQ(after.getMaxMarks(), before.getMaxMarks());
            EXPECT_EQ(after.getMyMarks(), before.getMyMarks());
            EXPECT_EQ(after.isAttempted, before.isAttempted);
            EXPECT_EQ(after.isCorrect, before.isCorrect);
        }
        // Shown again, the kept answer is the one on the question: leaving it keeps it unchanged.
        clsQuestion& shownAgain = *(*restored)[1];
        EXPECT_EQ(written.questions[1].fragment.find("unattempted"), std::string::npos);
        shownAgain.show();
        EXPECT_EQ(shownAgain.responseSoFar(), written.questions[1].fragment);
        EXPECT_TRUE(restored->front()->isMarked);
    }
}

TEST_F(KeptAttemptTest, TheResultOfAResumedExamIsTheResultOfTheExamNeverInterrupted) {
    const KindCase& fill = kKinds[2];
    TestSession session = answeredExam(fill);
    const AttemptState state = stateOf(session);
    std::optional<QuestionList> restored = restoreQuestions(app, state);
    ASSERT_TRUE(restored);
    TestSession resumed(std::move(*restored), "Practice Test 1", {});
    resumed.resumeAt(state.shown);
    ASSERT_EQ(resumed.currentIndex(), 2);
    resumed.current()->show();
    EXPECT_EQ(resumed.finish(), session.finish());
}

TEST_F(KeptAttemptTest, AQuestionGoneFromTheBankLeavesNothingToResume) {
    AttemptState state = stateOf(answeredExam(kKinds[0]));
    state.questions[1].qid = "9999";
    EXPECT_FALSE(restoreQuestions(app, state));
    state.questions[1].qid = "31x";
    EXPECT_FALSE(restoreQuestions(app, state));
}

TEST_F(KeptAttemptTest, AFileThatDoesNotReadIsSetAsideAndTheProgramStartsWithout) {
    const std::string damaged[] = {"", "not stretched at all <<<", stretchText("<UnfinishedExam/>"),
                                   stretchText("<UnfinishedExam Run=\"Exam\" Shown=\"3\"/>"),
                                   stretchText("<Other/>")};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        stateFolder.writePlain("UnfinishedExam.qdt", bytes);
        const KeptAttempt loaded = store.load();
        EXPECT_FALSE(loaded.state);
        ASSERT_TRUE(loaded.setAsideAs);
        EXPECT_FALSE(stateFolder.exists("UnfinishedExam.qdt"));
        EXPECT_EQ(readTextFile(*loaded.setAsideAs), bytes);
        EXPECT_NE(AttemptStore::setAsideNotice(*loaded.setAsideAs).find(loaded.setAsideAs->string()),
                  std::string::npos);
        EXPECT_FALSE(store.load().setAsideAs);
    }
}

TEST_F(KeptAttemptTest, NoFileIsNoAttemptAndRemovingLeavesNothing) {
    EXPECT_FALSE(store.load().state);
    std::string failure;
    ASSERT_TRUE(store.write(stateOf(answeredExam(kKinds[0])), failure));
    store.remove();
    EXPECT_FALSE(stateFolder.exists("UnfinishedExam.qdt"));
    EXPECT_TRUE(fs::is_empty(stateFolder.root()));
}

// A state of a 100-question exam whose answers carry the round's mark, so that two rounds differ
// in every question.
AttemptState bigState(char round) {
    AttemptState state;
    state.examType = "Practice Test 3";
    state.caption = "Practice Test 3";
    state.remarks = "<assessment/>";
    state.shown = 1 + round % 7;
    state.secondsLeft = 6000 + round;
    for (int k = 0; k < 100; ++k) {
        state.questions.push_back({std::to_string(3000 + k), k % 3 == 0, AnswerState::Wrong,
                                   std::string(300, round)});
    }
    return state;
}

// The write is killed at random moments, many times over: the file always holds the state before
// the write or the one after, never a part of either, and the next start clears what the killed
// writes left behind.
TEST_F(KeptAttemptTest, AKillAtAnyMomentOfAWriteLeavesTheOldStateOrTheNew) {
    const AttemptState states[] = {bigState('a'), bigState('b')};
    std::string failure;
    ASSERT_TRUE(store.write(states[0], failure));
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> pause(0, 3000);
    int sawNew = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string ignored;
            for (int write = 1;; ++write) store.write(states[write % 2], ignored);
        }
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const KeptAttempt loaded = store.load();
        ASSERT_TRUE(loaded.state) << "round " << round;
        ASSERT_FALSE(loaded.setAsideAs);
        ASSERT_TRUE(*loaded.state == states[0] || *loaded.state == states[1]) << "round " << round;
        if (*loaded.state == states[1]) ++sawNew;
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(stateFolder.root())) {
            ++entries;
        }
        ASSERT_EQ(entries, 1) << "round " << round;
    }
    // The kills fell in both halves of the alternation, so both outcomes were seen.
    EXPECT_GT(sawNew, 0);
}

// A retake or a customized exam resumed saves the minutes it was given, as it would have
// uninterrupted; states kept before these were recorded still read, as plain exams.
TEST(AttemptStateTest, WhatTheResultRecordsIsKeptAndOlderStatesStillRead) {
    AttemptState state;
    state.examType = "Retake of Customized Test";
    state.caption = state.examType;
    state.questions = {{"3201", true, AnswerState::Wrong, ""},
                       {"3202", false, AnswerState::None, ""}};
    for (const ResultKind& kind : {ResultKind{}, ResultKind{false, 7}, ResultKind{true, 30}}) {
        state.resultKind = kind;
        const std::optional<AttemptState> read = AttemptState::read(state.text());
        ASSERT_TRUE(read) << state.text();
        EXPECT_EQ(read->resultKind, kind) << state.text();
        EXPECT_EQ(*read, state);
    }

    const std::optional<AttemptState> older = AttemptState::read(
        "<UnfinishedExam Run=\"Exam\" Type=\"Retake of Practice Test 2\" Caption=\"Retake of "
        "Practice Test 2\" Answers=\"AnswerBank\" TimeAllowance=\"Standard\" "
        "SecondsPerQuestion=\"0\" Shown=\"1\" SecondsLeft=\"59\"><Remarks /><Question "
        "QID=\"3203\" Marked=\"true\" Verdict=\"\" /></UnfinishedExam>");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->examType, "Retake of Practice Test 2");
    EXPECT_EQ(older->resultKind, ResultKind{});
    EXPECT_EQ(older->questions.size(), 1u);
}

TEST(AttemptStateTest, DescriptionNamesTheRunItsPlaceAndTheTimeLeft) {
    AttemptState exam;
    exam.caption = "Practice Test 2";
    exam.shown = 14;
    exam.questions.resize(60);
    exam.secondsLeft = 3600 + 12 * 60 + 33;
    EXPECT_EQ(exam.description(), "Practice Test 2: question 14 of 60, 01:12:33 left");
    AttemptState quiz;
    quiz.run = AttemptState::Run::Quiz;
    quiz.examType = "Routing";
    quiz.shown = 3;
    quiz.questions.resize(10);
    EXPECT_EQ(quiz.description(), "Quiz (Routing): question 3 of 10");
}

}  // namespace
}  // namespace quarnell
