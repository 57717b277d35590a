/*
 * Runs the television as a switch with a timed programme. A tap loads a template, shows a copy of
 * it and starts a routine that plays the sounds one after another. A second tap, the end of that
 * routine and a save all go through HandleBeforeSave, which returns everything to the off state.
 */
#include "locations/hospital/ward/television.hpp"

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Locations {

void MWCHospitalTVAmbulanceVideo::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCHospitalTVAmbulanceVideo::Clickable_OnPointerDown>(this);
    // The one controller made here plays all four clips. Without an ambulance clip there is no
    // controller, and Sound then does nothing for the other clips either.
    if (ambulanceSound) {
        audContr = BorrowSound(*this, ambulanceSound, {.keep = true, .at = this});
        if (audContr) {
            audContr->SetLockZToCamera(true);
            audContr->SetLoop(false);
            if (Ref<Engine::AudioSource> source = audContr->Source())
                source->SetPlayOnAwake(false);
        }
    }
}

void MWCHospitalTVAmbulanceVideo::Clickable_OnPointerDown() {
    if (isOn) {
        HandleBeforeSave();
        return;
    }
    isOn = true;
    if (!programme) {
        std::string error;
        // An asset of another type turns into null in the cast and is reported like one that
        // failed to load. The set still counts as on then, and its sounds run without a picture.
        programme = Engine::Ref<Engine::SceneObject>(dynamic_cast<Engine::SceneObject*>(Engine::Assets::Load(
            Engine::TypeOf<Engine::SceneObject>(), Engine::Folders::ShippedAssets(), ProgrammeName, error)));
        if (!programme)
            Engine::LogError("the television's programme {} does not load: {}", ProgrammeName, error);
    }
    if (programme) {
        Engine::SceneObject* shown = Engine::SceneObject::Instantiate(*programme, nullptr);
        shown->GetTransform().SetPosition({ProgrammeAt.x, ProgrammeAt.y, 0});
        shown->GetTransform().SetParent(&GetTransform(), true);
        shown->SetName("Programme");
        shown->SetHideFlags(Engine::HideFlags::DontSave); // a save finds the television off in any case
        shown->SetActive(true);                           // templates are kept switched off
        animationVideo = Engine::Ref<Engine::SceneObject>(shown);
    }
    sounds.Restart(this, Sounds());
}

// Stops the clip before it swaps it, so each sound cuts off the one before.
void MWCHospitalTVAmbulanceVideo::Sound(const Ref<Engine::AudioClip>& clip) {
    if (!audContr)
        return;
    audContr->Stop();
    if (Ref<Engine::AudioSource> source = audContr->Source())
        source->SetClip(clip);
    audContr->Play();
}

// An undisturbed showing lasts 0.6 + 0.5 + 10 + 0.5 = 11.6 seconds. Switching off must stay the
// last step, because it stops the very slot this routine runs in.
Routine MWCHospitalTVAmbulanceVideo::Sounds() {
    Sound(tvOn);
    co_await Seconds(0.6f);
    Sound(tvStatic);
    co_await Seconds(0.5f);
    Sound(ambulanceSound);
    co_await Seconds(10);
    Sound(tvStatic);
    co_await Seconds(0.5f);
    HandleBeforeSave();
}

void MWCHospitalTVAmbulanceVideo::HandleBeforeSave() {
    sounds.Stop();
    // Remembered before the flag is cleared, so that a save with the television already off makes
    // no switch-off sound.
    const bool wasOn = isOn;
    isOn = false;
    if (wasOn)
        Sound(tvOff);
    if (animationVideo) {
        if (Ref<Engine::Animator> animator = animationVideo->Get<Engine::Animator>())
            animator->Play("tv_startup");
        Engine::Destroy(*animationVideo);
        animationVideo = {};
    }
    // The programme is loaded again at the next tap.
    if (programme) {
        Engine::Assets::Unload(*programme);
        programme = {};
    }
}

MW_COMPONENT(MWCHospitalTVAmbulanceVideo, MWBehaviour, ambulanceSound, tvOn, tvOff, tvStatic);

} // namespace Mirrowen::Locations
