// The drawn benchmarks keep the software driver's rasteriser off the game's core (driver_threads.cpp).
#pragma once

namespace Mirrowen::Bench {

// While it stands, the calling thread (the game's) runs on a core of its own, which the drawing driver's threads, made
// before it (by a first drawing), do not run on. Does nothing where the process may run on one core only.
class GameThreadOnItsOwnCore {
public:
    GameThreadOnItsOwnCore();
    ~GameThreadOnItsOwnCore();
    GameThreadOnItsOwnCore(const GameThreadOnItsOwnCore&) = delete;
    GameThreadOnItsOwnCore& operator=(const GameThreadOnItsOwnCore&) = delete;
};

} // namespace Mirrowen::Bench
