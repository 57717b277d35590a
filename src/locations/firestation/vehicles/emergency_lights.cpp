/*
 * Blinks a vehicle's lights and runs its siren from one state number, clickCount. Starting and
 * stopping each set the number, the blinking routine and the siren together, and a tap picks
 * between them by the number alone. The routine sits in a slot, so there is a single blinker at a
 * time.
 */
#include "locations/firestation/vehicles/emergency_lights.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFireStationCarLights::WhenStarted() {
    if (Ref<MWClickableObject> click = Get<MWClickableObject>())
        click->OnPointerDown.Add<&MWCFireStationCarLights::OnPointerDown>(this);
    if (sound) {
        siren = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (siren) {
            siren->SetLockZToCamera(true);
            siren->SetLoop(true);
        }
    }
    // StartLights counts up, so a stored 1 is set to 0 first and ends at 1 again; left alone it
    // would become 2 and taps would be ignored. Any other stored value, 2 included, starts
    // switched off.
    if (clickCount == 1) {
        clickCount = 0;
        StartLights();
    } else {
        StopLights();
    }
}

void MWCFireStationCarLights::StartLights() {
    ++clickCount;
    blinking.Restart(this, ToggleLights(true));
    if (siren)
        siren->Play();
}

void MWCFireStationCarLights::StopLights() {
    blinking.Stop();
    clickCount = 0;
    Show(false);
    if (siren)
        siren->Stop();
}

void MWCFireStationCarLights::OnPointerDown() {
    if (clickCount == 1)
        StopLights();
    else if (clickCount == 0)
        StartLights();
}

void MWCFireStationCarLights::GoHomeWithoutSirens() {
    // With 2, neither branch of OnPointerDown applies, so later taps change nothing.
    clickCount = 2;
    if (siren)
        siren->Stop();
    blinking.Restart(this, ToggleLights(true));
    OnPointerDown();
}

// Kept for scenes that bind it: the lights blink with their siren, as a tap from off would set them.
void MWCFireStationCarLights::GoOnMissionWithAlarm() {
    // Starting from 0 makes StartLights end at 1 whatever the state was, so a tap can switch the
    // lights off again.
    clickCount = 0;
    StartLights();
}

Routine MWCFireStationCarLights::ToggleLights(bool enable) {
    while (true) {
        // The wait comes first, so lights that are off come on half a second after the start, then
        // change every half second.
        co_await Seconds(0.5f);
        Show(enable);
        enable = !enable;
    }
}

void MWCFireStationCarLights::Show(bool enable) {
    shown = enable;
    for (const Ref<Engine::SpriteRenderer>& sprite : Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        sprite->SetEnabled(enable);
}

bool MWCFireStationCarLights::SirenPlaying() const {
    return siren && siren->IsPlaying();
}

MW_COMPONENT(MWCFireStationCarLights, MWBehaviour, clickCount, sound);

} // namespace Mirrowen::Locations
