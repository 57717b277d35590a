// The step before the sink: a child who stands on it puts down what she holds, and takes nothing new in her hands
// until she steps off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolEmptyHandsInSocket : public MWResponse {
protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCPreschoolEmptyHandsInSocket);
};

} // namespace Mirrowen::Locations
