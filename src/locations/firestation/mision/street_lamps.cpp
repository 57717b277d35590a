/*
 * Counts the taps on a lamp down to its breaking, and mends it again. Once isWorking is false
 * HandleTap does nothing, so a broken lamp stays dark until WorkingAgain restores the count and
 * the sprites. The lamp group collects the lamps below it at its start and passes SetLamps on to
 * each of them. A lamp's WhenStarted must run before WorkingAgain, because it records the count
 * that is put back.
 */
#include "locations/firestation/mision/street_lamps.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {
Ref<MWAudioController> Prepared(const MWBehaviour& host, Ref<Engine::AudioClip> clip) {
    Ref<MWAudioController> ac = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (ac) {
        ac->SetLockZToCamera(true);
        ac->SetLoop(false);
    }
    return ac;
}
} // namespace

void MWCFireStationStreetLights::WhenStarted() {
    if (click)
        click->OnPointerDown.Add<&MWCFireStationStreetLights::HandleTap>(this);
    // Below zero means no count is recorded yet. A recorded 5 stays 5 even when clickCount comes
    // in at 2, so mending gives back all five taps.
    if (clickCountOnStart < 0) // a lamp saved half broken keeps the number of taps it started with
        clickCountOnStart = clickCount;
    onAndOff = Prepared(*this, onAndOffSound);
    broken = Prepared(*this, brokenSound);
}

void MWCFireStationStreetLights::HandleTap() {
    if (!isWorking)
        return;
    --clickCount;
    if (lightOn)
        lightOn->SetEnabled(true);
    if (onAndOff)
        onAndOff->Play();
    // From 5, the first four taps leave 4, 3, 2 and 1 and end here; the fifth leaves 0 and breaks
    // the lamp. That tap has already lit it and played the switch sound, so the light is put out
    // again below.
    if (clickCount > 0)
        return;
    isWorking = false;
    if (lightOn)
        lightOn->SetEnabled(false);
    if (broken)
        broken->Play();
    if (lightBroke)
        lightBroke->SetEnabled(true);
    if (particleInstantiate)
        particleInstantiate->Play();
}

void MWCFireStationStreetLights::WorkingAgain() {
    isWorking = true;
    if (lightOn)
        lightOn->SetEnabled(true);
    clickCount = clickCountOnStart;
    if (lightBroke)
        lightBroke->SetEnabled(false);
}

MW_REGISTER(MWCFireStationStreetLights, MWBehaviour) {
    type.Fields<&MWCFireStationStreetLights::lightOn, &MWCFireStationStreetLights::lightBroke,
                &MWCFireStationStreetLights::click, &MWCFireStationStreetLights::onAndOffSound,
                &MWCFireStationStreetLights::brokenSound, &MWCFireStationStreetLights::particleInstantiate,
                &MWCFireStationStreetLights::clickCount, &MWCFireStationStreetLights::isWorking>(
        "lightOn", "lightBroke", "click", "onAndOffSound", "brokenSound", "particleInstantiate", "clickCount",
        "isWorking");
    type.Field<&MWCFireStationStreetLights::clickCountOnStart>("clickCountOnStart").Private();
}

void MWCMissionLamps::WhenStarted() {
    for (const auto& lamp : Owner().GetAllInChildren<MWCFireStationStreetLights>())
        lamps.push_back(lamp);
}

void MWCMissionLamps::SetLamps() {
    for (const auto& lamp : lamps)
        if (lamp)
            lamp->WorkingAgain();
}

MW_COMPONENT(MWCMissionLamps, MWBehaviour);

} // namespace Mirrowen::Locations
