/*
 * Keeps the unfinished run in one file of the state folder. write stretch-encodes state.text() and
 * replaces the whole file; load clears temporaries of killed writes, then decodes and reads the
 * file, moving an unreadable one aside; remove deletes it.
 */
#include "testing/AttemptStore.h"

#include <system_error>
#include <utility>

#include "content/StretchCodec.h"
#include "util/OpenedFile.h"
#include "util/TextFile.h"

namespace quarnell {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kWhat = "the unfinished exam";

}  // namespace

AttemptStore::AttemptStore(AppFolder stateFolder) : stateFolder_(std::move(stateFolder)) {}

fs::path AttemptStore::path() const { return stateFolder_.resolve(kPath); }

bool AttemptStore::write(const AttemptState& state, std::string& failure) const {
    const fs::path file = path();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const OpenedFile current(file);
    // A kept prefix of 0 bytes means the encoded state becomes the file's whole content.
    if (!replaceFileDurablyKeepingPrefix(file, current, 0, stretchText(state.text()), error)) {
        failure = cannotWriteMessage(kWhat, file, error);
        return false;
    }
    return true;
}

KeptAttempt AttemptStore::load() const {
    const fs::path file = path();
    removeStaleTemporaries(file);
    // No file gives an empty KeptAttempt: no run to offer and nothing set aside.
    if (!fileExists(file)) return {};
    std::optional<AttemptState> state = AttemptState::read(shrinkText(readTextFile(file)));
    if (state) return {std::move(state), std::nullopt};
    // The file is moved under an "unreadable" name, so the next start does not meet it again.
    return {std::nullopt, moveFileAside(file, "unreadable")};
}

void AttemptStore::remove() const { deleteFileQuietly(path()); }

std::string AttemptStore::setAsideNotice(const fs::path& keptAs) {
    return "The unfinished exam kept from the last session could not be read. It has been set "
           "aside as\n" +
           keptAs.string() + "\nand the program starts without it.";
}

}  // namespace quarnell
