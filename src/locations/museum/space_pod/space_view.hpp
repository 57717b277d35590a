// The view through the pod's window: each tap shows the next of its skies.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumChangeSpaceBackground : public MWInteractive {
public:
    int curr = 0; // the child shown

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
