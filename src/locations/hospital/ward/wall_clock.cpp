/*
 * Toggles a ticking sound and a blinking light with each tap. The tap handler starts or stops
 * both, while the routine it starts ends the sound by itself after its last blink.
 */
#include "locations/hospital/ward/wall_clock.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHospitalClock::WhenStarted() {
    ShowLight(false);
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (aud) {
            aud->SetLoop(true);
            aud->SetLockZToCamera(true);
        }
    }
}

void MWCHospitalClock::ShowLight(bool en) {
    if (const Ref<Engine::SceneObject>& light = p1.Target())
        light->SetActive(en);
}

// Asks the sound and not isOn, which stays true after a run has ended by itself.
bool MWCHospitalClock::Ticking() const {
    return aud && aud->IsPlaying();
}

void MWCHospitalClock::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    isOn = !isOn;
    ShowLight(false);
    if (isOn) {
        if (aud)
            aud->Play();
        run.Restart(this, Run());
    } else {
        if (aud)
            aud->Stop();
        run.Stop();
    }
}

Routine MWCHospitalClock::Run() {
    // Fifteen blinks of 0.35 s; the light keeps its last state, and the clock stays on until tapped again.
    for (float count = 0; 5 > count; count += 0.35f) {
        // The phase flips an odd number of times in a full run, so runs alternate: the first
        // begins and ends with the light on, the next begins and ends with it off.
        const bool was = change;
        change = !change;
        ShowLight(!was);
        co_await Seconds(0.35f);
    }
    if (aud)
        aud->Stop();
}

void MWCHospitalClock::WhenDestroyed() {
    if (aud)
        aud->Stop();
    run.Stop();
    MWInteractive::WhenDestroyed();
}

MW_COMPONENT(MWCHospitalClock, MWInteractive, p1, sound, isOn);

} // namespace Mirrowen::Locations
