/*
 * Starts Qt with a fixed one-argument command line; platformChosen_ is declared before
 * application_, so the offscreen default is set before QApplication starts.
 */
#include "BenchApplication.h"

namespace quarnell::bench {

BenchApplication::BenchApplication() : application_(argc_, argv_) {}

bool BenchApplication::choosePlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

}  // namespace quarnell::bench
