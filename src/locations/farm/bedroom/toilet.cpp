/*
 * An object in the socket sets off a noise after a random pause and then at a steady random
 * interval; taking it out flushes and ends the noises. The door's animation only changes how loud
 * they are.
 */
#include "locations/farm/bedroom/toilet.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseToilet::WhenStarted() {
    beginning.Restart(this, Begin());
}

Routine MWCFarmHouseToilet::Begin() {
    if (fartSound)
        ac = BorrowSound(*this, fartSound, {.keep = true, .at = this});
    // The door may turn up some frames late. The wait has a limit, so that a toilet without a door
    // still gets its socket handlers.
    for (int i = 0; i < DoorWaitFrames && !toiletDoor.Target(); ++i)
        co_await Engine::EndOfFrame();
    if (Ref<Engine::SceneObject> d = toiletDoor.Target()) {
        door = d->Get<Extensions::MWEClickObjectAnimation>();
        if (door) {
            door->onEndAnimReached.Add<&MWCFarmHouseToilet::HandleOpened>(this);
            door->onStartAnimReached.Add<&MWCFarmHouseToilet::HandleClosed>(this);
        }
    }
    socket = Get<MWSocket>();
    if (socket) {
        socket->OnReceivedObject.Add<&MWCFarmHouseToilet::HandleReceivedObject>(this);
        socket->OnRemovedObject.Add<&MWCFarmHouseToilet::HandleRemovedObject>(this);
    }
}

void MWCFarmHouseToilet::HandleReceivedObject() {
    Engine::Random& random = Engine::GameRandom();
    const float first = static_cast<float>(random.Range(MinPause, MaxPause + 1));
    const float every = static_cast<float>(random.Range(MinPause, MaxPause + 1));
    // Ends the repeating noise of an earlier object before a new series is planned.
    noises.Cancel();
    firstNoise = After(*this, first, [this, every] {
        PlaySound();
        // The repeat is set only once the first noise has played: with draws of 4 and 6, that is
        // after 4 seconds, with an interval of 6.
        noises = Every(*this, every, &MWCFarmHouseToilet::PlaySound);
    });
}

void MWCFarmHouseToilet::PlaySound() {
    if (ac)
        ac->Play();
}

void MWCFarmHouseToilet::HandleRemovedObject() {
    PlayOnce(*this, flushSound, {.at = this});
    // Both are cancelled, since the object may leave before or after the first noise.
    firstNoise.Cancel();
    noises.Cancel();
}

void MWCFarmHouseToilet::HandleOpened() {
    if (ac)
        ac->SetVolume(1);
}

void MWCFarmHouseToilet::HandleClosed() {
    if (ac)
        ac->SetVolume(DoorShutVolume);
}

MW_COMPONENT(MWCFarmHouseToilet, MWBehaviour, flushSound, fartSound, toiletDoor);

} // namespace Mirrowen::Locations
