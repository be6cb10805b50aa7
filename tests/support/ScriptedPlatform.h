#pragma once

#include "platform/Platform.h"
#include "support/ManualTicker.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingHelpViewer.h"
#include "support/RecordingShell.h"
#include "support/ScriptedMessageBoxes.h"

namespace quarnell::test {

// Every desktop service scripted for a window test; hand `platform` to the window.
struct ScriptedPlatform {
    ScriptedMessageBoxes messages;
    MemorySettingsStore settings;
    RecordingShell shell;
    RecordingHelpViewer help;
    ManualTickers tickers;
    Platform platform{messages, settings, shell, help, tickers.factory()};
};

}  // namespace quarnell::test
