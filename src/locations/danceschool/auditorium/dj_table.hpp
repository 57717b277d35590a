// The DJ table of the auditorium: a disc put on it lights the lamp of its colour, and the speakers pulse, the disco
// ball turns, sparkles fly and the glow lights blink until the disc is taken off again.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolDjTableMusic : public MWBehaviour {
public:
    static constexpr float BlinkTime = 0.5f;

    std::vector<Ref<Engine::SceneObject>> speakers;
    std::vector<Ref<Engine::SceneObject>> glowingLights;
    Ref<Extensions::MWEObjectAnimation> discoBall;
    Ref<Engine::SceneObject> green, yellow, pink;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particles;

    void EnableGlow();
    void DisableGlow();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolDjTableMusic);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> disc);
    void Socket_OnRemovedObject();

    Required<MWSocket> socket{this};
    TimedCall blink;
};

} // namespace Mirrowen::Locations
