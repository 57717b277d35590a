// Hands memory that nothing uses any more back to the system, where the platform can; returns whether it can. The
// allocator's free lists are walked by a thread of its own, soon after the call: the caller goes on at once, so a
// frame that asks pays no more than waking that thread. Asks made while a walk runs are met by one more walk after it.
#pragma once

namespace Mirrowen::Engine {

bool ReclaimMemory();
// How many walks have ended so far.
unsigned ReclaimedTimes();

} // namespace Mirrowen::Engine
