// A thing that shows its next picture at each tap.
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

// Each tap shows the next picture of the list on the renderer.
class MWCHomeOnClickSprite : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> sprites;
    int currentSprite = 0; // the picture shown first
    Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnClickSprite);
    void HandlePointerDown(Ref<MWBehaviour> sender, Vec2 position);
    Ref<Core::MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
