/*
 * Runs a callback on a QTimer: start stores the callback and starts or restarts the timer, and
 * each timeout calls the stored callback if one is set.
 */
#include "platform/ui/QtTicker.h"

namespace quarnell {

QtTicker::QtTicker() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTick_) onTick_();
    });
}

void QtTicker::start(int intervalMilliseconds, std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    timer_.start(intervalMilliseconds);
}

void QtTicker::stop() { timer_.stop(); }

bool QtTicker::isActive() const { return timer_.isActive(); }

TickerFactory QtTicker::factory() {
    return [] { return std::make_unique<QtTicker>(); };
}

}  // namespace quarnell
