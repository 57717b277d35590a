// The toy train: a moment after the room starts, the locomotive shows and its wagons line up behind it, each at its
// place in wagonPos (local x under the wagons' holder, in wagon order). A wagon taken away is no longer in line;
// wagons beyond the places listed stay as they are.
#pragma once

#include <vector>

#include "engine/object/component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHauntedSetLocomotive : public Engine::Behaviour {
public:
    static constexpr float SETUP_DELAY = 1.5f;

    Ref<Engine::SceneObject> train;  // the locomotive
    Ref<Engine::SceneObject> wagons; // holds the wagons
    std::vector<float> wagonPos{0.69099f, 0.27200f, -0.19300f, -0.59301f};

    void SetupWagons();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHauntedSetLocomotive);
};

} // namespace Mirrowen::Locations
