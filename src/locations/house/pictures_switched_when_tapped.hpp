// A set of pictures that a tap switches on or off together.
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

// Each tap switches a set of pictures on or off together. With setBackDelay the state is applied again that many
// seconds after each change, which puts back a picture something else switched meanwhile.
class MWCHomeOnClickSpriteOn : public Core::MWInteractive {
public:
    bool isOn = false;
    std::vector<Ref<Engine::SpriteRenderer>> spriteRenderers;
    float setBackDelay = 0;

protected:
    void WhenStarted() override { SetSprites(); }
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeOnClickSpriteOn);
    void SetSprites();
    void SetBack();
    Engine::Routine StartSetBack();
};

} // namespace Mirrowen::Locations
