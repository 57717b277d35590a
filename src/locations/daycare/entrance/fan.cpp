/*
 * Two separate tap handlers. One toggles a routine that keeps starting short turns on the blades,
 * the other starts a particle effect unless it is already playing.
 */
#include "locations/daycare/entrance/fan.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCDaycareFann::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCDaycareFann::HandleTap>(this);
}

void MWCDaycareFann::HandleTap() {
    if (isOn)
        rotating.Stop();
    else
        rotating.Restart(this, Rotate());
    isOn = !isOn;
}

Routine MWCDaycareFann::Rotate() {
    for (;;) {
        // A new turn begins each frame without waiting 0.3 seconds for the last one. Stopping the
        // routine only ends the supply; a turn already begun is not cancelled here.
        if (go)
            Engine::Tween::TurnBy(*go, {0, 0, 0.25f}, QuarterSeconds).Local().Ease(Engine::Ease::Linear);
        co_await NextFrame();
    }
}

void MWCDaycareFannParticleSystem::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCDaycareFannParticleSystem::HandleTap>(this);
}

void MWCDaycareFannParticleSystem::HandleTap() {
    if (sys && !sys->isPlaying)
        sys->Play();
}

MW_COMPONENT(MWCDaycareFann, MWBehaviour, go);
MW_COMPONENT(MWCDaycareFannParticleSystem, MWBehaviour, sys);

} // namespace Mirrowen::Locations
