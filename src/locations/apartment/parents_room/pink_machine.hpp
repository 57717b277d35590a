// The parents' room's pink machine: hold something over it and it takes that thing's colour; a tap sprays a puff in
// the last colour it took, with a sound, and its light shows the spray for half a second.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Engine {
class ParticleSystem;
}

namespace Mirrowen::Locations {

class MWCApartmentPinkMachine : public MWInteractive {
public:
    static constexpr float ledTime = 0.5f;

    Ref<Extensions::MWEInstantiateParticleSystem> inst;
    std::vector<Ref<Engine::SceneObject>> leds;   // 0 at rest, 1 while spraying
    std::vector<Ref<Engine::SceneObject>> states; // 0 with nothing over it, 1 while something is held over it
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void HandleHovering(Ref<MWDraggableObject> draggable, Vec2 position);
    void LeaveHovering();
    Routine WaitForStuff();
    void Show(const std::vector<Ref<Engine::SceneObject>>& pair, int shown);

    Ref<Engine::ParticleSystem> ps;
    Ref<MWHovering> hover;
    Ref<MWDraggableObject> tempDraggable;
};

} // namespace Mirrowen::Locations
