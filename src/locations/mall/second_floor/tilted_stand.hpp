// A stand that leans what it is given at its own angle, also after a load.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallReceivedRotation : public MWResponse {
public:
    float rotation = 0; // degrees about z, locally

protected:
    void WhenLoaded() override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCMallReceivedRotation);
    Routine SetRotationZero(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
