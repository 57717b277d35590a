/*
 * Runs a cassette and the player it goes into as two halves that meet at a socket. The cassette
 * reacts to its own pointer and socket events: it swaps its sprite, opens or closes the player's
 * door while hovering, and starts or stops its music. The player's socket component listens to the
 * socket, throws out cassettes it does not list, and drives the speaker. Both reach the door
 * through the same sprites component, which the socket component looks up in WhenStarted, so
 * before that Sprites() is empty and the door stays still. The toy camera at the end is separate
 * and just plays a clip when a hand takes it.
 */
#include "extensions/music_and_media/cassettes.hpp"

#include <algorithm>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

namespace {
// Passes no transform, unlike Sound below, which hands the player's own transform to the sound
// manager. A missing clip or manager means silence.
void PlayFlat(const Ref<Engine::AudioClip>& clip) {
    if (clip)
        if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get())
            sound->Play(clip, 1);
}
// Zero stands for an object with no identifier, which is why Same refuses a match on zero.
int IdOf(const Engine::SceneObject& o) {
    const Ref<Core::MWIdentifier> id = o.Get<Core::MWIdentifier>();
    return id ? id->ID : 0;
}
// Whether a saved reference names the object: the object itself, or its identifier once a load has bound it anew.
bool Same(const Core::RGameObject& r, const Engine::SceneObject& o) {
    // A bound target decides alone: if it is a different object the answer is false, even when the
    // identifiers are equal.
    if (r.Target())
        return r.Target().Get() == &o;
    const int id = IdOf(o);
    // Without the zero test, an unbound reference with ID 0 would match an object that has no
    // identifier.
    return id != 0 && r.ID() == id;
}
} // namespace

// --- Door and speaker.

void MWEGrandparentsCassettePlayerSprites::Sound(const Ref<Engine::AudioClip>& clip) {
    if (clip)
        if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get())
            sound->Play(clip, 1, 0, false, true, &GetTransform());
}

void MWEGrandparentsCassettePlayerSprites::OpenDoor() {
    if (door)
        door->Play("Open");
    // OpenDoor is called from the cassette's hold handler, which can run repeatedly over one
    // hover. The flag lets the sound through once, and CloseDoor arms it again.
    if (!isSoundPlaying) {
        isSoundPlaying = true;
        Sound(openSound);
    }
}

void MWEGrandparentsCassettePlayerSprites::CloseDoor() {
    if (door)
        door->Play("Close");
    isSoundPlaying = false;
    Sound(closeSound);
}

// The two particle systems and the speaker are each optional, so a player with just one of them
// still works.
void MWEGrandparentsCassettePlayerSprites::PlaySpeaker() {
    if (speaker)
        speaker->Play("Play");
    for (const Ref<MWEInstantiateParticleSystem>& p : {part1, part2})
        if (p)
            p->Play();
    Sound(playSound);
}

void MWEGrandparentsCassettePlayerSprites::StopSpeaker() {
    for (const Ref<MWEInstantiateParticleSystem>& p : {part1, part2})
        if (p)
            p->Stop();
    if (speaker)
        speaker->Play("Default");
}

// --- Player's place.

void MWECassettePlayerSocket::WhenStarted() {
    // Here sock is the socket on this same object; in MWECassette the member of that name is a tag
    // to compare with.
    sock = Get<MWSocket>();
    if (sock) {
        sock->OnReceivedObject.Add<&MWECassettePlayerSocket::HandleReceived>(this);
        sock->OnRemovedObject.Add<&MWECassettePlayerSocket::HandleRemoved>(this);
        // Removal and discard share one handler, so the speaker falls still whichever way the
        // cassette leaves.
        sock->OnDiscardObject.Add<&MWECassettePlayerSocket::HandleRemoved>(this);
    }
    // The reference names the object that carries the door and speaker.
    if (Engine::Component* target = cassettePlayerSprites)
        cassPlayerSprites = target->Get<MWEGrandparentsCassettePlayerSprites>();
}

bool MWECassettePlayerSocket::CanBeAccepted(const Core::MWDraggableObject& d) const {
    // An empty list accepts nothing, because any_of over no elements is false.
    return std::any_of(cassette.begin(), cassette.end(),
                       [&](const Core::RGameObject& c) { return Same(c, d.Owner()); });
}

void MWECassettePlayerSocket::HandleReceived(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> d) {
    if (!d || !sock)
        return;
    if (!CanBeAccepted(*d)) {
        sock->Discard(*d); // not this player's: it falls out
        return;
    }
    // An accepted cassette stays in place even when no door and speaker were found; it then simply
    // has no effect on them.
    if (cassPlayerSprites) {
        cassPlayerSprites->CloseDoor();
        cassPlayerSprites->PlaySpeaker();
    }
}

void MWECassettePlayerSocket::HandleRemoved(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    if (cassPlayerSprites)
        cassPlayerSprites->StopSpeaker();
}

// --- Cassette.

void MWECassette::Look(const Ref<Engine::Sprite>& s) {
    // A null sprite leaves the current picture alone, so an unset inCassettePlayer or a
    // defaultSprite that was not captured cannot blank the cassette.
    if (const Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true); r && s)
        r->SetSprite(s);
}

