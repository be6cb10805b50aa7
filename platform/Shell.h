#pragma once

#include <string_view>

namespace quarnell {

// Opens a file or an address with the desktop's own program for it. No command line is ever
// built from the target: the desktop receives it as a file path or address.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(std::string_view target) = 0;
};

// Opens the target unless it is empty or blank; the outcome is not reported to the caller.
void openWithShell(Shell& shell, std::string_view target);

}  // namespace quarnell
