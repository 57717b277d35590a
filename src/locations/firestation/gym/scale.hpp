// The gym's scale: whoever steps on swings the needle to a weight of her own.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationWeightMachine : public MWBehaviour {
public:
    Ref<Engine::Transform> machineArrow;
    float randomAngle = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationWeightMachine);
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject();
    Routine ArrowAnimation(float angle);

    Required<MWSocket> socket{this};
    RoutineSlot arrow;
};

} // namespace Mirrowen::Locations
