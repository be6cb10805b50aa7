#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "util/AppFolder.h"
#include "util/TextFile.h"

namespace quarnell {

// What the store file held when it was read.
enum class StoreState {
    Absent,   // no file: an empty store
    Intact,   // a `FinalTestResponse` document
    Damaged,  // a file that cannot be read or is no store document; it is never overwritten
};

struct LoadedReportStore {
    pugi::xml_document document;  // empty when the store is damaged
    StoreState state = StoreState::Absent;
};

enum class SaveOutcome {
    Saved,
    NotSaved,     // the result does not parse, or the store is damaged; nothing was written
    WriteFailed,  // the file could not be replaced; the store on disk is the one before the save
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::NotSaved;
    // True: enable "Performance &History" and "Reset &All"; false: leave them as they are.
    bool enableReportMenus = false;
    // Where a damaged store was kept before the result went into a new one.
    std::optional<std::filesystem::path> damagedStoreKeptAs;
    // Why the file could not be written: what, where and the system's reason.
    std::string writeFailure;

    // The text of the error box the caller shows; empty after a save.
    std::string_view message() const;
};

// What the candidate is told when the store was damaged and moved aside.
std::string damagedStoreNotice(const std::filesystem::path& keptAs);

// The saved results: "/Database/Report/MainReport.qdt", the XML text of a `FinalTestResponse`
// document holding one `TestResponse` per saved result, oldest first, stretch-encoded. Loading
// reads the file afresh. A save appends: the new file keeps the old one's characters up to the
// closing tag and stretches only the new end, and replaces the old file through a temporary one,
// so a crash leaves either the old store or the new one. An object remembers the file it wrote
// last, so only its first save, or one after another program changed the file, parses the whole
// store to make sure it is sound. Saves of several programs into one folder take turns under a
// lock file beside the store, and each clears away the temporaries of saves that were killed.
// A damaged store is never overwritten: a save moves it aside and starts a new one.
class ReportStore {
  public:
    static constexpr std::string_view kFolderPath = "/Database/Report";
    static constexpr std::string_view kPath = "/Database/Report/MainReport.qdt";
    // Held by every save from reading the store to replacing it.
    static constexpr std::string_view kLockPath = "/Database/Report/MainReport.lock";
    static constexpr std::string_view kEmptyStore = "<FinalTestResponse></FinalTestResponse>";

    static constexpr std::string_view kNotSavedMessage =
        "Report couldn't be saved properly.\n\nPlease contact Quarnell.";
    static constexpr std::string_view kNoSavedReportMessage = "There is no saved report.";

    explicit ReportStore(AppFolder folder);

    // The current store; an empty document when the file is damaged.
    pugi::xml_document loadReportStore() const;
    // The current store and what the file held.
    LoadedReportStore load() const;

    // Appends the result document (its XML text) to the store and writes the file.
    SaveResult saveTestResult(std::string_view resultText) const;

    bool storeExists() const;
    // Moves the store file aside under a dated name beside it, marked with why ("damaged",
    // "reset"), so the next save starts a new store; a store is never deleted. The new path; none
    // when there was no store or it could not be moved.
    std::optional<std::filesystem::path> setAside(std::string_view why) const;

    // True when a saved `TestResponse` has a `Type` equal to ttype, letter for letter.
    bool isTestAttempted(std::string_view ttype) const;

    // False when the store's root holds no element, as after a reset or for a damaged file.
    static bool hasSavedResults(const pugi::xml_document& store);

  private:
    // The store file's path, creating its folder when missing.
    std::filesystem::path preparedStorePath() const;
    static LoadedReportStore read(const std::filesystem::path& path);

    AppFolder folder_;
    // The file this object wrote last. While the file on disk still has this identity it is known
    // to be a sound store, and a save reads only its last characters instead of parsing it all;
    // keeping it changes no result, hence mutable.
    mutable std::optional<FileIdentity> writtenStore_;
};

}  // namespace quarnell
