// Which riders of a ride count as shown: a ride that lifts its riders out of view (a wheel's top, a coaster's hill)
// marks them, so that the doll markers neither park a rider who is only up high nor miss one who came back down.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1CharacterVisibilityHandler : public MWBehaviour {
public:
    std::vector<Core::RGameObject> targets;
    Ref<Engine::Transform> limit_y; // riders above its height count as out of view

    void HandleAllTargetVisibilityByY();
    // Nothing for an index outside the targets.
    void SetTargetChildrenVisible(int targetIndex);
    void SetTargetChildrenInvisible(int targetIndex);

private:
    void SetTargetChildren(int targetIndex, bool visible);
};

} // namespace Mirrowen::Locations
