#pragma once

#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/Ticker.h"

namespace quarnell {

// The services of the desktop that windows use, gathered so a test can hand in scripted fakes.
struct Platform {
    MessageBoxes& messages;
    SettingsStore& settings;
    Shell& shell;
    HelpViewer& help;
    TickerFactory makeTicker;
};

}  // namespace quarnell
