#include "testing/AttemptKeeper.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace quarnell {

struct AttemptKeeper::Shared {
    Shared(AttemptStore store, FailureReport failureReport)
        : store(std::move(store)), failureReport(std::move(failureReport)) {}

    // Under the lock: the keeper may be going, and it clears the report first.
    void tellFailure(const std::string& failure) {
        if (failureTold || !failureReport) return;
        failureTold = true;
        failureReport(failure);
    }

    const AttemptStore store;
    std::mutex mutex;
    std::condition_variable wake;     // a state to write, or the keeper going
    std::condition_variable settled;  // a write done, or the writer gone
    std::optional<AttemptState> pending;
    bool writing = false;
    bool ended = false;     // the run is over or kept: nothing more is written
    bool stopping = false;  // the keeper is going: the writer ends once nothing is pending
    bool writerGone = false;
    bool failureTold = false;
    FailureReport failureReport;
};

AttemptKeeper::AttemptKeeper(AttemptStore store, FailureReport failureReport,
                             std::chrono::milliseconds lastWriteWait)
    : shared_(std::make_shared<Shared>(std::move(store), std::move(failureReport))),
      lastWriteWait_(lastWriteWait),
      writer_([shared = shared_] { writeInTurn(*shared); }) {}

AttemptKeeper::~AttemptKeeper() {
    std::unique_lock lock(shared_->mutex);
    shared_->failureReport = nullptr;
    shared_->stopping = true;
    shared_->wake.notify_one();
    if (shared_->settled.wait_for(lock, lastWriteWait_, [this] { return shared_->writerGone; })) {
        lock.unlock();
        writer_.join();
    } else {
        // The disk does not answer: the program ends without it, and the write in progress
        // leaves the state before it or the one it writes.
        writer_.detach();
    }
}

void AttemptKeeper::writeInTurn(Shared& shared) {
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.wake.wait(lock, [&shared] { return shared.pending || shared.stopping; });
        if (!shared.pending) break;
        const AttemptState state = std::move(*shared.pending);
        shared.pending.reset();
        shared.writing = true;
        lock.unlock();
        std::string failure;
        const bool written = shared.store.write(state, failure);
        lock.lock();
        shared.writing = false;
        if (!written) shared.tellFailure(failure);
        shared.settled.notify_all();
    }
    shared.writerGone = true;
    shared.settled.notify_all();
}

void AttemptKeeper::keep(AttemptState state) {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->ended) return;
    shared_->pending = std::move(state);
    shared_->wake.notify_one();
}

void AttemptKeeper::flush() {
    std::unique_lock lock(shared_->mutex);
    shared_->settled.wait(lock, [this] { return !shared_->pending && !shared_->writing; });
}

bool AttemptKeeper::keepLast(const AttemptState& state, std::string& failure) {
    std::unique_lock lock(shared_->mutex);
    shared_->pending.reset();
    shared_->settled.wait(lock, [this] { return !shared_->writing; });
    if (!shared_->store.write(state, failure)) return false;
    shared_->ended = true;
    return true;
}

void AttemptKeeper::forget() {
    std::unique_lock lock(shared_->mutex);
    shared_->ended = true;
    shared_->pending.reset();
    shared_->settled.wait(lock, [this] { return !shared_->writing; });
    shared_->store.remove();
}

}  // namespace quarnell
