#pragma once

#include <cstddef>

namespace quarnell::bench {

// Bytes of heap the program holds, counted at every allocation and release: the global
// operator new and delete of this program and pugixml's allocation hooks both go through it.
class HeapCounter {
  public:
    // Routes pugixml's allocations through the counter. Call it before the first document is
    // made, so that every block pugixml releases was counted when it was taken.
    static void countPugixml();

    static size_t inUse();
    // The most held at any moment since the last resetPeak().
    static size_t peak();
    static void resetPeak();
};

}  // namespace quarnell::bench
