#pragma once

#include <string>

namespace quarnell {

// A router of the simulated network. The scenario names it; nothing else is read from it.
struct clsCCNARouter {
    std::string RouterName;
};

}  // namespace quarnell
