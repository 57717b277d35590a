// The eat-room cabinet: a plate, a spoon or fork, or a cup dropped anywhere into it goes to its own shelf place.
#pragma once

#include "engine/math/vec.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolEatRoomCabinet : public MWInteractive {
public:
    Vec3 dish, spoon, cup; // shelf places, local to the cabinet

private:
    void WhenStarted() override;
    void HandleReceive(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
