#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "testing/AttemptState.h"
#include "testing/AttemptStore.h"

namespace quarnell {

// Writes the state of the run under way on a thread of its own, so the runner never waits for
// the disk after an answer. Only the newest state is written: a state superseded before its turn
// is dropped, never written after a newer one. Ending the run (forget) or keeping it for later
// (keepLast) waits for the write in progress, so no write of the run can land after them, and
// nothing of the run is written afterwards. One keeper per run, used from one thread.
class AttemptKeeper {
  public:
    // Told the system's reason when a background write fails, the first time only: a disk that
    // refuses one write will refuse the next ones too. Called on the writer's thread.
    using FailureReport = std::function<void(const std::string& failure)>;

    // How long the keeper's end (the program closing) waits for a state still to be written.
    static constexpr std::chrono::milliseconds kLastWriteWait{5000};

    AttemptKeeper(AttemptStore store, FailureReport failureReport,
                  std::chrono::milliseconds lastWriteWait = kLastWriteWait);
    // The newest state handed over is still written, waiting at most lastWriteWait for it: a disk
    // that does not answer does not keep the program from ending.
    ~AttemptKeeper();
    AttemptKeeper(const AttemptKeeper&) = delete;
    AttemptKeeper& operator=(const AttemptKeeper&) = delete;

    // Hands the newest state to the writer and returns at once; ignored once the run has ended.
    void keep(AttemptState state);
    // Returns once the newest state handed over is on disk, or its write has failed.
    void flush();
    // The run stops to be finished later: this state is written before returning, in place of
    // any not yet written. False, with the system's reason, when it could not be; the run goes
    // on then. After a success nothing more is written.
    bool keepLast(const AttemptState& state, std::string& failure);
    // The run is over (finished, saved or discarded): a state not yet written is dropped, the
    // write in progress is waited for and the file removed. Nothing more is written.
    void forget();

  private:
    struct Shared;

    static void writeInTurn(Shared& shared);

    // Held by the writer's thread too, which outlives the keeper when the disk hangs at the end.
    std::shared_ptr<Shared> shared_;
    std::chrono::milliseconds lastWriteWait_;
    std::thread writer_;
};

}  // namespace quarnell
