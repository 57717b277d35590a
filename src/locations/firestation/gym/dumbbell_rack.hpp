// The gym's dumbbell rack: it fills from below and empties from above.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationGymWeight : public MWBehaviour {
public:
    Ref<MWSocket> socket1, socket2; // the lower and the upper place
    Ref<Engine::SpriteRenderer> sprite1, sprite2;

    void SetSockets();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationGymWeight);
    void HandleRecieve() { SetSockets(); }
    void HandleRemove() { SetSockets(); }

    Held upperHeld, lowerHeld;
    std::vector<Held> lowerItemHeld;
};

} // namespace Mirrowen::Locations
