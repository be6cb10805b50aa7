#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "testing/AttemptState.h"
#include "util/AppFolder.h"

namespace quarnell {

// What the state folder held at start-up.
struct KeptAttempt {
    std::optional<AttemptState> state;  // the unfinished run, when there is one that reads
    // Where a state file that did not read was moved, so the program starts without it.
    std::optional<std::filesystem::path> setAsideAs;
};

// The file of the run under way, "UnfinishedExam.qdt" in the state folder, stretch-encoded as the
// saved reports are. Every write replaces it durably through a temporary file, so a crash at any
// moment leaves the state before the write or the one after it. Only the one program of the
// folder writes it.
class AttemptStore {
  public:
    static constexpr std::string_view kPath = "/UnfinishedExam.qdt";

    explicit AttemptStore(AppFolder stateFolder);

    // False, with the system's reason in failure, when the file could not be replaced; the state
    // before is then still in place.
    bool write(const AttemptState& state, std::string& failure) const;
    // The kept run; a file that does not read is moved aside under a dated name. Temporaries of
    // writes that were killed are cleared away.
    KeptAttempt load() const;
    // The run ended (finished, saved or discarded): nothing of it stays.
    void remove() const;

    std::filesystem::path path() const;

    // What the candidate is told when the file did not read.
    static std::string setAsideNotice(const std::filesystem::path& keptAs);

  private:
    AppFolder stateFolder_;
};

}  // namespace quarnell
