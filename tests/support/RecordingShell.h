#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Shell.h"

namespace quarnell::test {

// A shell that opens nothing and remembers every target it was asked to open.
class RecordingShell : public Shell {
  public:
    void open(std::string_view target) override { opened.emplace_back(target); }

    std::vector<std::string> opened;
};

}  // namespace quarnell::test
