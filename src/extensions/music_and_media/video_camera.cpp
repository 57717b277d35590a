/*
 * Plays startRecording when the camera is received by a socket whose tag name matches rightHand or
 * leftHand; a null socket or another tag does nothing.
 */
#include "extensions/music_and_media/cassettes.hpp"

#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Extensions {

void MWEVideoCamera::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket &&
        (socket->socketTag.name == rightHand.socketTag.name || socket->socketTag.name == leftHand.socketTag.name))
        PlayOnce(*this, startRecording);
}

MW_COMPONENT(MWEVideoCamera, Core::MWInteractive, startRecording, recordingSound, rightHand, leftHand);

} // namespace Mirrowen::Extensions
