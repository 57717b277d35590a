// Counts heap allocations made by the calling thread, for tests that hold the engine to allocating nothing in a
// steady frame. Linking this replaces the global operator new of the test program, and malloc and its kin too, so
// that C code and the libraries beneath the engine are counted as well; a build with the address sanitizer keeps the
// sanitizer's malloc, and counts operator new alone.
#pragma once

#include <cstdint>

namespace Mirrowen::Testing {

std::uint64_t AllocationCount();
// Whether malloc, calloc, realloc and the aligned allocations are counted too, not only operator new.
bool CountsMalloc();

// Allocations that the drawing driver asks of malloc itself are counted apart, once this has found its code (call it
// once a drawing context exists): they are the driver's, as is the time its rasteriser spends.
void NoteDrawingDriver();
std::uint64_t DrawingDriverAllocationCount();

// Allocations made by this thread since it was made.
class AllocationWatch {
public:
    AllocationWatch() : start_(AllocationCount()), driverStart_(DrawingDriverAllocationCount()) {}
    std::uint64_t Count() const { return AllocationCount() - start_; }
    std::uint64_t DrawingDriverCount() const { return DrawingDriverAllocationCount() - driverStart_; }

private:
    std::uint64_t start_, driverStart_;
};

} // namespace Mirrowen::Testing
