#pragma once

#include "platform/Shell.h"

namespace quarnell {

// Hands a file path or an address to the desktop (QDesktopServices); nothing is run by us.
class DesktopShell : public Shell {
public:
    void open(std::string_view target) override;
};

}  // namespace quarnell
