/*
 * Shared by the little beds and the radio, so that both change a child in the same way. Each
 * change of the eyes is made twice, on her visual data and on the character itself; the two calls
 * belong together.
 */
#include "locations/preschool/nap_room/sleep.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations::NapRoom {

void ShutEyes(Extensions::MWECharacterController& child) {
    child.visualData.CloseEyes();
    child.CloseCharacterEyes(true);
}

void OpenEyes(Extensions::MWECharacterController& child) {
    child.visualData.OpenEyes();
    child.OpenCharacterEyes(true);
}

void SendToSleep(Extensions::MWECharacterController& child) {
    ShutEyes(child);
    // A child without a snore controller still shuts her eyes, only silently.
    if (const Ref<MWAudioController> snore = child.SleepAudioController())
        snore->Play();
}

void WakeUp(Extensions::MWECharacterController& child) {
    OpenEyes(child);
    if (const Ref<MWAudioController> snore = child.SleepAudioController())
        snore->Stop();
}

Ref<Extensions::MWECharacterController> ChildIn(const MWSocket& bed) {
    return bed.GetInChildren<Extensions::MWECharacterController>(true);
}

} // namespace Mirrowen::Locations::NapRoom
