/*
 * Turns socket events into coroutines: an arrival starts an endless PlaySound loop, and a removal
 * or a discard stops all routines of the component at once. StartSound and EndSound are also
 * registered as operations, and a start made that way does not look at check.
 */
#include "locations/mall/third_floor/rocking_ride.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMallReceiveSound::WhenStarted() {
    // Without a socket or any clips no event is bound, and only a direct call to StartSound can
    // begin a string.
    if (!socket || sounds.empty())
        return;
    socket->OnReceivedObject.Add<&MWCMallReceiveSound::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCMallReceiveSound::Socket_OnRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCMallReceiveSound::Socket_OnRemovedObject>(this);
    StartRoutine(*this, StartUp());
}

Routine MWCMallReceiveSound::StartUp() {
    co_await NextFrame();
}

void MWCMallReceiveSound::Socket_OnReceivedObject() {
    // A missing check object blocks nothing.
    if (!check || !check->ActiveSelf())
        StartSound();
}

void MWCMallReceiveSound::Socket_OnRemovedObject() {
    EndSound();
}

void MWCMallReceiveSound::StartSound() {
    StartRoutine(*this, PlaySound());
}

void MWCMallReceiveSound::EndSound() {
    StopAllRoutines();
}

// Each arrival has a string of its own: two riders chatter side by side until the first one leaves.
Routine MWCMallReceiveSound::PlaySound() {
    for (;;) {
        Engine::Random& random = Engine::GameRandom();
        co_await Seconds(random.Range(delays.x, delays.y));
        // Tested after the pause, since the list may have been emptied meanwhile and the clip is
        // drawn by index.
        if (sounds.empty())
            co_return;
        const Ref<Engine::AudioClip> clip = sounds[random.Range(0, static_cast<int>(sounds.size()))];
        if (Ref<MWAudioController> controller = PlayOnce(*this, clip, {.at = this, .distance = distance.x}))
            controller->SetMaxDistance(distance.y);
    }
}

MW_REGISTER(MWCMallReceiveSound, MWInteractive) {
    using M = MWCMallReceiveSound;
    MW_FIELDS(M, socket, delays, distance, sounds, check);
    type.Operation<&M::StartSound>("StartSound");
    type.Operation<&M::EndSound>("EndSound");
}

} // namespace Mirrowen::Locations
