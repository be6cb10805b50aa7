#pragma once

#include <stdexcept>

namespace quarnell::qbank {

// A command cannot go on: its arguments are wrong, or an input cannot be read or used. The
// message is one line; the tool shows it after the command's name and exits with kToolFailed.
class ToolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Exit codes: the question bank has errors (lint, build) / the command could not run at all.
inline constexpr int kContentHasErrors = 1;
inline constexpr int kToolFailed = 2;

}  // namespace quarnell::qbank
