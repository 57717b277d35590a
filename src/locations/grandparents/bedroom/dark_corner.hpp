// The bedroom's dark corner: the pictures listed (the ghost, the eyes in the dark) are drawn in the corner's own
// dim, bluish light from the start, every picture below each of them included.
#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSetSpritesMaterial : public Engine::Behaviour {
public:
    Ref<Engine::Material> spriteMat;
    std::vector<Ref<Engine::SceneObject>> objects;

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
