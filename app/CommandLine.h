#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

// The program's own options. Qt's options (single dash, "-platform offscreen") are left to Qt;
// any other double-dash word is a usage error.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };

    Action action = Action::Run;
    std::optional<std::filesystem::path> contentFolder;  // --content DIR
    std::string usageError;                                // set with Action::UsageError

    static CommandLine parse(const std::vector<std::string>& args);

    // Exit status of a usage error, as command-line tools have it.
    static constexpr int kUsageExitCode = 2;

    static std::string helpText();
    static std::string versionText();
};

}  // namespace quarnell
