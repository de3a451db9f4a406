#pragma once
// Counts heap allocations made through operator new while an instance is alive. A test program that
// uses it gets its replacement of the global operator new; allocations made with malloc, SDL's among
// them, are not counted.

namespace test_support {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;
};

}  // namespace test_support
