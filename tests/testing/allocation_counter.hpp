// Counts heap allocations made by the calling thread, for tests that hold the engine to allocating nothing in a
// steady frame. Linking this replaces the global operator new of the test program.
#pragma once

#include <cstdint>

namespace Mirrowen::Testing {

std::uint64_t AllocationCount();

// Allocations made by this thread since it was made.
class AllocationWatch {
public:
    AllocationWatch() : start_(AllocationCount()) {}
    std::uint64_t Count() const { return AllocationCount() - start_; }

private:
    std::uint64_t start_;
};

} // namespace Mirrowen::Testing
