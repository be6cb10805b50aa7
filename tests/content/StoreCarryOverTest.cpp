/*
 * Checks StoreCarryOver::carryOver, which copies the saved report store from an old folder to a
 * new one and returns no value when it copies or has nothing to do, or a notice text when the old
 * store is damaged or cannot be copied. In every case shown, the old store's bytes stay as they
 * were.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ReportStore.h"
#include "content/StoreCarryOver.h"
#include "support/TempAppFolder.h"

namespace quarnell::test {
namespace {

// Path of the store relative to either folder.
constexpr std::string_view kStoreFile = "Database/Report/MainReport.qdt";
constexpr std::string_view kOneResult =
    "<FinalTestResponse><TestResponse Type=\"Trial\"/></FinalTestResponse>";

struct StoreCarryOverTest : ::testing::Test {
    TempAppFolder oldPlace;
    TempAppFolder newPlace;
};

TEST_F(StoreCarryOverTest, CopiesTheOldStoreAndKeepsIt) {
    oldPlace.writeStretched(kStoreFile, kOneResult);
    const std::string oldBytes = oldPlace.read(kStoreFile);

    EXPECT_EQ(StoreCarryOver::carryOver(oldPlace.folder(), newPlace.folder()), std::nullopt);

    EXPECT_EQ(oldPlace.read(kStoreFile), oldBytes);
    EXPECT_EQ(newPlace.read(kStoreFile), oldBytes);
    // load reports the copy as Intact, so the copied bytes form a readable store, not just a file.
    const LoadedReportStore copied = ReportStore(newPlace.folder()).load();
    EXPECT_EQ(copied.state, StoreState::Intact);
    EXPECT_TRUE(ReportStore(newPlace.folder()).isTestAttempted("Trial"));
}

TEST_F(StoreCarryOverTest, LeavesADamagedOldStoreAloneAndSaysSo) {
    oldPlace.writePlain(kStoreFile, "not a store");

    EXPECT_EQ(StoreCarryOver::carryOver(oldPlace.folder(), newPlace.folder()),
              StoreCarryOver::damagedOldStoreMessage(oldPlace.folder(), newPlace.folder()));

    EXPECT_EQ(oldPlace.read(kStoreFile), "not a store");
    EXPECT_FALSE(newPlace.exists(kStoreFile));
}

// A store already in the new place is kept as it is, even an empty one, and the old results are
// not copied over it.
TEST_F(StoreCarryOverTest, NeverTouchesAStoreAlreadyInTheNewPlace) {
    oldPlace.writeStretched(kStoreFile, kOneResult);
    newPlace.writeStretched(kStoreFile, ReportStore::kEmptyStore);
    const std::string newBytes = newPlace.read(kStoreFile);

    EXPECT_EQ(StoreCarryOver::carryOver(oldPlace.folder(), newPlace.folder()), std::nullopt);
    EXPECT_EQ(newPlace.read(kStoreFile), newBytes);
}

TEST_F(StoreCarryOverTest, SameFolderOrNoOldStoreDoesNothing) {
    oldPlace.writeStretched(kStoreFile, kOneResult);
    // The same folder on both sides is a no-op, and so is an old folder with no store; the second
    // call, from the empty folder, must not even create a Database directory there.
    EXPECT_EQ(StoreCarryOver::carryOver(oldPlace.folder(), oldPlace.folder()), std::nullopt);
    EXPECT_EQ(StoreCarryOver::carryOver(newPlace.folder(), oldPlace.folder()), std::nullopt);
    EXPECT_FALSE(newPlace.exists("Database"));
}

TEST_F(StoreCarryOverTest, CopyThatCannotBeWrittenKeepsTheOldStoreAndSaysWhy) {
    oldPlace.writeStretched(kStoreFile, kOneResult);
    const std::string oldBytes = oldPlace.read(kStoreFile);
    // A plain file named Database blocks the directory, so the copy fails and the notice must say
    // it could not be copied.
    newPlace.writePlain("Database", "a file where the folder should be");

    const auto notice = StoreCarryOver::carryOver(oldPlace.folder(), newPlace.folder());

    ASSERT_TRUE(notice.has_value());
    EXPECT_NE(notice->find("could not be copied"), std::string::npos) << *notice;
    EXPECT_EQ(oldPlace.read(kStoreFile), oldBytes);
}

}  // namespace
}  // namespace quarnell::test
