/*
 * Follows what enters and leaves the bed's socket and puts a doll to sleep after a short delay.
 * Receiving an object starts the Sleep routine and remembers the object in fallingAsleep; removing
 * it within the delay stops that routine. Once the delay is over, removal just opens the eyes
 * again.
 */
#include "locations/firestation/rest_room/bed.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

Routine MWCFireStationBlinkWhenSleep::Bind() {
    co_await Seconds(0.1f);
    sleepSocket = Get<MWSocket>();
    if (!sleepSocket)
        co_return;
    sleepSocket->OnReceivedObject.Add<&MWCFireStationBlinkWhenSleep::SleepSocket_OnReceivedObject>(this);
    sleepSocket->OnRemovedObject.Add<&MWCFireStationBlinkWhenSleep::SleepSocket_OnRemovedObject>(this);
}

void MWCFireStationBlinkWhenSleep::SleepSocket_OnReceivedObject(Ref<MWDraggableObject> object) {
    fallingAsleep = object;
    // The character is looked up now and may be null, as the socket can receive a thing that is no
    // doll; Sleep then ends without effect.
    sleep.Restart(this, Sleep(object->Get<Extensions::MWECharacterController>()));
}

Routine MWCFireStationBlinkWhenSleep::Sleep(Ref<Extensions::MWECharacterController> character) {
    co_await Seconds(0.1f);
    // Cleared before the eyes close: from here on a removal has no pending sleep to stop.
    fallingAsleep = nullptr;
    if (!character)
        co_return;
    character->visualData.CloseEyes();
    character->CloseCharacterEyes(true);
    if (const Ref<MWAudioController> snore = character->SleepAudioController())
        snore->Play();
}

void MWCFireStationBlinkWhenSleep::SleepSocket_OnRemovedObject(Ref<MWDraggableObject> object) {
    // Taken off before she fell asleep: she does not.
    if (fallingAsleep.Get() == object.Get()) {
        sleep.Stop();
        fallingAsleep = nullptr;
    }
    if (const Ref<Extensions::MWECharacterController> character = object->Get<Extensions::MWECharacterController>()) {
        character->visualData.OpenEyes();
        character->OpenCharacterEyes(true);
    }
}

MW_COMPONENT(MWCFireStationBlinkWhenSleep, MWBehaviour);

} // namespace Mirrowen::Locations
