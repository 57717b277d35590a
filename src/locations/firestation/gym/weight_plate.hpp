// A weight plate of the gym: it lies flat on the floor and stands up when picked up.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationRotateBarbellWeight : public MWBehaviour {
public:
    float angleOnGround = 90;
    float adjustHeight = 0;
    Ref<Engine::Transform> toAdjust;
    Ref<Engine::BoxCollider2D> onFloor;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationRotateBarbellWeight);
    void HandleOnPointerDown();
    void Landed();

    Ref<MWDraggableObject> drag;
    Ref<Engine::BoxCollider2D> box;
    Vec2 bxcdSize, bxcdOffset;
};

} // namespace Mirrowen::Locations
