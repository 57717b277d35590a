/*
 * Plays recorded calls one at a time and switches between two pictures to match. Each tap starts a
 * Speak routine, which either stops the call in progress or moves one from _microphoneSounds to
 * _usedSounds, plays it and waits for its end. The two lists together hold the whole set, so a
 * call must be in just one of them.
 */
#include "locations/hospital/hall/microphone.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHospitalMicrophone::WhenStarted() {
    if (_microphoneClickableObject)
        _microphoneClickableObject->OnPointerDown.Add<&MWCHospitalMicrophone::PlayRandomSound>(this);
}

int MWCHospitalMicrophone::GetSoundNumber() {
    if (_microphoneSounds.empty()) {
        // Refills in the order the calls were played: after B and then A, the new list is B, A.
        _microphoneSounds.insert(_microphoneSounds.end(), _usedSounds.begin(), _usedSounds.end());
        _usedSounds.clear();
    }
    const int count = static_cast<int>(_microphoneSounds.size());
    // Also covers an empty list, where 0 is no valid index; Speak checks for that before using it.
    if (count <= 1)
        return 0;
    return Engine::GameRandom().Range(0, count - 1);
}

void MWCHospitalMicrophone::PlayRandomSound() {
    Engine::StartRoutine(*this, Speak());
}

void MWCHospitalMicrophone::ShowSpeaking(bool speaking) {
    if (_microphoneOpenState)
        _microphoneOpenState->SetActive(!speaking);
    if (_microphoneClosedState)
        _microphoneClosedState->SetActive(speaking);
}

void MWCHospitalMicrophone::ResetMicrophone() {
    if (_microphoneAudioSource)
        _microphoneAudioSource->Stop();
    ShowSpeaking(false);
}

Routine MWCHospitalMicrophone::Speak() {
    const Ref<Engine::AudioSource> source = _microphoneAudioSource;
    if (!source)
        co_return;
    if (source->IsPlaying()) {
        ResetMicrophone();
        co_return;
    }
    const int index = GetSoundNumber();
    if (index >= static_cast<int>(_microphoneSounds.size()))
        co_return; // no calls at all
    const Ref<Engine::AudioClip> call = _microphoneSounds[static_cast<std::size_t>(index)];
    _usedSounds.push_back(call);
    _microphoneSounds.erase(_microphoneSounds.begin() + index);
    source->SetClip(call);
    source->Play();
    ShowSpeaking(true);
    // The source is tested again after each wait, as it may be gone by then.
    while (source && source->IsPlaying())
        co_await NextFrame();
    ShowSpeaking(false);
}

MW_COMPONENT(MWCHospitalMicrophone, MWBehaviour, _microphoneSounds, _usedSounds, _microphoneOpenState,
             _microphoneClosedState, _microphoneClickableObject, _microphoneAudioSource);

} // namespace Mirrowen::Locations
