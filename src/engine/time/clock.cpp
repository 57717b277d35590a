/*
 * Adds up real time over several runs: Stop banks the open run, and the elapsed time is the bank
 * plus any run still open.
 */
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

void Stopwatch::Start() {
    // Starting again must not move startedAt_, or the open run's time would be lost.
    if (running_)
        return;
    running_ = true;
    startedAt_ = Now().realTime;
}

void Stopwatch::Stop() {
    if (!running_)
        return;
    banked_ += Now().realTime - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    banked_ = 0;
    running_ = false;
}

double Stopwatch::ElapsedSeconds() const {
    return banked_ + (running_ ? Now().realTime - startedAt_ : 0);
}

} // namespace Mirrowen::Engine
