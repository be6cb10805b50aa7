#pragma once

#include "content/AppState.h"
#include "support/TempAppFolder.h"

namespace quarnell::test {

// Builds the application folder from the bundled sample with the qbank tool; false when the
// tool failed.
bool buildSampleAppFolder(const TempAppFolder& folder);
// Loads System, Product, answer bank and question bank as start-up does.
void loadContent(AppState& app);

}  // namespace quarnell::test
