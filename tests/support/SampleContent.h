#pragma once

#include <filesystem>

#include "app/AppState.h"
#include "support/TempAppFolder.h"

namespace quarnell::test {

// Builds the application folder from the bundled sample with the qbank tool, as it ships; false
// when the tool failed.
bool buildBundledAppFolder(const TempAppFolder& folder);

// The bundled application folder with the window tests' own question bank and quiz bank
// (tests/data/bank) in place of the bundled ones, scrambled as the build scrambles them, and the
// answer bank made from them: tests that name questions, texts and keys keep working whatever
// the bundled bank holds. False when the tool failed.
bool buildSampleAppFolder(const TempAppFolder& folder);

// The window tests' own question bank (plain), as buildSampleAppFolder installs it.
std::filesystem::path testQuestionBankPath();
// Loads System, Product, answer bank and question bank as start-up does.
void loadContent(AppState& app);

}  // namespace quarnell::test
