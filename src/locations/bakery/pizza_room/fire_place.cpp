/*
 * Lights a fire and plays its looped sound for a limited time. Logs and presses both call FireUp,
 * and a press also starts the sound. The fire's own events keep _fireIsBurning, which decides
 * whether opening the stove door is heard; shutting the door silences it. The handler listens from
 * a load until a save, and MWCFireHandlerSaver supplies the door's animation from its own
 * reference.
 */
#include "locations/bakery/pizza_room/fire_place.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/fire_and_water/fire.hpp"

namespace Mirrowen::Locations {

void MWCFireHandler::WhenCreated() {
    if (sound) {
        _audio = BorrowSound(*this, sound, {.keep = true, .at = this});
        // Looped, so it plays until StopSound is called by the timer, the door or the end of the
        // fire.
        if (_audio)
            _audio->SetLoop(true);
    }
    _logsSocket = GetInChildren<MWSocket>(true);
    if (_logsSocket)
        _logsSocket->OnReceivedObject.Add<&MWCFireHandler::HandleLog>(this);
}

void MWCFireHandler::HandleLog() {
    if (fireRefference)
        fireRefference->FireUp();
}

void MWCFireHandler::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!fireRefference)
        return;
    fireRefference->FireUp();
    PlaySound();
}

// Adds or removes the same four handlers in one place; a handler added in one branch needs its
// match in the other. The stove door is optional, and without it just the fire is followed.
void MWCFireHandler::Listen(bool on) {
    if (!fireRefference)
        return;
    if (on) {
        fireRefference->OnFireStart.Add<&MWCFireHandler::FireStarted>(this);
        fireRefference->OnFireEnd.Add<&MWCFireHandler::FireEnded>(this);
    } else {
        fireRefference->OnFireStart.Remove<&MWCFireHandler::FireStarted>(this);
        fireRefference->OnFireEnd.Remove<&MWCFireHandler::FireEnded>(this);
    }
    if (!stoveDoor)
        return;
    if (on) {
        stoveDoor->onEndAnimReached.Add<&MWCFireHandler::DoorOpened>(this);
        stoveDoor->onStartAnimReached.Add<&MWCFireHandler::StopSound>(this);
    } else {
        stoveDoor->onEndAnimReached.Remove<&MWCFireHandler::DoorOpened>(this);
        stoveDoor->onStartAnimReached.Remove<&MWCFireHandler::StopSound>(this);
    }
}

void MWCFireHandler::WhenLoaded() {
    if (!fireRefference)
        return;
    // Listening comes first, so that a start event raised by FireUp reaches FireStarted.
    Listen(true);
    fireRefference->FireUp();
}

void MWCFireHandler::WhenSaving() {
    Listen(false);
}

void MWCFireHandler::FireEnded() {
    StopSound();
    // With the flag cleared, opening the door over a dead fire stays silent.
    _fireIsBurning = false;
}

void MWCFireHandler::DoorOpened() {
    if (_fireIsBurning)
        PlaySound();
}

void MWCFireHandler::PlaySound() {
    if (!_audio)
        return;
    _audio->Play();
    _audio->SetVolume(1);
    // FIRE_SOUND_DURATION limits the sound and not the fire: after five seconds the crackle stops
    // while _fireIsBurning keeps its value.
    stopping = After(*this, FIRE_SOUND_DURATION, &MWCFireHandler::StopSound);
}

void MWCFireHandler::StopSound() {
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
}

void MWCFireHandlerSaver::WhenLoaded() {
    Engine::SceneObject* door = stoveDoor;
    if (!door)
        return;
    // The handler may be absent from this object, and then the door is not passed on. A door
    // without a click animation gives the handler an empty reference.
    if (Ref<MWCFireHandler> handler = Get<MWCFireHandler>())
        handler->stoveDoor = door->Get<Extensions::MWEClickObjectAnimation>();
}

MW_COMPONENT(MWCFireHandler, MWInteractive, fireRefference, sound, stoveDoor);
MW_COMPONENT(MWCFireHandlerSaver, MWBehaviour, stoveDoor);

} // namespace Mirrowen::Locations
