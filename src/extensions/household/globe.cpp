/*
 * Steps one child picture through the frames in a routine begun at the start.
 */
#include "extensions/household/globe.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

void MWEEarthGlobe::WhenStarted() {
    Engine::StartRoutine(*this, Turn());
}

Routine MWEEarthGlobe::Turn() {
    const Ref<Engine::SpriteRenderer> picture = GetInChildren<Engine::SpriteRenderer>(true);
    // Without a picture or frames the loop ends before the remainder by size is taken; three
    // frames run 0, 1, 2, 0.
    for (std::size_t i = 0; picture && !sprites.empty(); i = (i + 1) % sprites.size()) {
        picture->SetSprite(sprites[i]);
        co_await Seconds(0.1f);
    }
}

MW_COMPONENT(MWEEarthGlobe, MWInteractive, sprites);

} // namespace Mirrowen::Extensions
