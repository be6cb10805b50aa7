/*
 * Measures, for each bank size, the heap that loading through the program's loaders keeps against
 * a bare parse of the same generated files, read from HeapCounter's running totals. Each load sits
 * between a baseline reading and a peak reset, so only its own allocations count.
 */
#include "MemoryBench.h"

#include <iomanip>
#include <memory>
#include <string>

#include "BankGenerator.h"
#include "BareContent.h"
#include "Comparison.h"
#include "HeapCounter.h"
#include "LoadedContent.h"
#include "ScratchFolder.h"

namespace quarnell::bench {

namespace {

constexpr double kTarget = 1.5;
constexpr double kMegabyte = 1e6;

struct HeapUse {
    double held = 0;  // after loading, while the content is alive
    double peak = 0;  // the most held during loading
};

// Heap figures of a load, relative to what was held before it.
template <class Load>
HeapUse heapUseOf(const Load& load) {
    // Subtracting what earlier work still holds leaves only the load's share of both figures. For
    // example, 40 MB in use before and 52 MB after gives 12 MB held.
    const size_t before = HeapCounter::inUse();
    HeapCounter::resetPeak();
    auto content = load();
    const size_t held = HeapCounter::inUse() - before;
    const size_t peak = HeapCounter::peak() - before;
    // Releasing the content before returning keeps it out of the baseline of the next measurement.
    content.reset();
    return {held / kMegabyte, peak / kMegabyte};
}

}  // namespace

bool runMemoryBench(const std::vector<int>& itemCounts, std::ostream& out) {
    bool allMet = true;
    for (const int itemCount : itemCounts) {
        ScratchFolder scratch;
        BankGenerator(itemCount).write(scratch.path());
        const std::string contentWord = ContentSettings{}.contentWord;
        const HeapUse loaded = heapUseOf([&] { return loadContent(scratch.path()); });
        const HeapUse bare =
            heapUseOf([&] { return BareContent::load(scratch.path(), contentWord); });
        const Comparison comparison{"heap after loading, " + std::to_string(itemCount) + " items",
                                    "MB", loaded.held, bare.held, kTarget};
        out << comparison << '\n';
        out << "  peak while loading " << std::fixed << std::setprecision(2) << loaded.peak
            << " MB, bare " << bare.peak << " MB, ratio " << loaded.peak / bare.peak << std::endl;
        allMet = allMet && comparison.met();
    }
    return allMet;
}

}  // namespace quarnell::bench
