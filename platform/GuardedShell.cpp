/*
 * Opens a target on the desktop only when the link policy does not refuse it.
 */
#include "platform/GuardedShell.h"

namespace quarnell {

void GuardedShell::open(std::string_view target) {
    if (policy_.judge(target) == LinkPolicy::Verdict::Refused) {
        messages_.inform(LinkPolicy::refusedMessage(target), title_, PromptIcon::Information);
        return;
    }
    desktop_.open(target);
}

}  // namespace quarnell
