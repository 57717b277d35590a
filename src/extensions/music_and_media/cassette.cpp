/*
 * Gives a cassette its music and its look, and works the door of the player it is held over. The
 * music source is set up once at the start, then played when a socket with the matching tag
 * receives the cassette and stopped on a press or on removal. Hovering over the right player swaps
 * the sprite and opens the door, and leaving undoes both. Two flags keep the door sounds from
 * repeating.
 */
#include "extensions/music_and_media/cassettes.hpp"

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

// An empty sprite or a missing renderer leaves the current look as it is.
void MWECassette::Look(const Ref<Engine::Sprite>& s) {
    if (const Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true); r && s)
        r->SetSprite(s);
}

void MWECassette::WhenStarted() {
    // The sprite is remembered before any swap, as every return to the normal look uses it.
    if (const Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true))
        defaultSprite = r->GetSprite();
    if (!music)
        return;
    {
        musicAc = BorrowSound(*this, music, {.keep = true, .at = this});
        if (!musicAc)
            return;
        musicAc->SetLoop(true);
        musicAc->SetLocalPosition({0, 0});
        musicAc->SetDistance(1);
        musicAc->SetMaxDistance(15);
        // The source takes the depth of the camera bounds; without a camera manager or bounds it
        // keeps its own.
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            if (Core::MWCameraBounds* bounds = cameras->CameraBounds())
                musicAc->SetWorldPositionZ(bounds->WorldPositionZ());
    }
}

void MWECassette::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (musicAc)
        musicAc->Stop();
}

// The socket must belong to the named player, carry the same tag name and be able to take this
// cassette; a cassette without a draggable never passes.
bool MWECassette::AtItsPlayer(MWSocket& socket) {
    const Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>();
    return NamesObject(cassettePlayer, socket.Owner()) && socket.socketTag.name == sock.socketTag.name && d &&
           socket.CanRecieve(*d);
}

void MWECassette::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !AtItsPlayer(*socket))
        return;
    Look(inCassettePlayer);
    if (const Ref<MWECassettePlayerSocket> player = socket->Get<MWECassettePlayerSocket>())
        if (player->Sprites())
            player->Sprites()->OpenDoor();
    // Hold events repeat, so the flag limits the sound to the first one, while the look and the
    // door are set each time.
    if (!cassetteOpened) {
        cassetteOpened = true;
        cassetteClosed = false;
        PlayOnce(*this, openCasetteSound);
    }
}

void MWECassette::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && AtItsPlayer(*socket)) {
        Look(defaultSprite);
        if (const Ref<MWECassettePlayerSocket> player = socket->Get<MWECassettePlayerSocket>())
            if (player->Sprites())
                player->Sprites()->CloseDoor();
        // After a hold cassetteClosed is false, so leaving plays the sound and sets it. A second
        // exit without a hold in between finds it true, stays silent and clears it.
        if (cassetteClosed) {
            cassetteClosed = false;
        } else {
            cassetteOpened = false;
            cassetteClosed = true;
            PlayOnce(*this, closeCassetteSound);
        }
    }
    cassetteOpened = false;
}

void MWECassette::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Only the tag name is compared here, not the player's identity as in AtItsPlayer.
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
    // A cassette released inside a socket keeps its present look; anywhere else it returns to the
    // normal one.
    if (!GetInParent<MWSocket>(true))
        Look(defaultSprite);
}

MW_COMPONENT(MWECassette, Core::MWInteractive, cassettePlayer, sock, openCasetteSound, closeCassetteSound,
             inCassettePlayer, music);

} // namespace Mirrowen::Extensions
