/*
 * Counts presses on a lamp down to a breakdown and mends it after a delay. Each press on a working
 * lamp lights it and plays the click; the one that uses up the count also darkens it, shows the
 * broken picture and sets a timer for WorkingAgain. Until that runs, isWorking turns further
 * presses away.
 */
#include "locations/garage/street/street_lamp.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<MWAudioController> LampSound(const MWBehaviour& lamp, Ref<Engine::AudioClip> clip) {
    // A missing clip or controller gives an empty reference, which Pressed tests before playing.
    if (!clip)
        return {};
    Ref<MWAudioController> controller = BorrowSound(lamp, clip, {.keep = true, .at = &lamp});
    if (!controller)
        return {};
    controller->SetLockZToCamera(true);
    controller->SetLoop(false);
    if (Ref<Engine::AudioSource> source = controller->Source())
        source->SetPlayOnAwake(false);
    return controller;
}

void SetShown(const Ref<Engine::SpriteRenderer>& renderer, bool shown) {
    if (renderer)
        renderer->SetEnabled(shown);
}

} // namespace

void MWCGarageStreetLamps::WhenStarted() {
    if (click)
        click->OnPointerDown.Add<&MWCGarageStreetLamps::Pressed>(this);
    // Taken before presses lower the count, since WorkingAgain refills from it.
    clickCountOnStart = clickCount;
    ac = LampSound(*this, onAndOffSound);
    brokeSound = LampSound(*this, brokenSound);
    if (particleInstantiate)
        particle = particleInstantiate->ParticleSystem();
    // Whole again after a restart, whatever pictures the save kept.
    SetShown(lightBroke, false);
}

void MWCGarageStreetLamps::Pressed() {
    if (!isWorking)
        return;
    // From a count of 3 the presses leave 2, 1 and 0, and the third breaks the lamp.
    --clickCount;
    SetShown(lightOn, true);
    if (ac)
        ac->Play();
    if (clickCount > 0)
        return;
    isWorking = false;
    SetShown(lightOn, false);
    if (brokeSound)
        brokeSound->Play();
    SetShown(lightBroke, true);
    if (particle)
        particle->Play();
    repair = After(*this, RepairDelay, &MWCGarageStreetLamps::WorkingAgain);
}

void MWCGarageStreetLamps::WorkingAgain() {
    // This can also be called before the timer is due, as WhenDestroyed does; cancelling keeps the
    // timer from mending the lamp a second time.
    repair.Cancel();
    isWorking = true;
    SetShown(lightOn, true);
    clickCount = clickCountOnStart;
    SetShown(lightBroke, false);
}

void MWCGarageStreetLamps::WhenDestroyed() {
    if (!isWorking)
        WorkingAgain();
}

// Taps and breakage are play of the moment: a room comes back with its lamps whole.
MW_REGISTER(MWCGarageStreetLamps, MWBehaviour) {
    using C = MWCGarageStreetLamps;
    type.Field<&C::lightOn>("lightOn");
    type.Field<&C::lightBroke>("lightBroke");
    type.Field<&C::click>("click");
    type.Field<&C::onAndOffSound>("onAndOffSound");
    type.Field<&C::brokenSound>("brokenSound");
    type.Field<&C::particleInstantiate>("particleInstantiate");
    // Were the count stored, a half-used one would be loaded and taken as the full count at start.
    type.Field<&C::clickCount>("clickCount").NotStored();
    type.Field<&C::isWorking>("isWorking").NotStored();
    type.Operation<&C::WorkingAgain>("WorkingAgain");
}

} // namespace Mirrowen::Locations
