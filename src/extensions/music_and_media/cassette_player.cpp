/*
 * Lets a player's socket keep only the cassettes on its list and shows the result through door,
 * speaker, particles and sounds. A received cassette is either discarded or closes the door and
 * starts the speaker; removal stops the speaker. NamesObject decides whether a reference means a
 * given object, both for this list and for the cassette's own check of its player.
 */
#include "extensions/music_and_media/cassettes.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"

namespace Mirrowen::Extensions {

// A reference with a target is decided by that target alone. Without one the ids are compared, and
// 0 never matches: id 7 names an object whose identifier holds 7, while an object with id 0 is
// named by none.
bool NamesObject(const Core::RGameObject& r, const Engine::SceneObject& o) {
    if (r.Target())
        return r.Target().Get() == &o;
    const Ref<Core::MWIdentifier> id = o.Get<Core::MWIdentifier>();
    return id && id->ID != 0 && r.ID() == id->ID;
}

void MWEGrandparentsCassettePlayerSprites::OpenDoor() {
    if (door)
        door->Play("Open");
    // The flag stays set until CloseDoor, whatever the length of the sound, so repeated calls
    // during a hold play it once.
    if (!isSoundPlaying) {
        isSoundPlaying = true;
        PlayOnce(*this, openSound, {.at = this});
    }
}

void MWEGrandparentsCassettePlayerSprites::CloseDoor() {
    if (door)
        door->Play("Close");
    isSoundPlaying = false;
    PlayOnce(*this, closeSound, {.at = this});
}

void MWEGrandparentsCassettePlayerSprites::PlaySpeaker() {
    if (speaker)
        speaker->Play("Play");
    for (const Ref<MWEInstantiateParticleSystem>& p : {part1, part2})
        if (p)
            p->Play();
    PlayOnce(*this, playSound, {.at = this});
}

void MWEGrandparentsCassettePlayerSprites::StopSpeaker() {
    for (const Ref<MWEInstantiateParticleSystem>& p : {part1, part2})
        if (p)
            p->Stop();
    if (speaker)
        speaker->Play("Default");
}

void MWECassettePlayerSocket::WhenStarted() {
    sock = Get<MWSocket>();
    if (sock) {
        sock->OnReceivedObject.Add<&MWECassettePlayerSocket::HandleReceived>(this);
        sock->OnRemovedObject.Add<&MWECassettePlayerSocket::HandleRemoved>(this);
        // A discard is handled like a removal, so the speaker and particles stop in both cases.
        sock->OnDiscardObject.Add<&MWECassettePlayerSocket::HandleRemoved>(this);
    }
    // The reference names the object that carries the door and speaker.
    if (Engine::Component* target = cassettePlayerSprites)
        cassPlayerSprites = target->Get<MWEGrandparentsCassettePlayerSprites>();
}

bool MWECassettePlayerSocket::CanBeAccepted(const Core::MWDraggableObject& d) const {
    // An empty list accepts nothing, as any_of is false when there is nothing to test.
    return std::any_of(cassette.begin(), cassette.end(),
                       [&](const Core::RGameObject& c) { return NamesObject(c, d.Owner()); });
}

void MWECassettePlayerSocket::HandleReceived(Ref<Core::MWDraggableObject> d) {
    if (!sock)
        return;
    if (!CanBeAccepted(*d)) {
        sock->Discard(*d); // not this player's: it falls out
        return;
    }
    if (cassPlayerSprites) {
        // CloseDoor also clears the flag that OpenDoor checks, so the next opening is heard again.
        cassPlayerSprites->CloseDoor();
        cassPlayerSprites->PlaySpeaker();
    }
}

void MWECassettePlayerSocket::HandleRemoved() {
    if (cassPlayerSprites)
        cassPlayerSprites->StopSpeaker();
}

MW_REGISTER(MWEGrandparentsCassettePlayerSprites, Engine::Behaviour) {
    using S = MWEGrandparentsCassettePlayerSprites;
    MW_FIELDS(S, door, speaker, part1, part2, openSound, closeSound, playSound);
    // These operations are registered under text names, so renaming a method leaves the name used
    // for lookup unchanged unless the string is edited too.
    type.Operation<&S::OpenDoor>("OpenDoor");
    type.Operation<&S::CloseDoor>("CloseDoor");
    type.Operation<&S::PlaySpeaker>("PlaySpeaker");
    type.Operation<&S::StopSpeaker>("StopSpeaker");
}
MW_COMPONENT(MWECassettePlayerSocket, Core::MWBehaviour, cassettePlayerSprites, cassette);

} // namespace Mirrowen::Extensions
