/*
 * Listens to its socket and, when the object received carries a doll, empties both of her hand
 * sockets.
 */
#include "locations/cinema/entrance/queue_area.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCCinemaStandingArea::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCCinemaStandingArea::HandleReceived>(this);
}

void MWCCinemaStandingArea::HandleReceived(Ref<MWDraggableObject> object) {
    // The doll is looked up among the object's children, so anything else put here is left as it
    // is. A hand without a socket is skipped.
    const Ref<Extensions::MWECharacterController> doll = object->GetInChildren<Extensions::MWECharacterController>();
    if (!doll)
        return;
    for (const Ref<MWSocket>& hand : {doll->socketData.leftHand, doll->socketData.rightHand})
        if (hand)
            hand->DiscardAll();
}

MW_COMPONENT(MWCCinemaStandingArea, MWBehaviour);

} // namespace Mirrowen::Locations
