#pragma once
// Counts heap allocations made through operator new while an instance is alive (this test program
// replaces the global operator new; SDL's own malloc calls are not counted).

namespace render_test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;
};

}  // namespace render_test
