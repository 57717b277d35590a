/*
 * Holds two frame-driven routines, one moving a car along x and one alternating a light's sprites.
 */
#include "locations/shared/called_car.hpp"

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

Routine DriveAlongX(Ref<MWBehaviour> car, float from, float to, float share) {
    for (float p = 0; p < 1;) {
        // With a share of 0.5, a frame of 0.1 adds 0.05. The clamp keeps the last step from
        // overshooting `to`.
        p = std::clamp(p + Engine::DeltaTime() * share, 0.f, 1.f);
        // Progress runs on without a car, so a routine awaiting this one still gets its end.
        if (car)
            car->SetWorldPositionX(from + (to - from) * p);
        co_await NextFrame();
    }
}

Routine BlinkWhile(const bool& on, Ref<Engine::SpriteRenderer> light, Ref<Engine::Sprite> first,
                   Ref<Engine::Sprite> second, float seconds) {
    while (on) {
        if (light)
            light->SetSprite(first);
        co_await Seconds(seconds);
        if (!on)
            break;
        if (light)
            light->SetSprite(second);
        co_await Seconds(seconds);
    }
}

} // namespace Mirrowen::Locations
