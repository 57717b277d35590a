// Hands memory that nothing uses any more back to the system at once, where the platform can; returns whether it
// could. It walks the allocator's free lists, so it is for now and then, not for every frame.
#pragma once

namespace Mirrowen::Engine {

bool ReclaimMemory();

} // namespace Mirrowen::Engine
