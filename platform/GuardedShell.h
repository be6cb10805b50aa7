#pragma once

#include <string>
#include <string_view>

#include "platform/LinkPolicy.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"

namespace quarnell {

// The desktop shell behind the link policy: what the policy refuses never reaches the desktop,
// and the candidate is told why.
class GuardedShell : public Shell {
  public:
    // title: the text of the message boxes' title bars, read when a link is refused.
    GuardedShell(Shell& desktop, LinkPolicy policy, MessageBoxes& messages,
                 const std::string& title)
        : desktop_(desktop), policy_(std::move(policy)), messages_(messages), title_(title) {}

    void open(std::string_view target) override;

  private:
    Shell& desktop_;
    LinkPolicy policy_;
    MessageBoxes& messages_;
    const std::string& title_;
};

}  // namespace quarnell