void MWECassette::WhenStarted() {
    // Taken before the handlers below change the picture, since this is what Look puts back when
    // the cassette leaves the player.
    if (const Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true))
        defaultSprite = r->GetSprite();
    if (!music)
        return;
    if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get()) {
        musicAc = sound->AllocForCustomUse(music, true, true, &GetTransform());
        // musicAc stays null when there is no music, no manager or no controller to be had, so
        // each handler tests it before use.
        if (!musicAc)
            return;
        musicAc->SetLoop(true);
        musicAc->SetLocalPosition({0, 0});
        musicAc->SetDistance(1);
        musicAc->SetMaxDistance(15);
        // The sound takes its depth from the camera bounds; with no camera manager or bounds it
        // keeps the depth it has.
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            if (Core::MWCameraBounds* bounds = cameras->CameraBounds())
                musicAc->SetWorldPositionZ(bounds->WorldPositionZ());
    }
}

// Picking the cassette up silences it at once, without waiting for OnRemovedFromSocket, which
// stops the music again.
void MWECassette::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (musicAc)
        musicAc->Stop();
}

// Stricter than the receive and remove handlers: the socket must belong to the named player, carry
// the right tag and be able to take this cassette. Those two handlers compare the tag alone, so
// music also plays in another player's socket with the same tag.
bool MWECassette::AtItsPlayer(MWSocket& socket) {
    const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>();
    return Same(cassettePlayer, socket.Owner()) && socket.socketTag.name == sock.socketTag.name && d &&
           socket.CanRecieve(*d);
}

void MWECassette::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !AtItsPlayer(*socket))
        return;
    Look(inCassettePlayer);
    if (const Ref<MWECassettePlayerSocket> player = socket->Get<MWECassettePlayerSocket>())
        if (player->Sprites())
            player->Sprites()->OpenDoor();
    // Hold, hold, exit gives one opening and one closing sound: the first hold sets
    // cassetteOpened, the second finds it set, and the exit finds cassetteClosed false.
    if (!cassetteOpened) {
        cassetteOpened = true;
        cassetteClosed = false;
        PlayFlat(openCasetteSound);
    }
}

void MWECassette::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && AtItsPlayer(*socket)) {
        Look(defaultSprite);
        if (const Ref<MWECassettePlayerSocket> player = socket->Get<MWECassettePlayerSocket>())
            if (player->Sprites())
                player->Sprites()->CloseDoor();
        // A further exit with no hold in between finds cassetteClosed true from the last one,
        // clears it and skips the closing sound.
        if (cassetteClosed) {
            cassetteClosed = false;
        } else {
            cassetteOpened = false;
            cassetteClosed = true;
            PlayFlat(closeCassetteSound);
        }
    }
    // Runs for other sockets too, so the next hold at the player sounds the opening again.
    cassetteOpened = false;
}

void MWECassette::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != sock.socketTag.name)
        return;
    Look(inCassettePlayer);
    if (musicAc)
        musicAc->Play();
}

void MWECassette::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != sock.socketTag.name)
        return;
    if (musicAc)
        musicAc->Stop();
    Look(defaultSprite);
}

void MWECassette::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Dropped outside a socket, the cassette gets its normal picture back; inside one it keeps the
    // look that the socket handlers gave it.
    if (!GetInParent<MWSocket>(true))
        Look(defaultSprite);
}

// --- Video camera.

void MWEVideoCamera::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Either hand will do; a socket with another tag leaves the camera silent.
    if (socket &&
        (socket->socketTag.name == rightHand.socketTag.name || socket->socketTag.name == leftHand.socketTag.name))
        PlayFlat(startRecording);
}

MW_REGISTER(MWEGrandparentsCassettePlayerSprites, Engine::Behaviour) {
    using S = MWEGrandparentsCassettePlayerSprites;
    // Names pair with the member pointers by position, so both lists must change together.
    type.Fields<&S::door, &S::speaker, &S::part1, &S::part2, &S::openSound, &S::closeSound, &S::playSound>(
        "door", "speaker", "part1", "part2", "openSound", "closeSound", "playSound");
    type.Operation<&S::OpenDoor>("OpenDoor");
    type.Operation<&S::CloseDoor>("CloseDoor");
    type.Operation<&S::PlaySpeaker>("PlaySpeaker");
    type.Operation<&S::StopSpeaker>("StopSpeaker");
}
MW_REGISTER(MWECassettePlayerSocket, Core::MWBehaviour) {
    type.Fields<&MWECassettePlayerSocket::cassettePlayerSprites, &MWECassettePlayerSocket::cassette>(
        "cassettePlayerSprites", "cassette");
}
MW_REGISTER(MWECassette, Core::MWInteractive) {
    using C = MWECassette;
    type.Fields<&C::cassettePlayer, &C::sock, &C::openCasetteSound, &C::closeCassetteSound, &C::inCassettePlayer,
                &C::music>("cassettePlayer", "sock", "openCasetteSound", "closeCassetteSound", "inCassettePlayer",
                           "music");
}
MW_REGISTER(MWEDisc, Core::MWBehaviour) {
    type.Fields<&MWEDisc::clipIndex>("clipIndex");
}
MW_REGISTER(MWEVideoCamera, Core::MWInteractive) {
    using V = MWEVideoCamera;
    type.Fields<&V::startRecording, &V::recordingSound, &V::rightHand, &V::leftHand>("startRecording", "recordingSound",
                                                                                     "rightHand", "leftHand");
}

} // namespace Mirrowen::Extensions
