#pragma once
// Counts heap allocations made through operator new. Include it from exactly one file of a benchmark
// program: it replaces the program's global operator new.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::atomic<std::size_t> allocations{0};
inline std::size_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
}  // namespace bench_support

void* operator new(std::size_t size) {
    bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
