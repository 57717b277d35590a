/*
 * Keeps a looping heartbeat playing while the socket holds a pet. WhenStarted hooks the socket's
 * arrivals and departures and borrows the sound; each handler sets petOn, starts or stops the
 * loop, and then tells the screen. The sound may be missing, so audioController is checked before
 * use.
 */
#include "locations/petstore/clinic/heart_monitor.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreHeartRateMonitorSound::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCPetstoreHeartRateMonitorSound::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCPetstoreHeartRateMonitorSound::HandleRemoved>(this);
    if (sound) {
        const Engine::Component* parent = GetTransform().Parent();
        audioController = BorrowSound(*this, sound, {.at = parent ? parent : this});
        if (audioController) {
            audioController->SetLockZToCamera(true);
            audioController->SetLoop(true);
        }
    }
    // A restored room with a pet on the bed beats again, without telling the screen.
    if (petOn && audioController) {
        audioController->Stop();
        audioController->Play();
    }
}

// Arrival and departure send the same event, so its name alone does not say whether a pet came or
// went.
void MWCPetstoreHeartRateMonitorSound::Tell() {
    if (heartMonitorFsm)
        heartMonitorFsm->SendEvent("OnSendClick");
}

void MWCPetstoreHeartRateMonitorSound::HandleReceived() {
    petOn = true;
    if (audioController)
        audioController->Play();
    Tell();
}

void MWCPetstoreHeartRateMonitorSound::HandleRemoved() {
    petOn = false;
    if (audioController)
        audioController->Stop();
    Tell();
}

MW_COMPONENT(MWCPetstoreHeartRateMonitorSound, MWBehaviour, heartMonitorFsm, sound, petOn);

} // namespace Mirrowen::Locations
