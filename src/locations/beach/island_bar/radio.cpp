/*
 * Keeps a single flag, isOn, and applies it to the sound, the particles and the animations
 * together. The start collects those parts and subscribes to the press; each press flips the flag,
 * and PlayRadio then brings the parts into line with it.
 */
#include "locations/beach/island_bar/radio.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCIslandRadio::WhenStarted() {
    particleSystems = Owner().GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    animations = Owner().GetAllInChildren<Extensions::MWEObjectAnimation>(true);
    // Without a clip, or without a controller for it, ac stays null: MusicPlaying then reports
    // false, while the notes and lights still follow the presses.
    if (music) {
        ac = BorrowSound(*this, music, {.keep = true, .at = this});
        if (ac) {
            ac->SetLockZToCamera(true);
            ac->SetLoop(true);
            ac->SetVolume(MUSIC_VOLUME);
        }
    }
    clickable->OnPointerDown.Add<&MWCIslandRadio::HandleOnPointerDown>(this);
    // A radio saved while playing comes back playing, so that its next press switches it off as it shows.
    if (isOn)
        PlayRadio(true);
}

bool MWCIslandRadio::MusicPlaying() const {
    return ac && ac->IsPlaying();
}

void MWCIslandRadio::HandleOnPointerDown() {
    isOn = !isOn;
    PlayRadio(isOn);
}

// Only applies the given state and leaves isOn alone, so the start can call it for a saved radio
// without flipping the flag.
void MWCIslandRadio::PlayRadio(bool state) {
    if (ac) {
        if (state)
            ac->Play();
        else
            ac->Stop();
    }
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& ps : particleSystems)
        if (ps) {
            if (state)
                ps->Play();
            else
                ps->Stop();
        }
    for (const Ref<Extensions::MWEObjectAnimation>& animation : animations)
        if (animation) {
            if (state) {
                animation->PlayTheAnimation();
            } else {
                animation->StopAnimation(true);
                animation->ResetAnimation(true);
            }
        }
}

MW_COMPONENT(MWCIslandRadio, MWBehaviour, isOn, music, speakers);

} // namespace Mirrowen::Locations
