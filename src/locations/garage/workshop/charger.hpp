// A battery charger's clip: its jaws open when it is picked up and close, a little turned, when it is let go.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageChargeCliper : public MWBehaviour {
public:
    static constexpr float ClosedAngle = 17;
    Ref<MWDraggableObject> draggable;
    Ref<Engine::SceneObject> sprite; // the clamp's picture

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageChargeCliper);
    void Open();
    void Close();
};

} // namespace Mirrowen::Locations
