// The washing machine's detergent tray: it slides open while detergent is held over it and shuts again when the
// detergent is taken away or let go.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentWashingMachineTray : public MWBehaviour {
public:
    void OpenTray();
    void CloseTray();

protected:
    void WhenStarted() override;

private:
    void DetergentHover_OnDraggableEnterRegion();
    void DetergentHover_OnDraggableLeaveRegion();
    Engine::SceneObject* Picture(int child) const;

    Ref<MWHovering> detergentHover;
};

} // namespace Mirrowen::Locations
