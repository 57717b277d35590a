// The drawn benchmarks have the software driver rasterise on threads of its own, as a window's driver does and as a
// device's graphics processor does apart from the game's thread. Left on the calling thread (the off-screen
// context's own choice, for tests), its several milliseconds of pixels a frame would empty this core's caches between
// frames, and the engine's next frame would be timed as one cache miss after another. A thread count already in the
// environment is kept: `LP_NUM_THREADS=0` measures that case.
#include <cstdlib>

namespace {
const bool rasteriserThreads = (::setenv("LP_NUM_THREADS", "4", 0), true);
} // namespace
