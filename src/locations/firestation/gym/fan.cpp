/*
 * Toggles a fan on each tap: blades, particles and looping sound start together and stop together.
 * The spinning is a routine in the rotation slot that takes the blades through one turn per pass
 * until a tap stops it.
 */
#include "locations/firestation/gym/fan.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<MWAudioController> Looping(const MWBehaviour& host, Ref<Engine::AudioClip> clip) {
    Ref<MWAudioController> c = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetLoop(true);
    return c;
}

} // namespace

void MWCFireStationFan::WhenStarted() {
    ac = Looping(*this, sound);
    if (particleInstantiate)
        smoke = particleInstantiate->ParticleSystem();
}

void MWCFireStationFan::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (isOn) {
        rotation.Restart(this, Rotation(Fan));
        if (particleInstantiate)
            particleInstantiate->Play();
        if (ac)
            ac->Play();
    } else {
        // Only the routine ends; no angle is reset, so the next start picks up from where the
        // blades stand.
        rotation.Stop();
        if (ac)
            ac->Stop();
        if (particleInstantiate)
            particleInstantiate->Stop();
    }
}

Routine MWCFireStationFan::Rotation(Ref<Engine::Transform> blades) {
    if (!blades || rotatingfan <= 0)
        co_return;
    while (blades) {
        const float from = blades->LocalEulerAngles().z;
        // Shifts a positive angle one full turn down so that the blades keep turning the same way:
        // from 90 the pass runs from -270 to -359, then snaps to 0, and the next one runs from 0
        // to -359.
        const float start = from > 0 ? from - 360 : from;
        co_await Over(rotatingfan, [&](float t) {
            if (!blades)
                return false;
            blades->SetLocalEulerAngles({0, 0, start + (-359 - start) * t});
            return true;
        });
        if (blades)
            blades->SetLocalEulerAngles({0, 0, 0});
    }
}

MW_COMPONENT(MWCFireStationFan, MWInteractive, Fan, rotatingfan, particleInstantiate, sound);

} // namespace Mirrowen::Locations
