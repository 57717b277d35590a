// What the calling thread has spent its time on, as the kernel counts it: a frame that took long on the wall clock
// either ran long, stood ready while the machine ran something else, or slept (a lock, a disk, a page brought in).
#pragma once

#include <cstdint>

namespace Mirrowen::Engine {

struct ThreadUsage {
    double ran = 0;                     // seconds on a processor
    double waitedToRun = -1;            // seconds ready to run but not running; negative where the kernel does not say
    std::int64_t voluntarySwitches = 0; // the thread gave up its processor (a wait, a sleep, a read)
    std::int64_t involuntarySwitches = 0; // the machine took it away
    std::int64_t majorFaults = 0;         // pages read in from a file or swap
    std::int64_t minorFaults = 0;         // pages given a first frame of memory

    // The calling thread's counts since it started: three cheap system calls.
    static ThreadUsage Now();
    // What was spent between `from` and this.
    ThreadUsage Since(const ThreadUsage& from) const;
};

// How a stretch of `wall` seconds on one thread was spent: running, ready but waiting for a processor, and the rest
// asleep. Without the kernel's waiting time, a stretch with no voluntary switch never slept, so what it did not run
// the machine took; one that slept counts all it did not run as blocked.
struct TimeSplit {
    double ran = 0, descheduled = 0, blocked = 0;
};
TimeSplit SplitTime(double wall, const ThreadUsage& spent);

} // namespace Mirrowen::Engine
