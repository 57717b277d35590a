/*
 * Borrows a controller for each station that has a clip and starts them all muted, so that tuning
 * is only a change of volume. A tap mutes the old station, steps on and raises the new one. The
 * notes effect goes along with this, and starting or stopping it also wakes or puts to sleep the
 * children in the beds and adds or removes the beds' handlers.
 */
#include "locations/preschool/nap_room/radio.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/preschool/nap_room/sleep.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

Routine MWCPreschoolClickRadio::Start() {
    InitSounds();
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPreschoolClickRadio::HandlePointerDown>(this);
    co_await NextFrame();
}

void MWCPreschoolClickRadio::InitSounds() {
    // One slot is made for each station, even an empty one, so that an index into audios is also
    // the index into sounds.
    sounds.assign(audios.size(), nullptr);
    for (std::size_t i = 0; i < audios.size(); ++i) {
        if (!audios[i])
            continue;
        const Ref<MWAudioController> c = BorrowSound(*this, audios[i], {.keep = true, .at = this});
        if (!c)
            continue;
        c->SetLockZToCamera(true);
        c->SetLoop(loop);
        c->SetIs3D(true);
        c->Play();
        c->SetVolume(0);
        c->SetDistance(minDistance);
        c->SetMaxDistance(maxDistance);
        c->SetRolloff(volumeRoloff);
        sounds[i] = c;
        // The station tuned in when the room opens, unless it is the first: a radio set to it starts silent.
        if (i != 0 && static_cast<int>(i) == currentSound) {
            c->SetVolume(volume);
            PlayParticleSystem();
        }
    }
}

// Audible indexes sounds only after this has returned true, so the range check here serves both.
bool MWCPreschoolClickRadio::Runs(int station) {
    if (station < 0 || station >= static_cast<int>(sounds.size()) || !sounds[static_cast<std::size_t>(station)])
        return false;
    return sounds[static_cast<std::size_t>(station)]->IsPlaying();
}

void MWCPreschoolClickRadio::HandlePointerDown() {
    if (currentSound >= 0 && currentSound < static_cast<int>(sounds.size()) &&
        sounds[static_cast<std::size_t>(currentSound)])
        sounds[static_cast<std::size_t>(currentSound)]->SetVolume(0);
    // With three stations, a tap at 2 steps to 3, which wraps to 0. From -1, no station, the first
    // tap lands on 0.
    ++currentSound;
    if (currentSound >= static_cast<int>(sounds.size()))
        currentSound = 0;
    if (sounds.empty())
        return;
    const Ref<MWAudioController>& tuned = sounds[static_cast<std::size_t>(currentSound)];
    if (!tuned) {
        StopParticleSystem();
        return;
    }
    tuned->SetVolume(volume);
    PlayParticleSystem();
}

// Without the effect this returns before the beds are touched, so ps is needed for any waking or
// sleeping.
void MWCPreschoolClickRadio::PlayParticleSystem() {
    if (!ps)
        return;
    ps->Play();
    for (const Ref<MWSocket>& bed : bedSockets) {
        if (!bed)
            continue;
        // From one playing station to the next a bed is told only once.
        if (std::find(listening.begin(), listening.end(), bed) == listening.end()) {
            bed->OnReceivedObject.Add<&MWCPreschoolClickRadio::HandleRecieve>(this);
            listening.push_back(bed);
        }
        if (const Ref<MWECharacterController> child = NapRoom::ChildIn(*bed))
            NapRoom::WakeUp(*child);
    }
}

void MWCPreschoolClickRadio::StopParticleSystem() {
    if (!ps)
        return;
    ps->Stop();
    for (const Ref<MWSocket>& bed : bedSockets) {
        if (!bed)
            continue;
        // The handler and the entry in listening go together. Were the entry left behind, the next
        // playing station would take the bed as already told and never add the handler again.
        bed->OnReceivedObject.Remove<&MWCPreschoolClickRadio::HandleRecieve>(this);
        std::erase(listening, bed);
        if (const Ref<MWECharacterController> child = NapRoom::ChildIn(*bed))
            NapRoom::SendToSleep(*child);
    }
}

void MWCPreschoolClickRadio::HandleRecieve(Ref<MWDraggableObject> object) {
    if (const Ref<MWECharacterController> child = object->Get<MWECharacterController>())
        NapRoom::WakeUp(*child);
}

void MWCPreschoolClickRadio::WhenDestroyed() {
    // Takes the radio's handlers off its beds before it goes, and leaves the children in them
    // asleep.
    StopParticleSystem();
}

MW_COMPONENT(MWCPreschoolClickRadio, MWBehaviour, audios, currentSound, loop, volume, minDistance, maxDistance,
             volumeRoloff, ps, bedSockets);

} // namespace Mirrowen::Locations
