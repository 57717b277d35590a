// The clock of a loop that takes its first step on the frame it starts.
#pragma once

#include <cstdint>

#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

// Game time counted from the frame before the one it is made on, so that this frame counts whole: what a sum of
// frame lengths begun on this frame would hold, in ticks, so that a time the frame length divides is up on its
// frame and nothing drifts. For a loop whose first step comes at once rather than on the next frame.
class Elapsed {
public:
    Elapsed() { Restart(); }
    void Restart() { from_ = Now().ticks - TicksOf(DeltaTime()); }
    std::int64_t Ticks() const { return Now().ticks - from_; }
    double Seconds() const { return SecondsOf(Ticks()); }
    bool Reached(float seconds) const { return Ticks() >= TicksOf(seconds); }
    bool Exceeded(float seconds) const { return Ticks() > TicksOf(seconds); }
    // The share of `seconds` gone, rising to exactly 1 on the frame they are up and staying there.
    float Of(float seconds) const {
        const std::int64_t length = TicksOf(seconds), ticks = Ticks();
        if (length <= 0 || ticks >= length)
            return 1;
        return ticks <= 0 ? 0 : static_cast<float>(static_cast<double>(ticks) / static_cast<double>(length));
    }

private:
    std::int64_t from_ = 0;
};

} // namespace Mirrowen::Engine
