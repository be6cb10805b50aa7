#include "support/ManualTicker.h"

namespace quarnell::test {

ManualTicker::~ManualTicker() {
    state_->active = false;
    state_->destroyed = true;
}

void ManualTicker::start(int intervalMilliseconds, std::function<void()> onTick) {
    state_->interval = intervalMilliseconds;
    state_->onTick = std::move(onTick);
    state_->active = true;
}

TickerFactory ManualTickers::factory() {
    return [this]() -> std::unique_ptr<Ticker> {
        states_.push_back(std::make_shared<ManualTickerState>());
        return std::make_unique<ManualTicker>(states_.back());
    };
}

bool ManualTickers::fire(std::size_t index) {
    const std::shared_ptr<ManualTickerState> state = states_.at(index);
    if (!state->active || !state->onTick) return false;
    // The tick may destroy its own ticker (a window closing itself), so run a copy.
    const std::function<void()> tick = state->onTick;
    tick();
    return true;
}

}  // namespace quarnell::test
