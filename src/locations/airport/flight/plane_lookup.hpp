// How the rest of the airport reaches the cockpit's speed lever: through the control room's aeroplane monitor,
// which finds the lever by its object's name the first time it is asked, and again whenever the one it kept is gone.
// The monitor's own behaviour (its film of the aeroplane, its buttons) belongs to the control room and is added
// to this class there.
#pragma once

#include "locations/airport/flight/speed_lever.hpp"

namespace Mirrowen::Locations {

class MWCAirportControlRoomPlaneManager : public MWBehaviour {
public:
    static inline Ref<MWCAirportControlRoomPlaneManager> Instance;

    // The cockpit's speed lever; none without one.
    Ref<MWCAirportSpeedLever> plane();

protected:
    void WhenCreated() override;

private:
    Ref<MWCAirportSpeedLever> lever;
};

} // namespace Mirrowen::Locations
