/*
 * Each tap plays the switch sound, flips the lightOn pictures and then lets DoubleClick judge the
 * series. A break swaps the three picture lists and starts Wait, which takes the tap handler away
 * until the lamp is mended. The broken slot is the record of that state: Broken and WhenLoaded
 * both ask whether it is running.
 */
#include "locations/police/basement/lamp.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

void SetAll(const std::vector<Ref<Engine::SpriteRenderer>>& pictures, bool on) {
    for (const Ref<Engine::SpriteRenderer>& p : pictures)
        if (p)
            p->SetEnabled(on);
}

Ref<MWAudioController> Borrow(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip) {
    Ref<MWAudioController> ac = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (ac)
        ac->SetLockZToCamera(true);
    return ac;
}

} // namespace

void MWCPoliceBasementLights::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCPoliceBasementLights::Clickable_OnPointerDown>(this);
    ac = Borrow(*this, lightOnSound);
    ac2 = Borrow(*this, lightBrokenSound);
}

void MWCPoliceBasementLights::Clickable_OnPointerDown() {
    if (ac)
        ac->Play();
    // The lightOff pictures are not touched by a tap; the lamp is switched by showing or hiding
    // lightOn alone.
    for (const Ref<Engine::SpriteRenderer>& p : lightOn)
        if (p)
            p->SetEnabled(!p->Enabled());
    DoubleClick();
}

// A series begins with a tap; a second within the double-tap time breaks the lamp. A series ends at its third tap,
// or at a tap more than a second after its first.
void MWCPoliceBasementLights::DoubleClick() {
    clicked += 1;
    if (clicked == 1)
        clicktime = Engine::Time();
    // Time is measured from the first tap, not the one before. With clickdelay 0.2, taps at 5.0
    // and 5.1 break the lamp. Taps at 5.0, 5.5 and 5.6 do not, as the third is 0.6 after the
    // first, and it ends the series.
    if (clicked > 1 && Engine::Time() - clicktime < clickdelay) {
        if (ac2)
            ac2->Play();
        clicked = 0;
        clicktime = 0;
        for (const auto& sparks : particles)
            if (sparks)
                sparks->Play();
        // The breaking tap has already flipped lightOn, so all three lists are set outright and
        // not toggled.
        SetAll(lightOn, false);
        SetAll(lightOff, false);
        SetAll(lightBroken, true);
        broken.Restart(this, Wait());
        return;
    }
    if (clicked > 2 || Engine::Time() - clicktime > 1)
        clicked = 0;
}

Routine MWCPoliceBasementLights::Wait() {
    // This removal and the Add at the end belong together: a second Add without a removal would
    // have one tap handled twice.
    clickable->OnPointerDown.Remove<&MWCPoliceBasementLights::Clickable_OnPointerDown>(this);
    co_await Seconds(10);
    SetAll(lightOn, false);
    SetAll(lightOff, true);
    SetAll(lightBroken, false);
    clickable->OnPointerDown.Add<&MWCPoliceBasementLights::Clickable_OnPointerDown>(this);
}

void MWCPoliceBasementLights::WhenLoaded() {
    if (broken.IsRunning())
        return;
    // A broken picture showing while no Wait runs means nothing is left to mend it. One such
    // picture is enough to reset all three lists.
    for (const Ref<Engine::SpriteRenderer>& p : lightBroken)
        if (p && p->Enabled()) {
            SetAll(lightOn, false);
            SetAll(lightOff, true);
            SetAll(lightBroken, false);
            return;
        }
}

MW_REGISTER(MWCPoliceBasementLights, MWBehaviour) {
    MW_FIELDS(MWCPoliceBasementLights, lightOn, lightOff, lightBroken, particles, lightOnSound, lightBrokenSound,
              clickdelay);
}

} // namespace Mirrowen::Locations
