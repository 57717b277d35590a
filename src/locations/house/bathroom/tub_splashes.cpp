/*
 * An arrival schedules PlaySound after a random pause, and PlaySound calls StartSound to schedule
 * the next, so the chain feeds itself until EndSound cancels what is pending.
 */
#include "locations/house/bathroom/tub_splashes.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {

void MWCHomeReceiveSound::WhenStarted() {
    if (!socket || sounds.empty())
        return;
    socket->OnReceivedObject.Add<&MWCHomeReceiveSound::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCHomeReceiveSound::EndSound>(this);
    socket->OnDiscardObject.Add<&MWCHomeReceiveSound::EndSound>(this);
}

void MWCHomeReceiveSound::HandleReceived() {
    // Looked at on arrival alone, so a chain already running goes on if check becomes active
    // later.
    if (!check || !check->ActiveSelf())
        StartSound();
}

void MWCHomeReceiveSound::StartSound() {
    After(*this, Engine::GameRandom().Range(delays.x, delays.y), &MWCHomeReceiveSound::PlaySound);
}

void MWCHomeReceiveSound::PlaySound() {
    // Returning before StartSound ends the chain if the list was emptied after the start.
    if (sounds.empty())
        return;
    PlayOnce(*this, sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))],
             {.at = this});
    StartSound();
}

void MWCHomeReceiveSound::EndSound() {
    Engine::CancelInvoke(*this);
}

MW_COMPONENT(MWCHomeReceiveSound, MWInteractive, socket, sounds, delays, check);

} // namespace Mirrowen::Locations
