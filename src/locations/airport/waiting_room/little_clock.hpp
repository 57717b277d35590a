// The little clock on the wall, whose hand jumps on by a random amount every five seconds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportMiniClock : public MWBehaviour {
public:
    static constexpr float Interval = 5;

    void RotateClock();

protected:
    void WhenStarted() override;

private:
    TimedCall ticking;
};

} // namespace Mirrowen::Locations
