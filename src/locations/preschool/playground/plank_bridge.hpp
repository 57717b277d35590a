// The plank bridge: its planks sag under a child put on it, the child sinking with them, and wobble for a few
// seconds after the child is taken off. A save finds the planks at rest.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolBridge : public MWBehaviour {
public:
    static constexpr float sag = 0.05f, lowerTime = 0.5f, shakeTime = 4, reach = 0.5f;

    Ref<MWSocket> socket;
    std::vector<Core::RGameObject> bridgeR; // the planks, in order; the second carries the child

    bool Moving() const { return moving; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleRecievedSocket();
    void HandleRemovedSocket();
    bool Bound();
    Routine LowerBridge();
    Routine ShakeBridge();

    std::vector<Ref<Engine::SceneObject>> bridge;
    std::vector<Vec3> origins;
    Vec3 socketOrigin;
    bool moving = false; // from the first sag until a wobble has ended
    RoutineSlot tempCoroutine;
};

} // namespace Mirrowen::Locations
