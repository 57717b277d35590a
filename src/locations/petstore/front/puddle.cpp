/*
 * Sets a puddle's alpha, at once or as a fade that follows the clock, one step a frame.
 */
#include "locations/petstore/front/puddle.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations::PuddleFade {

void SetAlpha(const Ref<Engine::SpriteRenderer>& puddle, float alpha) {
    if (puddle)
        puddle->SetAlpha(alpha);
}

Routine In(Ref<Engine::SpriteRenderer> puddle) {
    const float end = Engine::Time() + 2;
    while (end > Engine::Time()) {
        // With 1.5 s left this gives 1 - 1.5 * 0.5 = 0.25.
        SetAlpha(puddle, 1 - (end - Engine::Time()) * 0.5f);
        co_await NextFrame();
    }
}

} // namespace Mirrowen::Locations::PuddleFade
