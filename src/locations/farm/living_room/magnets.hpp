// The magnets on the living room's board: each follows the finger that holds it, inside the frame that the two
// corners mark.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseMagnets : public MWBehaviour {
public:
    std::vector<Ref<MWClickableObject>> magnets;
    Ref<Engine::Transform> lowerLeftLimit, upperRightLimit;

    void Clickable_OnPointerHold(Ref<MWBehaviour> sender, Vec2 position);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
