// A set of places, doors or drawers that a tap shows or hides.
#pragma once

#include <string>
#include <vector>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}
namespace Mirrowen::Core {
class MWClickableObject;
}

namespace Mirrowen::Locations {

// Each tap shows or hides a set of objects (places, doors, drawers), after the delay of the tap's turn; the object
// cannot be tapped again until that is done.
class MWCHomeOnClickSockets : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> sockets;
    std::vector<float> onClickSetDelays; // seconds, by turn
    bool disableOnStart = false;         // the first switch comes right after start

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnClickSockets);
    void HandlePointerDown(Ref<MWBehaviour> sender, Vec2 position);
    Engine::Routine SetSockets(float delay);

    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::BoxCollider2D> boxCollider;
    int clicksCount = -1;
};

} // namespace Mirrowen::Locations
