// A tray that sparkles when something is put on it, for a while or until the sparkle ends by itself.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryPlayParticleSystemOnReceive : public MWResponse {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> partInst;
    float stopDelay = -1; // -1: never stopped

    void StopPS();

protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCBakeryPlayParticleSystemOnReceive);
    TimedCall stop;
};

} // namespace Mirrowen::Locations
