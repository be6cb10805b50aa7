#pragma once

#include <string>
#include <vector>

namespace quarnell::test {

// What one run of the qbank tool printed and how it ended.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built qbank tool with these arguments as a separate process.
ToolRun runQbank(const std::vector<std::string>& args);

// Runs a built program with these arguments as a separate process.
ToolRun runTool(const std::string& program, const std::vector<std::string>& args);

}  // namespace quarnell::test
