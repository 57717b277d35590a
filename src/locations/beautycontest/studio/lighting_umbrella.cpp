/*
 * Runs a small state machine of folded, open and dark, and open and lit, driven by two clickables.
 * The pole's handler changes isOpen and the lamp's handler changes isOn, and both pass the result
 * to Show, which switches the pictures. The lamp's collider follows isOpen.
 */
#include "locations/beautycontest/studio/lighting_umbrella.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {
namespace {

// Borrows one controller per clip at start, to be played again on each use. A missing clip gives
// null, which Play passes over.
Ref<MWAudioController> Controller(const Engine::Component& host, const Ref<Engine::AudioClip>& clip) {
    const Ref<MWAudioController> c = clip ? BorrowSound(host, clip, {.at = &host}) : nullptr;
    if (c) {
        c->SetLockZToCamera(true);
        c->SetLoop(false);
    }
    return c;
}

void Activate(const Ref<Engine::SceneObject>& o, bool active) {
    if (o)
        o->SetActive(active);
}

} // namespace

void MWCBeautyContestUmbrellaLight::WhenStarted() {
    Show(true, false);
    openAC = Controller(*this, openSound);
    closeAC = Controller(*this, closeSound);
    onAC = Controller(*this, onSound);
    offAC = Controller(*this, offSound);
    if (lightClickable) {
        lightClickableCollider = lightClickable->Get<Engine::Collider2D>();
        // It starts folded, whatever a save made while it stood open recorded of the lamp.
        if (lightClickableCollider)
            lightClickableCollider->SetEnabled(false);
        lightClickable->OnPointerDown.Add<&MWCBeautyContestUmbrellaLight::HandleLightClickable>(this);
    }
    if (closeClickable)
        closeClickable->OnPointerDown.Add<&MWCBeautyContestUmbrellaLight::HandleCloseClickable>(this);
}

void MWCBeautyContestUmbrellaLight::Play(const Ref<MWAudioController>& sound) {
    if (sound)
        sound->Play();
}

// Exactly one of the three flag results is true for any input, so two pictures never show
// together; lit has no effect while closed is true.
void MWCBeautyContestUmbrellaLight::Show(bool closed, bool lit) {
    Activate(umbrellaClosed, closed);
    Activate(umbrellaLightOn, !closed && lit);
    Activate(umbrellaLightOff, !closed && !lit);
}

// Does not check isOpen itself: the disabled collider is what keeps a folded umbrella from being
// switched on.
void MWCBeautyContestUmbrellaLight::HandleLightClickable() {
    // The sound is chosen from the old state, so this must come before the flip.
    Play(isOn ? offAC : onAC);
    isOn = !isOn;
    Show(false, isOn);
}

void MWCBeautyContestUmbrellaLight::HandleCloseClickable() {
    if (isOpen) {
        Play(closeAC);
        Show(true, false);
        if (lightClickableCollider)
            lightClickableCollider->SetEnabled(false);
        // Cleared on folding, so the next opening starts dark and the first lamp tap plays the on
        // sound.
        isOn = false;
        isOpen = false;
        return;
    }
    Play(openAC);
    Show(false, false);
    if (lightClickableCollider)
        lightClickableCollider->SetEnabled(true);
    isOpen = true;
}

MW_REGISTER(MWCBeautyContestUmbrellaLight, MWBehaviour) {
    MW_FIELDS(MWCBeautyContestUmbrellaLight, lightClickable, closeClickable, umbrellaLightOn, umbrellaLightOff,
              umbrellaClosed, openSound, closeSound, onSound, offSound);
}

} // namespace Mirrowen::Locations
