#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ticker.h"

namespace quarnell::test {

// What a test sees of one ticker a window created; it outlives the ticker itself.
struct ManualTickerState {
    int interval = 0;
    bool active = false;
    bool destroyed = false;
    std::function<void()> onTick;
};

// A ticker that ticks only when the test fires it.
class ManualTicker : public Ticker {
  public:
    explicit ManualTicker(std::shared_ptr<ManualTickerState> state) : state_(std::move(state)) {}
    ~ManualTicker() override;

    void start(int intervalMilliseconds, std::function<void()> onTick) override;
    void stop() override { state_->active = false; }
    bool isActive() const override { return state_->active; }

  private:
    std::shared_ptr<ManualTickerState> state_;
};

// Hands out manual tickers and keeps sight of them, numbered in the order they were created.
class ManualTickers {
  public:
    TickerFactory factory();

    std::size_t created() const { return states_.size(); }
    // The state of ticker `index`, or of the one created last.
    const ManualTickerState& state(std::size_t index) const { return *states_.at(index); }
    const ManualTickerState& latest() const { return *states_.back(); }
    // Ticks ticker `index` once if it still exists and runs; says whether it ticked.
    bool fire(std::size_t index);
    bool fireLatest() { return !states_.empty() && fire(states_.size() - 1); }

  private:
    std::vector<std::shared_ptr<ManualTickerState>> states_;
};

}  // namespace quarnell::test
