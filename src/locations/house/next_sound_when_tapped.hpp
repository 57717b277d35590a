// A thing that plays the next of its sounds at each tap.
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

// Each tap plays the next sound of the list, or one at random.
class MWCHomeClickSound : public Core::MWInteractive {
public:
    enum class Style : std::int32_t { sequence = 0, random = 1 };
    std::vector<Ref<Engine::AudioClip>> sounds;
    Style sequence = Style::sequence;
    int clickCount = 0;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeClickSound);
};

} // namespace Mirrowen::Locations
