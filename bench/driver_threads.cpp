// The drawn benchmarks have the software driver rasterise on threads of its own, as a window's driver does and as a
// device's graphics processor does apart from the game's thread. Left on the calling thread (the off-screen
// context's own choice, for tests), its several milliseconds of pixels a frame would empty this core's caches between
// frames, and the engine's next frame would be timed as one cache miss after another. A thread count already in the
// environment is kept: `LP_NUM_THREADS=0` measures that case.
//
// The rasteriser's threads could still be put on the game's core while it waits for them, with the same effect, so
// the process starts on every core it may use but one: the threads the driver makes are made on those, and the game's
// thread takes the one left while a drawn benchmark times it. With LP_NUM_THREADS=0 the rasteriser runs on the game's
// thread, there too.
#include "driver_threads.hpp"

#include <sched.h>

#include <cstdlib>

namespace Mirrowen::Bench {

namespace {

cpu_set_t others; // every core the process may use but the game's
int gameCore = -1;

bool KeepACoreApart() {
    ::setenv("LP_NUM_THREADS", "4", 0);
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return false;
    for (int c = 0; c < CPU_SETSIZE && gameCore < 0; ++c)
        if (CPU_ISSET(c, &allowed))
            gameCore = c;
    others = allowed;
    CPU_CLR(gameCore, &others);
    return sched_setaffinity(0, sizeof others, &others) == 0;
}

// Before every other initialiser of the program, the engine's among them, which gives the off-screen context its own
// count when none is set: the count set here is then the one the driver reads, unless the environment brought one.
bool apart = false;
[[gnu::constructor(101)]] void KeepACoreApartFirst() {
    apart = KeepACoreApart();
}

} // namespace

GameThreadOnItsOwnCore::GameThreadOnItsOwnCore() {
    if (!apart)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(gameCore, &one);
    sched_setaffinity(0, sizeof one, &one);
}

GameThreadOnItsOwnCore::~GameThreadOnItsOwnCore() {
    if (apart)
        sched_setaffinity(0, sizeof others, &others);
}

} // namespace Mirrowen::Bench
