/*
 * Toggles sound, thumping and particles together on each tap, with _isPlaying telling which way to
 * go. The looped sound is borrowed at the first Play and kept for later ones, while the thump is a
 * short tween that starts itself again each time it ends.
 */
#include "locations/bakery/playground/speaker.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSpeakerScaleTweener::WhenStarted() {
    _clickable->OnPointerDown.Add<&MWCSpeakerScaleTweener::Tapped>(this);
}

void MWCSpeakerScaleTweener::Tapped() {
    if (_isPlaying)
        Stop();
    else
        Play();
}

void MWCSpeakerScaleTweener::Play() {
    // volume is applied only when the sound is borrowed, so a later change to it does not reach a
    // sound already held.
    if (!_audio && sound) {
        _audio = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (_audio) {
            _audio->SetIs3D(true);
            _audio->SetVolume(volume);
            _audio->SetLoop(true);
        }
    }
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
    Tween();
    if (psInstance && psInstance->ParticleSystem())
        psInstance->Play();
    _isPlaying = true;
}

void MWCSpeakerScaleTweener::Stop() {
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
    // This is what ends the thumping: Tween restarts itself without looking at _isPlaying.
    Engine::Tween::Stop(Owner());
    if (psInstance)
        psInstance->Stop();
    _isPlaying = false;
}

void MWCSpeakerScaleTweener::Tween() {
    // A stopped punch can leave the scale part way, so each thump starts from full size.
    GetTransform().SetLocalScale({1, 1, 1});
    Engine::Tween::PunchScale(Owner(), {ThumpSize, ThumpSize, 0}, ThumpTime)
        .OnComplete([self = Ref<MWCSpeakerScaleTweener>(this)] {
            if (self)
                self->Tween();
        });
}

MW_REGISTER(MWCSpeakerScaleTweener, MWBehaviour) {
    MW_FIELDS(MWCSpeakerScaleTweener, sound, psInstance, volume);
    type.Operation<&MWCSpeakerScaleTweener::Play>("Play");
    type.Operation<&MWCSpeakerScaleTweener::Stop>("Stop");
    type.Operation<&MWCSpeakerScaleTweener::Tween>("Tween");
}

} // namespace Mirrowen::Locations
