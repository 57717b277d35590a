/*
 * Reacts to being put into a socket and taken out of it. Going in finds the character above the
 * microphone, starts the particles and calls PlayMySound; coming out clears the character and
 * stops both. soundCount runs on from one pickup to the next, and WhenStarted sets it back to
 * zero.
 */
#include "locations/cinema/makeup_room/microphone.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWEVoiceAmp::WhenStarted() {
    if (instPart)
        ps = instPart->ParticleSystem();
    if (ps)
        ps->Stop();
    soundCount = 0;
}

void MWEVoiceAmp::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    Core::MWInteractive::OnOverSocketRecieve(sender, socket);
    character = GetInParent<Extensions::MWECharacterController>();
    if (!character)
        return;
    if (ps)
        ps->Play();
    PlayMySound();
}

void MWEVoiceAmp::PlayMySound() {
    if (!character)
        return;
    const bool female = character->gender == Extensions::CharacterGender::Female;
    const std::vector<Ref<Engine::AudioClip>>& voices = female ? femaleVoices : maleVoices;
    Ref<MWAudioController> c;
    // The size check covers a list shorter than four: with 3 clips, counts 0 to 2 play, count 3
    // leaves c empty, and the count then wraps to 0.
    if (soundCount < static_cast<int>(voices.size()))
        c = PlayOnce(*this, voices[soundCount], {.loop = loopSound, .at = is3D ? this : nullptr});
    (female ? acFemale : acMale) = c;
    (female ? acMale : acFemale) = {};
    soundCount = (soundCount + 1) % 4;
    if (c && is3D)
        c->SetLockZToCamera(true);
    voiceIsPlaying = true;
}

void MWEVoiceAmp::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    Core::MWInteractive::OnRemovedFromSocket(sender, socket);
    character = {};
    // Both handles are tried, since the character that told which one is in use has just been
    // cleared.
    for (Ref<MWAudioController>* c : {&acMale, &acFemale})
        if (*c) {
            (*c)->Stop();
            *c = {};
        }
    if (ps)
        ps->Stop();
    voiceIsPlaying = false;
}

void MWEVoiceAmp::WhenSaving() {
    if (ps) {
        ps->Stop();
        ps->Clear();
    }
    voiceIsPlaying = false;
}

MW_REGISTER(MWEVoiceAmp, Core::MWInteractive) {
    MW_FIELDS(MWEVoiceAmp, maleVoices, femaleVoices, loopSound, is3D, instPart, character, voiceIsPlaying);
    type.Operation<&MWEVoiceAmp::PlayMySound>("PlayMySound");
}

} // namespace Mirrowen::Locations
