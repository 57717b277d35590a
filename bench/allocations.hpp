// Counts heap allocations, operator new and malloc alike, so that a benchmark can show that a steady frame makes none.
// What the drawing driver asks for itself is counted apart once its code is known.
#pragma once

#include <cstdint>

namespace Mirrowen::Bench {

// Allocations made by the calling thread so far, the drawing driver's own left out once NoteDrawingDriver has run.
// What other threads allocate beside it (workers, writers, the driver's own threads) is theirs and not counted.
std::uint64_t Allocations();

// Finds the drawing driver's code, which the drawing context loads at run time (call it once one exists): from then
// on an allocation asked for from inside it counts in DrawingDriverAllocations instead (the calling thread's too).
void NoteDrawingDriver();
std::uint64_t DrawingDriverAllocations();

} // namespace Mirrowen::Bench
