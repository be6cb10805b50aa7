/*
 * Forwards a target to the shell, dropping empty or whitespace-only targets.
 */
#include "platform/Shell.h"

namespace quarnell {

void openWithShell(Shell& shell, std::string_view target) {
    if (target.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    shell.open(target);
}

}  // namespace quarnell
