// A thing that puffs particles when tapped.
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

// A tap puffs the particles of its emitter (the first on its object or below when none is set), at most once for as
// long as the tap's own sound lasts; a tappable without a tap sound never puffs.
class MWCHomeClickableParticleSystem : public Core::MWInteractive {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> psInstantiater;
    bool onCooldown = false;

    void ResetCooldown() { onCooldown = false; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickableParticleSystem);
    Ref<Core::MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
