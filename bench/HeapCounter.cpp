/*
 * Counts heap bytes by replacing every global operator new and delete form and, once countPugixml
 * runs, pugixml's hooks, all of which go through allocate and release. Both sides measure a block
 * with malloc_usable_size rather than the requested size, so the amount added when a block is
 * taken equals the amount taken off when it is freed. Peak only rises inside counted; resetPeak
 * lowers it to the current use.
 */
#include "HeapCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace quarnell::bench {

namespace {

// The benchmark runs on one thread, so plain counters suffice.
size_t gInUse = 0;
size_t gPeak = 0;

void* counted(void* block) {
    if (block != nullptr) {
        gInUse += malloc_usable_size(block);
        if (gInUse > gPeak) gPeak = gInUse;
    }
    return block;
}

// A zero-byte request is raised to one byte, so a real block comes back that can be freed and
// counted.
void* allocate(size_t size) { return counted(std::malloc(size == 0 ? 1 : size)); }

void release(void* block) {
    if (block == nullptr) return;
    gInUse -= malloc_usable_size(block);
    std::free(block);
}

// The throwing forms of new report an exhausted heap with bad_alloc instead of returning null.
void* allocateOrThrow(size_t size) {
    if (void* block = allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

void HeapCounter::countPugixml() { pugi::set_memory_management_functions(allocate, release); }

size_t HeapCounter::inUse() { return gInUse; }
size_t HeapCounter::peak() { return gPeak; }
void HeapCounter::resetPeak() { gPeak = gInUse; }

}  // namespace quarnell::bench

void* operator new(std::size_t size) { return quarnell::bench::allocateOrThrow(size); }
void* operator new[](std::size_t size) { return quarnell::bench::allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return quarnell::bench::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return quarnell::bench::allocate(size);
}
void operator delete(void* block) noexcept { quarnell::bench::release(block); }
void operator delete[](void* block) noexcept { quarnell::bench::release(block); }
void operator delete(void* block, std::size_t) noexcept { quarnell::bench::release(block); }
void operator delete[](void* block, std::size_t) noexcept { quarnell::bench::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept {
    quarnell::bench::release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    quarnell::bench::release(block);
}
