/*
 * Routes the global operator new and delete through malloc and free, adding to one process-wide
 * tally while at least one AllocationCounter is alive; each construction sets that tally back to
 * zero.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> counters{0};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes asks for one, since malloc(0) may return null, which would be taken
    // for exhausted memory here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace test_support {

AllocationCounter::AllocationCounter() {
    allocations = 0;
    ++counters;
}

AllocationCounter::~AllocationCounter() {
    --counters;
}

long AllocationCounter::count() const {
    return allocations.load();
}

}  // namespace test_support
