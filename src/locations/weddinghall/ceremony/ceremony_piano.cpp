/*
 * Ties sound and light to two simple events: a socket being filled or emptied, and a tap. The
 * piano silences its room before the tune starts and stops the tune before the room's music
 * returns, so the two do not overlap. The candle stand keeps one flag that picks the effect and
 * sound for each tap.
 */
#include "locations/weddinghall/ceremony/ceremony_piano.hpp"

#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/weddinghall/room_music.hpp"

namespace Mirrowen::Locations {

void MWCWeddingPianoPlayOnSocketRec::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCWeddingPianoPlayOnSocketRec::Received>(this);
    socket->OnRemovedObject.Add<&MWCWeddingPianoPlayOnSocketRec::Removed>(this);
    if (sound && !tune)
        tune = BorrowSound(*this, sound, {.keep = true, .at = this});
}

void MWCWeddingPianoPlayOnSocketRec::Received() {
    SilenceRoom(RoomOf(*this));
    if (tune)
        tune->Play();
}

void MWCWeddingPianoPlayOnSocketRec::Removed() {
    if (tune)
        tune->Stop();
    // Whether this is the current room is asked at the moment of leaving, as it may have changed
    // since the tune began.
    const Ref<Core::MWRoom> room = RoomOf(*this);
    RestoreRoom(room, IsCurrentRoom(room));
}

void MWCWeddingPlayPSOnClick::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCWeddingPlayPSOnClick::Tapped>(this);
    if (onSound && !audioContrOn)
        audioContrOn = BorrowSound(*this, onSound, {.keep = true, .at = this});
    if (offSound && !audioContrOff)
        audioContrOff = BorrowSound(*this, offSound, {.keep = true, .at = this});
}

void MWCWeddingPlayPSOnClick::Tapped() {
    if (isLit) {
        if (particle)
            particle->Stop();
        if (audioContrOff)
            audioContrOff->Play();
    } else {
        if (particle)
            particle->Play();
        if (audioContrOn)
            audioContrOn->Play();
    }
    // The flag flips even when the particle or a sound is missing, so taps keep alternating.
    isLit = !isLit;
}

MW_COMPONENT(MWCWeddingPianoPlayOnSocketRec, MWBehaviour, sound);
MW_COMPONENT(MWCWeddingPlayPSOnClick, MWBehaviour, particle, onSound, offSound);

} // namespace Mirrowen::Locations
