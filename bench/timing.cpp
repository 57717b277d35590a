/*
 * Reads the calling thread's CPU clock, which stands still while the thread sleeps, and dirties
 * one byte in every 64 of a 64 MiB block allocated once.
 */
#include "timing.hpp"

#include <ctime>
#include <vector>

namespace Mirrowen::Bench {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void EmptyTheCaches() {
    static std::vector<char> walk(64 << 20);
    for (std::size_t i = 0; i < walk.size(); i += 64)
        walk[i]++;
}

} // namespace Mirrowen::Bench
