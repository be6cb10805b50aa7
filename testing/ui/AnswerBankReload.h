#pragma once

#include "content/AppState.h"
#include "platform/Platform.h"

namespace quarnell {

// Reads the answer bank again, so an exam scores against the file as it is now. A file that
// cannot be used is shown in its error box and the answer is false: nothing is to start.
bool reloadAnswerBank(AppState& app, Platform& platform);

}  // namespace quarnell
