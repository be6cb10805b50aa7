/*
 * Copies the report store from an old folder to a new one when only the old folder has it, then
 * reads the copy back before letting it stand. The old store must decode before it is copied, and
 * its file is only read, never changed. A failure at any step returns the text to show the
 * candidate.
 */
#include "content/StoreCarryOver.h"

#include <filesystem>
#include <system_error>

#include "content/ReportStore.h"
#include "util/OpenedFile.h"
#include "util/TextFile.h"

namespace quarnell {

namespace fs = std::filesystem;

namespace {

std::string quotedStore(const AppFolder& place) {
    return "\"" + place.resolve(ReportStore::kPath).string() + "\"";
}

// A durable copy: a crash leaves no half-written store in the new place.
std::optional<std::string> copyStore(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // The store's folder may not exist yet in the new place; a failure here ends the copy with the
    // system's reason.
    fs::create_directories(to.parent_path(), error);
    if (error) return error.message();
    const OpenedFile source(from);
    const std::optional<FileIdentity> identity = source.identity();
    // No identity means the source could not be opened, which is reported as a generic
    // input/output error.
    if (!identity) return std::make_error_code(std::errc::io_error).message();
    // Keeping all of the source's characters and adding none writes the whole source, durably,
    // into the new place.
    if (!replaceFileDurablyKeepingPrefix(to, source, identity->size, "", error))
        return error.message();
    return std::nullopt;
}

}  // namespace

std::string StoreCarryOver::damagedOldStoreMessage(const AppFolder& oldPlace,
                                                   const AppFolder& newPlace) {
    return "The saved reports in " + quotedStore(oldPlace) +
           " cannot be read. They are left there as they are; new reports are saved in " +
           quotedStore(newPlace) + ".";
}

std::string StoreCarryOver::copyFailedMessage(const AppFolder& oldPlace, const AppFolder& newPlace,
                                              const std::string& why) {
    return "The saved reports in " + quotedStore(oldPlace) + " could not be copied to " +
           quotedStore(newPlace) + " (" + why + "). They are left where they are.";
}

std::optional<std::string> StoreCarryOver::carryOver(const AppFolder& oldPlace,
                                                     const AppFolder& newPlace) {
    // The same root means the same store file, so there is nothing to carry.
    if (oldPlace.root() == newPlace.root()) return std::nullopt;
    const ReportStore oldStore(oldPlace);
    const ReportStore newStore(newPlace);
    if (newStore.storeExists() || !oldStore.storeExists()) return std::nullopt;
    if (oldStore.load().state != StoreState::Intact)
        return damagedOldStoreMessage(oldPlace, newPlace);

    const fs::path copy = newPlace.resolve(ReportStore::kPath);
    if (const std::optional<std::string> why = copyStore(oldPlace.resolve(ReportStore::kPath), copy))
        return copyFailedMessage(oldPlace, newPlace, *why);
    // The copy is read afresh from disk, so one that does not decode is caught here.
    if (newStore.load().state != StoreState::Intact) {
        std::error_code ignored;
        fs::remove(copy, ignored);  // the old store is still whole; a bad copy must not shadow it
        return copyFailedMessage(oldPlace, newPlace, "the copy does not read back");
    }
    return std::nullopt;
}

}  // namespace quarnell
