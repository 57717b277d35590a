/*
 * Two behaviours listen to the same bed socket without knowing of each other. One puts a received
 * child to sleep after a short wait and opens her eyes on removal; the other drops her hat as soon
 * as she is received, so the hat goes before the eyes shut. Both pass over things that are not
 * characters.
 */
#include "locations/preschool/nap_room/little_bed.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/preschool/nap_room/sleep.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

Routine MWCPreschoolBedFixer::Bind() {
    co_await Seconds(0.1f);
    socket = Get<MWSocket>();
    if (!socket)
        co_return;
    socket->OnReceivedObject.Add<&MWCPreschoolBedFixer::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCPreschoolBedFixer::Socket_OnRemovedObject>(this);
}

// A toy without a character controller gives a null character here; Sleep still waits its 0.1 s
// and then does nothing.
void MWCPreschoolBedFixer::Socket_OnReceivedObject(Ref<MWDraggableObject> object) {
    // Each child her own wait: two laid in one after the other both fall asleep.
    Engine::StartRoutine(*this, Sleep(object->Get<MWECharacterController>()));
}

Routine MWCPreschoolBedFixer::Sleep(Ref<MWECharacterController> character) {
    co_await Seconds(0.1f);
    if (character)
        NapRoom::SendToSleep(*character);
}

void MWCPreschoolBedFixer::Socket_OnRemovedObject(Ref<MWDraggableObject> object) {
    // The snore stops by itself when she stands up out of the bed.
    if (const Ref<MWECharacterController> character = object->Get<MWECharacterController>())
        NapRoom::OpenEyes(*character);
}

void MWCPreschoolDiscardHatWhenSleeping::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCPreschoolDiscardHatWhenSleeping::HandleDraggableReceived>(this);
}

// This runs without a wait of its own. A child with no hat socket is left as she is.
void MWCPreschoolDiscardHatWhenSleeping::HandleDraggableReceived(Ref<MWDraggableObject> object) {
    if (const Ref<MWECharacterController> character = object->Get<MWECharacterController>())
        if (character->socketData.hat)
            character->socketData.hat->DiscardAll();
}

MW_COMPONENT(MWCPreschoolBedFixer, MWBehaviour);
MW_COMPONENT(MWCPreschoolDiscardHatWhenSleeping, MWBehaviour);

} // namespace Mirrowen::Locations
