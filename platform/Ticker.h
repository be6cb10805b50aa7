#pragma once

#include <functional>
#include <memory>

namespace quarnell {

// A repeating timer of a window (splash, closing window, exam clock, quiz countdown). Windows
// receive a factory of tickers, so tests drive the clocks by hand.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void start(int intervalMilliseconds, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

using TickerFactory = std::function<std::unique_ptr<Ticker>()>;

}  // namespace quarnell
