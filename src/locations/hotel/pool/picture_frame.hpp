// A picture frame by the pool: each press shows the next of its pictures, round and round.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMovePictures : public MWInteractive {
public:
    int state = 0; // the picture showing
    std::vector<Ref<Engine::SceneObject>> states;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
