/*
 * The flag filled is where the water is heading, and Fade moves its alpha there from wherever it
 * is. Stand sets the end state outright, both when a fade runs out and when a start or a save cuts
 * it short.
 */
#include "locations/hauntedhouse/bathroom/bath_tap.hpp"

#include <cmath>

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCHauntedHouseBathTap::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCHauntedHouseBathTap::Turn>(this);
    Settle();
}

void MWCHauntedHouseBathTap::Turn() {
    filled = !filled;
    PlayOnce(*this, filled ? fillSound : drainSound, {.at = this});
    if (stream) {
        if (filled)
            stream->Play();
        else
            stream->Stop();
    }
    // A press during a fade replaces it, so the water turns round from its present level without a
    // jump.
    fading.Restart(this, Fade(filled ? FULL_ALPHA : 0));
}

Routine MWCHauntedHouseBathTap::Fade(float to) {
    // The time follows the distance: 0 to 0.85 takes 1.5 seconds, while draining from 0.34 takes
    // 1.5 * 0.34 / 0.85 = 0.6. Without water the distance is 0.
    const float from = water ? water->Alpha() : to;
    co_await Over(FILL_TIME * std::abs(to - from) / FULL_ALPHA, [&](float t) {
        if (water)
            water->SetAlpha(from + (to - from) * t);
    });
    Stand();
}

void MWCHauntedHouseBathTap::Settle() {
    // A fade left running would write its own alpha over the settled one.
    fading.Stop();
    Stand();
}

// The water stands as the tap says, and the stream is off.
void MWCHauntedHouseBathTap::Stand() {
    if (water)
        water->SetAlpha(filled ? FULL_ALPHA : 0);
    if (stream)
        stream->Stop();
}

MW_COMPONENT(MWCHauntedHouseBathTap, MWBehaviour, water, stream, fillSound, drainSound, filled);

} // namespace Mirrowen::Locations
