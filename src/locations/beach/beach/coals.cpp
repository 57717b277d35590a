/*
 * Runs the fades of a grill's coals as routines on a host component: Glow hands the light from
 * coal to coal until its routine is stopped, and PutOut fades them all. PutOut leaves a running
 * Glow alone, so the caller has to stop that first.
 */
#include "locations/beach/beach/coals.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations::Coals {

Routine FadeImage(Ref<Engine::SpriteRenderer> renderer, float speed, bool fadeAway) {
    float t = fadeAway ? speed : 0;
    while (renderer && (fadeAway ? t >= 0 : t <= speed)) {
        renderer->SetColor({1, 1, 1, t});
        co_await NextFrame();
        t += fadeAway ? -Engine::DeltaTime() : Engine::DeltaTime();
    }
}

// Takes the list by value, because the routine may go on after the caller's own list is gone.
Routine Glow(Engine::Component& host, Renderers coals, float speed) {
    if (coals.empty())
        co_return;
    std::size_t current = 0;
    Engine::StartRoutine(host, FadeImage(coals[current], speed, false));
    for (;;) {
        co_await Seconds(speed);
        Engine::StartRoutine(host, FadeImage(coals[current], speed, true));
        current = current + 1 < coals.size() ? current + 1 : 0;
        Engine::StartRoutine(host, FadeImage(coals[current], speed, false));
    }
}

void PutOut(Engine::Component& host, const Renderers& coals, float speed) {
    for (const Ref<Engine::SpriteRenderer>& coal : coals)
        Engine::StartRoutine(host, FadeImage(coal, speed, true));
}

} // namespace Mirrowen::Locations::Coals
