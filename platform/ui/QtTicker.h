#pragma once

#include <QTimer>

#include "platform/Ticker.h"

namespace quarnell {

// A ticker on the window system's timer of the user-interface thread.
class QtTicker : public Ticker {
public:
    QtTicker();
    void start(int intervalMilliseconds, std::function<void()> onTick) override;
    void stop() override;
    bool isActive() const override;

    static TickerFactory factory();

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

}  // namespace quarnell
