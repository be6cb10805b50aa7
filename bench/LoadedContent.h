#pragma once

#include <filesystem>
#include <memory>

#include "content/AppState.h"

namespace quarnell::bench {

// The content start-up loads, through the program's own loaders: the System file and its
// messages, the Product file, the question bank and the answer bank, held in application state.
// Throws ContentError as the loaders do.
std::unique_ptr<AppState> loadContent(const std::filesystem::path& appFolder);

}  // namespace quarnell::bench
