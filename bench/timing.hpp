// What the timed benchmarks share: this thread's own CPU time, and a walk that leaves the caches to whatever follows.
#pragma once

namespace Mirrowen::Bench {

// This thread's CPU time so far, in seconds.
double ThreadSeconds();

// Writes through more memory than this machine's caches hold, as a frame's drawing driver and the rest of a device
// do between two frames of the game: what is timed after it finds little of its own at hand.
void EmptyTheCaches();

} // namespace Mirrowen::Bench
