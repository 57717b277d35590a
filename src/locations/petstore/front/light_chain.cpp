/*
 * Runs a chain of lights that each pointer release turns on or off. HandleRelease picks between
 * two blink patterns by invokeBlink, which flips at each switch-on, and plays the matching sound.
 * Both patterns toggle the lights from their present state, so Reset darkens the chain at start
 * and at each switch-off to give the next pattern an even beginning.
 */
#include "locations/petstore/front/light_chain.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreLightOnOrToggle::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCPetstoreLightOnOrToggle::HandleRelease>(this);
    Reset();
}

void MWCPetstoreLightOnOrToggle::Reset() {
    if (lights)
        for (const Ref<Engine::SpriteRenderer>& light : lights->GetAllInChildren<Engine::SpriteRenderer>(false))
            light->SetEnabled(false);
}

Ref<MWAudioController> MWCPetstoreLightOnOrToggle::BeginSoundController() {
    // Borrowed on first use and kept in begin, so later taps replay the same controller; without a
    // clip the result is null and the caller skips the sound.
    if (!begin && onSound)
        begin = BorrowSound(*this, onSound, {.keep = true, .at = this});
    return begin;
}

Ref<MWAudioController> MWCPetstoreLightOnOrToggle::EndSoundController() {
    if (!end && offSound)
        end = BorrowSound(*this, offSound, {.keep = true, .at = this});
    return end;
}

void MWCPetstoreLightOnOrToggle::HandleRelease() {
    if (!isOff) {
        if (const Ref<MWAudioController> c = EndSoundController())
            c->Play();
        isOff = true;
        // Both patterns are stopped before Reset, since a toggle still due would light the
        // darkened chain again.
        chase.Stop();
        flashing.Cancel();
        Reset();
        return;
    }
    isOff = false;
    if (invokeBlink) {
        flashing = After(*this, 0.2f, &MWCPetstoreLightOnOrToggle::Blinkings);
        invokeBlink = false;
    } else {
        chase.Restart(this, Blinking());
        invokeBlink = true;
    }
    if (const Ref<MWAudioController> c = BeginSoundController())
        c->Play();
}

void MWCPetstoreLightOnOrToggle::Blinkings() {
    if (lights)
        for (const Ref<Engine::SpriteRenderer>& light : lights->GetAllInChildren<Engine::SpriteRenderer>(false))
            light->SetEnabled(!light->Enabled());
    flashing = After(*this, 0.5f, &MWCPetstoreLightOnOrToggle::Blinkings);
}

Routine MWCPetstoreLightOnOrToggle::Blinking() {
    for (;;) {
        // Without this wait an empty chain would loop forever without yielding. With 5 lights a
        // pass takes 0.1 + 5 * 0.1 = 0.6 s, and the next pass toggles them back.
        co_await Seconds(0.1f);
        if (!lights)
            co_return;
        for (const Ref<Engine::SpriteRenderer>& light : lights->GetAllInChildren<Engine::SpriteRenderer>(false)) {
            if (light)
                light->SetEnabled(!light->Enabled());
            co_await Seconds(0.1f);
        }
    }
}

MW_REGISTER(MWCPetstoreLightOnOrToggle, MWBehaviour) {
    MW_FIELDS(MWCPetstoreLightOnOrToggle, lights, onSound, offSound);
    type.Operation<&MWCPetstoreLightOnOrToggle::Reset>("Reset");
    type.Operation<&MWCPetstoreLightOnOrToggle::Blinkings>("Blinkings");
}

} // namespace Mirrowen::Locations
