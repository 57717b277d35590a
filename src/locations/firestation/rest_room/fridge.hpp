// The fridge's water dispenser: a tap pours water into the cup standing in its place for three seconds, or until
// the cup is taken away.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationFridgeCreateWater : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the stream
    Ref<MWSocket> socket;                             // the cup's place
    Ref<MWAudioController> ac;
    bool isOn = false;

    void StopWater();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationFridgeCreateWater);
    void HandleOnPointerDown();
    void HandleRemove();

    Ref<MWClickableObject> waterButton;
    TimedCall stopWater;
};

} // namespace Mirrowen::Locations
