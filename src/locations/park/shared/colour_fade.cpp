/*
 * Fades a sprite renderer's colour over time in a routine. FadeOut and FadeIn read the current
 * colour, change only its alpha and hand over to ColorTo, which starts Fade and returns its
 * handle. Fade waits out the delay, blends by the clock once a frame and finishes on the exact end
 * colour.
 */
#include "locations/park/shared/colour_fade.hpp"

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

Engine::RoutineHandle MWCBrisko1Color::ColorTo(Ref<Engine::SpriteRenderer> spriteRenderer, Color startColor,
                                               Color endColor, float duration, float delay) {
    return Engine::StartRoutine(*this, Fade(spriteRenderer, startColor, endColor, duration, delay));
}

Engine::RoutineHandle MWCBrisko1Color::FadeOut(Ref<Engine::SpriteRenderer> spriteRenderer, float duration,
                                               float delay) {
    // The colour is read at the call, before the delay, so a change made during the delay is
    // overwritten when the fade begins.
    const Color from = spriteRenderer ? spriteRenderer->GetColor() : Color::White();
    return ColorTo(spriteRenderer, from, {from.r, from.g, from.b, 0}, duration, delay);
}

Engine::RoutineHandle MWCBrisko1Color::FadeIn(Ref<Engine::SpriteRenderer> spriteRenderer, float duration, float delay) {
    const Color from = spriteRenderer ? spriteRenderer->GetColor() : Color::White();
    return ColorTo(spriteRenderer, from, {from.r, from.g, from.b, 1}, duration, delay);
}

Routine MWCBrisko1Color::Fade(Ref<Engine::SpriteRenderer> spriteRenderer, Color startColor, Color endColor,
                              float duration, float delay) {
    co_await Seconds(delay); // none at all without a delay: the start colour shows in the frame of the call
    // The end is fixed after the delay, so the delay does not shorten the fade.
    const std::int64_t end = Engine::Now().ticks + Engine::TicksOf(duration);
    // A duration of zero skips the loop, which also keeps the division below from meeting a zero.
    while (Engine::Now().ticks < end) {
        const float left = static_cast<float>(Engine::SecondsOf(end - Engine::Now().ticks));
        // With a duration of 2 and 0.5 seconds left, k is 1 - 0.25 = 0.75.
        const float k = std::clamp(1.f - left / duration, 0.f, 1.f);
        if (!spriteRenderer)
            co_return;
        spriteRenderer->SetColor(startColor + (endColor - startColor) * k);
        co_await NextFrame();
    }
    // A fade ends on its end colour, also one of no time at all.
    if (spriteRenderer)
        spriteRenderer->SetColor(endColor);
}

MW_COMPONENT(MWCBrisko1Color, MWBehaviour);

} // namespace Mirrowen::Locations
