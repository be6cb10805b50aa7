#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace quarnell::bench {

// From process start to the start page painted, for a synthetic bank of itemCount items, against
// its floor: a process that does the least content work (BareContent) and shows and paints a
// bare window of as many widgets. Each round starts a fresh process of this program for either
// path, on Qt's offscreen platform. Returns whether the ratio meets its target.
bool runStartupPaintBench(int itemCount, int rounds, std::ostream& out);
// The same for an application folder as it is, labelled in the output.
bool runStartupPaintBench(const std::string& label, const std::filesystem::path& folder,
                          int rounds, std::ostream& out);

// The command line of the started processes: kStartupPaintChild, the path ("program" or
// "floor") and the application folder. main hands such a command line to runStartupPaintChild
// before doing anything else.
inline constexpr std::string_view kStartupPaintChild = "startup-paint-child";
int runStartupPaintChild(int argc, char** argv);

}  // namespace quarnell::bench
