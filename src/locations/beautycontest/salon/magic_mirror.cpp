/*
 * Raises a sprite's alpha frame by frame in a routine that a press starts and a release stops. The
 * sprite's own alpha is the only progress kept between presses.
 */
#include "locations/beautycontest/salon/magic_mirror.hpp"

#include <algorithm>

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestFadeInOnHold::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!spriteToFade)
        return;
    if (spriteToFade->Alpha() >= 0.95f)
        spriteToFade->SetAlpha(0);
    // A second press without a release replaces the running fade instead of adding another beside
    // it.
    Engine::StopAllRoutines(*this);
    Engine::StartRoutine(*this, YIncrementAlpha());
}

Routine MWCBeautyContestFadeInOnHold::YIncrementAlpha() {
    float alpha = spriteToFade->Alpha();
    // The floor keeps a fadeInTime of 0 from dividing by zero below.
    const float seconds = std::max(fadeInTime, 0.1f);
    while (spriteToFade && spriteToFade->Alpha() <= 1) {
        // With fadeInTime 2, a frame of 0.02 seconds adds 0.01.
        alpha += Engine::DeltaTime() / seconds;
        spriteToFade->SetAlpha(alpha);
        co_await NextFrame();
    }
    if (spriteToFade)
        spriteToFade->SetAlpha(1);
}

void MWCBeautyContestFadeInOnHold::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Engine::StopAllRoutines(*this);
}

MW_REGISTER(MWCBeautyContestFadeInOnHold, MWInteractive) {
    MW_FIELDS(MWCBeautyContestFadeInOnHold, spriteToFade, fadeInTime);
}

} // namespace Mirrowen::Locations
