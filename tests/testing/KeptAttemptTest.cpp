/*
 * Checks keeping an interrupted exam. The attempt store writes a state of the run holding each
 * question's answer fragment, mark, verdict and shown order; the state is then read back and
 * rebuilt into questions from the bank. Every question kind is answered as a candidate would
 * answer it, and the restored questions must score and show exactly as before, including shuffled
 * orders. An order that no longer fits falls back to the bank's order. Files that do not read are
 * set aside, and a write killed at any moment leaves either the old state or the new one. The
 * sample app folder is built once for the suite, while each test loads its own app state and state
 * folder.
 */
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
#include "testing/ItemOrder.h"
#include "testing/QuestionFactory.h"
#include "testing/ShuffledAssessment.h"
#include "testing/TestSession.h"
#include "util/TextFile.h"

namespace quarnell {
namespace {

namespace fs = std::filesystem;

// Pixel positions are multiplied by this to give the twips the mouse handlers take.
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
    // Presses at pixel (40, 30), given in twips, and then clicks. EraseForm then leaves the
    // question as the runner does.
    hotSpot.picImage_MouseDown(40 * kTwipsPerPixel, 30 * kTwipsPerPixel, kTwipsPerPixel);
    hotSpot.picImage_Click();
    hotSpot.EraseForm();
}

void answerTextDrag(clsQuestion& question) {
    auto& textDrag = dynamic_cast<clsTextDragAndDrop&>(question);
    // setParam prepares the question before a selection is picked and dropped.
    textDrag.setParam();
    textDrag.img_MouseDown();
    textDrag.dropSelection(1, 0);
    textDrag.EraseForm();
}

void answerDiagramDrag(clsQuestion& question) {
    auto& diagram = dynamic_cast<clsDragAndDrop&>(question);
    // The picture size, and a 20 by 10 pixel size for every piece, are set before any drag.
    diagram.setParam({2000, 2000}, std::vector<PixelSize>(diagram.pieces().size(), {20, 10}),
                     kTwipsPerPixel);
    for (const DropArea& area : diagram.areas()) {
        if (!area.isTarget()) continue;
        diagram.picChild_MouseDown(0, 0, 0);
        // The picked piece is dropped at the first target area's top-left corner, converted to
        // twips.
        diagram.picImage_DragDrop(area.rect->x1 * kTwipsPerPixel, area.rect->y1 * kTwipsPerPixel);
        break;
    }
    diagram.EraseForm();
}

void answerSimulation(clsQuestion& question) {
    auto& simulation = dynamic_cast<clsSimulation&>(question);
    for (const clsCCNAHost& host : simulation.hosts()) {
        if (!host.isTerminalActive()) continue;
        // Types "enable" between two Enter presses, on the first host whose terminal is active
        // only.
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

// The order the candidate sees inside a question: the options, the selections, the palette.
std::vector<std::string> orderOnShow(const clsQuestion& question) {
    std::vector<std::string> order;
    if (const auto* single = dynamic_cast<const clsSingleChoice*>(&question)) {
        for (const ChoiceOption& option : single->options()) order.push_back(option.ident);
    } else if (const auto* multiple = dynamic_cast<const clsMultipleChoice*>(&question)) {
        for (const ChoiceOption& option : multiple->options()) order.push_back(option.ident);
    } else if (const auto* text = dynamic_cast<const clsTextDragAndDrop*>(&question)) {
        for (const Selection& selection : text->selections()) order.push_back(selection.text);
    } else if (const auto* diagram = dynamic_cast<const clsDragAndDrop*>(&question)) {
        for (const size_t piece : diagram->stackOrder()) {
            order.push_back(diagram->pieces()[piece].ident);
        }
    }
    return order;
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
    // The sample folder is built once and shared by every test through folder_, which is freed in
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        folder_ = new test::TempAppFolder;
        ASSERT_TRUE(test::buildSampleAppFolder(*folder_));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // Each test loads content into its own app state, so answers and shuffles do not carry between
    // tests.
    void SetUp() override { test::loadContent(app); }

    pugi::xml_node firstItemOf(std::string_view type) const {
        for (const pugi::xml_node item :
             app.contentStore.getPracticeQuestionXML(1).children("item")) {
            // Item types are compared exactly with the kind's type string.
            if (item.attribute("type").value() == type) return item;
        }
        ADD_FAILURE() << "practice exam 1 has no " << type;
        return {};
    }

    // Practice Test 1 shuffled into `into` until its first question of the kind stands in an
    // order of its own; that question's item.
    pugi::xml_node shuffledItemOf(std::string_view type, pugi::xml_document& into) const {
        const pugi::xml_node inBank = firstItemOf(type);
        // A fixed seed gives the same shuffles on every run.
        std::mt19937 random(20261213);
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Each attempt shuffles the whole practice exam into `into`. The returned node lives
            // in that document, so the caller must keep the document alive.
            const pugi::xml_node item =
                shuffledAssessment(app.contentStore.getPracticeQuestionXML(1), into, random)
                    .find_child_by_attribute("item", "ident", inBank.attribute("ident").value());
            // Accepts only a shuffle that moved this question's own parts, not just its place in
            // the exam.
            if (shownOrderOf(item) != shownOrderOf(inBank)) return item;
        }
        ADD_FAILURE() << "no shuffle moved the " << type;
        return {};
    }

    // An exam of Practice Test 1's first question of the kind and its first single choice, the
    // kind's question on show and answered.
    TestSession answeredExam(const KindCase& kind) const {
        return answeredExam(kind, firstItemOf(kind.type));
    }

    // The same with the kind's question made from item.
    TestSession answeredExam(const KindCase& kind, pugi::xml_node item) const {
        QuestionList questions;
        questions.push_back(createQuestion(app, firstItemOf("Single Choice"), kMode));
        questions.push_back(createQuestion(app, item, kMode));
        TestSession session(std::move(questions), "Practice Test 1", {});
        // Question 1 is shown, answered with option 1 and marked before moving on. The kept state
        // then holds a marked, answered question ahead of the kind under test.
        session.question(1).show();
        answerSingle(session.question(1));
        session.toggleMark();
        session.next();
        // The kind's question is shown before it is answered, as a runner would do.
        session.current()->show();
        kind.answer(*session.current());
        return session;
    }

    // Every field except the questions and the place is fixed, so a loaded state can be compared
    // field by field.
    AttemptState stateOf(const TestSession& session) const {
        AttemptState state;
        state.examType = "Practice Test 1";
        state.caption = "Practice Test 1";
        state.answers = kMode.answers;
        state.remarks = "<assessment/>";
        // This index counts from 1, so after next() it is 2.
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
        // write reports why it failed through failure.
        ASSERT_TRUE(store.write(written, failure)) << failure;

        const KeptAttempt loaded = store.load();
        ASSERT_TRUE(loaded.state);
        // The loaded state must equal what was written in every field.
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
        // The kept fragment holds a real answer, so the check below does not compare two empty
        // responses.
        EXPECT_EQ(written.questions[1].fragment.find("unattempted"), std::string::npos);
        shownAgain.show();
        EXPECT_EQ(shownAgain.responseSoFar(), written.questions[1].fragment);
        // Question 1's mark survives the restore.
        EXPECT_TRUE(restored->front()->isMarked);
    }
}

// The kinds whose options, selections or pieces a shuffled attempt reorders.
const KindCase kReorderedKinds[] = {kKinds[0], kKinds[1], kKinds[4], kKinds[5]};

// Killed and resumed, a shuffled question stands as the candidate saw it, holding the same answer,
// and is kept in that order again should the run be killed once more. A question in the bank's
// order keeps no order at all.
TEST_F(KeptAttemptTest, AShuffledQuestionComesBackInTheOrderItWasShownIn) {
    for (const KindCase& kind : kReorderedKinds) {
        SCOPED_TRACE(std::string(kind.type));
        pugi::xml_document shuffled;
        TestSession session = answeredExam(kind, shuffledItemOf(kind.type, shuffled));
        const std::vector<std::string> seen = orderOnShow(session.question(2));
        const AttemptState written = stateOf(session);
        // Question 1 comes from the bank unshuffled and keeps no order; the shuffled question
        // keeps one.
        EXPECT_EQ(written.questions[0].order, "");
        EXPECT_NE(written.questions[1].order, "");
        std::string failure;
        ASSERT_TRUE(store.write(written, failure)) << failure;

        const KeptAttempt loaded = store.load();
        ASSERT_TRUE(loaded.state);
        std::optional<QuestionList> restored = restoreQuestions(app, *loaded.state);
        ASSERT_TRUE(restored);
        clsQuestion& shownAgain = *(*restored)[1];
        shownAgain.show();
        // Shown again, the parts stand as the candidate saw them.
        EXPECT_EQ(orderOnShow(shownAgain), seen);
        EXPECT_EQ(shownAgain.responseSoFar(), written.questions[1].fragment);
        EXPECT_EQ(shownAgain.getMyMarks(), session.question(2).getMyMarks());
        // Keeping the restored questions again gives the same state, so a second kill loses
        // nothing.
        EXPECT_EQ(keepQuestions(*restored, &shownAgain), written.questions);
    }
}

// An order kept before the bank changed is no longer the item's: the question stands in the
// bank's order with its answer, and is kept so from then on.
TEST_F(KeptAttemptTest, AKeptOrderThatNoLongerFitsTheItemGivesTheBanksOrder) {
    const KindCase& multiple = kKinds[1];
    pugi::xml_document shuffled;
    const AttemptState kept = stateOf(answeredExam(multiple, shuffledItemOf(multiple.type, shuffled)));
    const std::string order = kept.questions[1].order;
    // Three spaces mean the kept order names four options separated by spaces.
    ASSERT_EQ(std::count(order.begin(), order.end(), ' '), 3) << order;
    const std::vector<std::string> inBank = [&] {
        const std::unique_ptr<clsQuestion> question =
            createQuestion(app, firstItemOf(multiple.type), kMode);
        question->show();
        return orderOnShow(*question);
    }();
    // Each mismatch breaks the order a different way. They are one option fewer, an extra option,
    // a renamed first option, an extra group after "|", a repeated option, and bare separators.
    const std::string mismatches[] = {
        order.substr(0, order.rfind(' ')),  // an option gone
        order + " E",                       // an option added
        "Z" + order.substr(1),              // an option renamed
        order + "|A B",                     // a group added
        order.substr(0, 1) + " " + order,   // an option twice
        "|",
        " ",
    };
    for (const std::string& mismatch : mismatches) {
        SCOPED_TRACE(mismatch);
        AttemptState state = kept;
        state.questions[1].order = mismatch;
        std::optional<QuestionList> restored = restoreQuestions(app, state);
        ASSERT_TRUE(restored);
        clsQuestion& shownAgain = *(*restored)[1];
        shownAgain.show();
        // Every mismatch falls back to the bank's order while the answer fragment stays.
        EXPECT_EQ(orderOnShow(shownAgain), inBank);
        EXPECT_EQ(shownAgain.responseSoFar(), kept.questions[1].fragment);
        // The fallback is kept as no order, so later keeps do not carry the mismatch forward.
        EXPECT_EQ(keepQuestions(*restored, &shownAgain)[1].order, "");
    }
}

TEST_F(KeptAttemptTest, TheResultOfAResumedExamIsTheResultOfTheExamNeverInterrupted) {
    const KindCase& fill = kKinds[2];
    TestSession session = answeredExam(fill);
    const AttemptState state = stateOf(session);
    // Restores straight from the state, without the store, so only restoring and resuming are
    // checked.
    std::optional<QuestionList> restored = restoreQuestions(app, state);
    ASSERT_TRUE(restored);
    TestSession resumed(std::move(*restored), "Practice Test 1", {});
    // Resumes at the shown place, 2, which is the kind's question.
    resumed.resumeAt(state.shown);
    ASSERT_EQ(resumed.currentIndex(), 2);
    resumed.current()->show();
    // Finishing both sessions must produce the same result text.
    EXPECT_EQ(resumed.finish(), session.finish());
}

TEST_F(KeptAttemptTest, AQuestionGoneFromTheBankLeavesNothingToResume) {
    AttemptState state = stateOf(answeredExam(kKinds[0]));
    // An ident that cannot be found in the bank makes the whole restore give nothing, rather than
    // a partial list.
    state.questions[1].qid = "9999";
    EXPECT_FALSE(restoreQuestions(app, state));
    state.questions[1].qid = "31x";
    EXPECT_FALSE(restoreQuestions(app, state));
}

TEST_F(KeptAttemptTest, AFileThatDoesNotReadIsSetAsideAndTheProgramStartsWithout) {
    // The cases are empty bytes, unstretched text, a stretched root without its attributes, one
    // with only some of them, and a stretched root of another name.
    const std::string damaged[] = {"", "not stretched at all <<<", stretchText("<UnfinishedExam/>"),
                                   stretchText("<UnfinishedExam Run=\"Exam\" Shown=\"3\"/>"),
                                   stretchText("<Other/>")};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // writePlain stores the bytes as they are, without stretching them.
        stateFolder.writePlain("UnfinishedExam.qdt", bytes);
        const KeptAttempt loaded = store.load();
        EXPECT_FALSE(loaded.state);
        ASSERT_TRUE(loaded.setAsideAs);
        EXPECT_FALSE(stateFolder.exists("UnfinishedExam.qdt"));
        // The set-aside file keeps the damaged bytes unchanged.
        EXPECT_EQ(readTextFile(*loaded.setAsideAs), bytes);
        // The notice shown for a set-aside file names where the file went.
        EXPECT_NE(AttemptStore::setAsideNotice(*loaded.setAsideAs).find(loaded.setAsideAs->string()),
                  std::string::npos);
        // Once the file is set aside, the next load finds nothing to move.
        EXPECT_FALSE(store.load().setAsideAs);
    }
}

TEST_F(KeptAttemptTest, NoFileIsNoAttemptAndRemovingLeavesNothing) {
    EXPECT_FALSE(store.load().state);
    std::string failure;
    ASSERT_TRUE(store.write(stateOf(answeredExam(kKinds[0])), failure));
    store.remove();
    EXPECT_FALSE(stateFolder.exists("UnfinishedExam.qdt"));
    // remove leaves no other file behind either.
    EXPECT_TRUE(fs::is_empty(stateFolder.root()));
}

// A state of a 100-question exam whose answers carry the round's mark, so that two rounds differ
// in every question.
AttemptState bigState(char round) {
    AttemptState state;
    state.examType = "Practice Test 3";
    state.caption = "Practice Test 3";
    state.remarks = "<assessment/>";
    // Shown and time left also depend on the round: 'a' (97) gives shown 1 + 97 % 7 = 7, and 'b'
    // (98) gives 1.
    state.shown = 1 + round % 7;
    state.secondsLeft = 6000 + round;
    for (int k = 0; k < 100; ++k) {
        state.questions.push_back({std::to_string(3000 + k), k % 3 == 0, AnswerState::Wrong,
                                   std::string(300, round), ""});
    }
    return state;
}

// The write is killed at random moments, many times over: the file always holds the state before
// the write or the one after, never a part of either, and the next start clears what the killed
// writes left behind.
TEST_F(KeptAttemptTest, AKillAtAnyMomentOfAWriteLeavesTheOldStateOrTheNew) {
    const AttemptState states[] = {bigState('a'), bigState('b')};
    std::string failure;
    // The old state is on disk before any kill.
    ASSERT_TRUE(store.write(states[0], failure));
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> pause(0, 3000);
    int sawNew = 0;
    for (int round = 0; round < 300; ++round) {
        // The child writes the two states alternately, starting with states[1], until it is
        // killed.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string ignored;
            for (int write = 1;; ++write) store.write(states[write % 2], ignored);
        }
        // Waits 0 to 3000 microseconds, then kills the child with no chance to finish its write.
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child so its writes have stopped before the state is loaded.
        waitpid(child, &status, 0);
        const KeptAttempt loaded = store.load();
        ASSERT_TRUE(loaded.state) << "round " << round;
        // A write cut short must not look damaged, so nothing is set aside.
        ASSERT_FALSE(loaded.setAsideAs);
        ASSERT_TRUE(*loaded.state == states[0] || *loaded.state == states[1]) << "round " << round;
        if (*loaded.state == states[1]) ++sawNew;
        // Exactly one entry must remain, so load has cleared what the killed writes left.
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
    state.questions = {{"3201", true, AnswerState::Wrong, "", "D C A B"},
                       {"3202", false, AnswerState::None, "", ""}};
    // The default kind and two kinds holding 7 and 30 minutes must each survive text() and read()
    // unchanged.
    for (const ResultKind& kind : {ResultKind{}, ResultKind{false, 7}, ResultKind{true, 30}}) {
        state.resultKind = kind;
        const std::optional<AttemptState> read = AttemptState::read(state.text());
        ASSERT_TRUE(read) << state.text();
        EXPECT_EQ(read->resultKind, kind) << state.text();
        EXPECT_EQ(*read, state);
    }

    // A state written without the result-kind and order attributes.
    const std::optional<AttemptState> older = AttemptState::read(
        "<UnfinishedExam Run=\"Exam\" Type=\"Retake of Practice Test 2\" Caption=\"Retake of "
        "Practice Test 2\" Answers=\"AnswerBank\" TimeAllowance=\"Standard\" "
        "SecondsPerQuestion=\"0\" Shown=\"1\" SecondsLeft=\"59\"><Remarks /><Question "
        "QID=\"3203\" Marked=\"true\" Verdict=\"\" /></UnfinishedExam>");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->examType, "Retake of Practice Test 2");
    // The missing attributes read as the default result kind and an empty order.
    EXPECT_EQ(older->resultKind, ResultKind{});
    ASSERT_EQ(older->questions.size(), 1u);
    EXPECT_EQ(older->questions[0].order, "");
}

TEST(AttemptStateTest, DescriptionNamesTheRunItsPlaceAndTheTimeLeft) {
    AttemptState exam;
    exam.caption = "Practice Test 2";
    exam.shown = 14;
    exam.questions.resize(60);
    // 4353 seconds is 1 hour, 12 minutes and 33 seconds.
    exam.secondsLeft = 3600 + 12 * 60 + 33;
    EXPECT_EQ(exam.description(), "Practice Test 2: question 14 of 60, 01:12:33 left");
    AttemptState quiz;
    quiz.run = AttemptState::Run::Quiz;
    quiz.examType = "Routing";
    quiz.shown = 3;
    quiz.questions.resize(10);
    // A quiz is named by its examType in brackets and shows no time left.
    EXPECT_EQ(quiz.description(), "Quiz (Routing): question 3 of 10");
}

}  // namespace
}  // namespace quarnell
