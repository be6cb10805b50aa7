#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/TempAppFolder.h"
#include "testing/AttemptKeeper.h"
#include "testing/AttemptStore.h"

namespace quarnell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFile = "UnfinishedExam.qdt";

// The state after `answers` answers of a 100-question exam, each answer a second later.
AttemptState afterAnswers(int answers) {
    AttemptState state;
    state.examType = "Practice Test 1";
    state.caption = "Practice Test 1";
    state.remarks = "<assessment/>";
    state.secondsLeft = 5400 - answers;
    for (int k = 0; k < 100; ++k) {
        const bool answered = k < answers % 100;
        state.questions.push_back(
            {std::to_string(1000 + k), false, AnswerState::Wrong,
             answered ? std::string(200, static_cast<char>('a' + k % 26)) : "", ""});
    }
    return state;
}

class AttemptKeeperTest : public ::testing::Test {
  protected:
    AttemptKeeperTest()
        : keeper(std::make_unique<AttemptKeeper>(
              store, [this](const std::string& failure) { failures.push_back(failure); })) {}

    std::optional<AttemptState> onDisk() const { return store.load().state; }
    bool folderEmpty() const { return fs::is_empty(stateFolder.root()); }
    // A folder where the file should be: every replace of the file fails.
    void blockTheFile() const { fs::create_directories(stateFolder.path(kFile)); }

    test::TempAppFolder stateFolder;
    const AttemptStore store{stateFolder.folder()};
    // Written on the keeper's thread; read after flush, which orders the two.
    std::vector<std::string> failures;
    std::unique_ptr<AttemptKeeper> keeper;
};

TEST_F(AttemptKeeperTest, ManyStatesHandedOverQuicklyEndWithTheLast) {
    for (int answers = 1; answers <= 300; ++answers) keeper->keep(afterAnswers(answers));
    keeper->flush();
    EXPECT_EQ(onDisk(), afterAnswers(300));
    // Handed over between the writes, the newest still wins.
    for (int answers = 301; answers <= 340; ++answers) {
        keeper->keep(afterAnswers(answers));
        if (answers % 7 == 0) keeper->flush();
    }
    keeper->flush();
    EXPECT_EQ(onDisk(), afterAnswers(340));
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttemptKeeperTest, TheKeepersEndStillWritesTheNewestState) {
    for (int answers = 1; answers <= 50; ++answers) keeper->keep(afterAnswers(answers));
    keeper.reset();
    EXPECT_EQ(onDisk(), afterAnswers(50));
}

// The run finished, was saved or discarded: whatever was still to be written, nothing stays,
// and a state handed over afterwards does not bring the run back. The run ends at a different
// moment of the writing each round.
TEST_F(AttemptKeeperTest, ForgettingLeavesNothingBehindAndNothingIsWrittenAfter) {
    for (int round = 1; round <= 40; ++round) {
        SCOPED_TRACE(round);
        AttemptKeeper run(store, {});
        run.keep(afterAnswers(0));
        run.flush();
        ASSERT_TRUE(onDisk());
        for (int answers = 1; answers <= round; ++answers) run.keep(afterAnswers(answers));
        run.forget();
        EXPECT_TRUE(folderEmpty());
        run.keep(afterAnswers(round + 1));
        run.flush();
        EXPECT_TRUE(folderEmpty());
    }
}

// A pipe in the file's place: reading the state before the write waits for someone to open it.
TEST_F(AttemptKeeperTest, ADiskThatDoesNotAnswerDoesNotHoldTheKeepersEnd) {
    const fs::path file = stateFolder.path(kFile);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    auto hanging = std::make_unique<AttemptKeeper>(store, nullptr, std::chrono::milliseconds(50));
    hanging->keep(afterAnswers(1));
    hanging.reset();
    EXPECT_TRUE(fs::is_fifo(file));
    // The write goes on without its keeper once the disk answers.
    const int writer = open(file.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    close(writer);
    for (int wait = 0; wait < 5000 && !fs::is_regular_file(file); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(onDisk(), afterAnswers(1));
}

TEST_F(AttemptKeeperTest, KeepingForLaterWritesThatStateInPlaceOfThoseNotYetWritten) {
    for (int answers = 1; answers <= 100; ++answers) keeper->keep(afterAnswers(answers));
    std::string failure;
    ASSERT_TRUE(keeper->keepLast(afterAnswers(7), failure)) << failure;
    EXPECT_EQ(onDisk(), afterAnswers(7));
    keeper->keep(afterAnswers(8));
    keeper.reset();
    EXPECT_EQ(onDisk(), afterAnswers(7));
}

TEST_F(AttemptKeeperTest, AFailedKeepingForLaterSaysWhyAndTheRunGoesOnBeingKept) {
    blockTheFile();
    std::string failure;
    EXPECT_FALSE(keeper->keepLast(afterAnswers(1), failure));
    EXPECT_NE(failure.find(stateFolder.path(kFile).string()), std::string::npos) << failure;
    fs::remove(stateFolder.path(kFile));
    keeper->keep(afterAnswers(2));
    keeper->flush();
    EXPECT_EQ(onDisk(), afterAnswers(2));
}

// Every failed write would say the same: the candidate hears it once.
TEST_F(AttemptKeeperTest, AFailedWriteIsToldOnceWithTheFileAndTheReason) {
    blockTheFile();
    for (int answers = 1; answers <= 5; ++answers) {
        keeper->keep(afterAnswers(answers));
        keeper->flush();
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(stateFolder.path(kFile).string()), std::string::npos) << failures[0];
    EXPECT_TRUE(fs::is_directory(stateFolder.path(kFile)));
}

}  // namespace
}  // namespace quarnell
