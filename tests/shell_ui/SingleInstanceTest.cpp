/*
 * Checks the lock that SingleInstance keeps per app folder. The first instance on a folder holds
 * the lock, and a later instance on the same folder is told it is not first and can ask the first
 * one to come forward through a signal. The lock is released when the holder is destroyed,
 * instances on different folders do not affect each other, and a folder that cannot hold a lock
 * does not block the program.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "app/ui/SingleInstance.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

TEST(SingleInstanceTest, ASecondProgramOnTheFolderBringsTheFirstForwardInsteadOfRunning) {
    test::TempAppFolder folder;
    SingleInstance first(folder.folder());
    ASSERT_TRUE(first.isFirst());
    QSignalSpy forward(&first, &SingleInstance::comeForwardRequested);

    const SingleInstance second(folder.folder());
    EXPECT_FALSE(second.isFirst());
    second.askFirstToComeForward();
    // wait() runs the event loop for up to 2000 ms, which lets the request from the second
    // instance arrive as a signal in the first.
    EXPECT_TRUE(forward.wait(2000));
}

TEST(SingleInstanceTest, ProgramsOnOtherFoldersOrAfterTheFirstEndedRunFreely) {
    test::TempAppFolder one;
    test::TempAppFolder other;
    {
        const SingleInstance first(one.folder());
        EXPECT_TRUE(SingleInstance(other.folder()).isFirst());
    }
    EXPECT_TRUE(SingleInstance(one.folder()).isFirst());
}

// A folder the program cannot write to holds no lock: nothing can be written there anyway.
TEST(SingleInstanceTest, AFolderWithoutRoomForTheLockLetsTheProgramRun) {
    test::TempAppFolder folder;
    const AppFolder missing(folder.path("no such folder"));
    // The path points below a folder that does not exist, so no lock file can be made there.
    EXPECT_TRUE(SingleInstance(missing).isFirst());
}

}  // namespace
}  // namespace quarnell
