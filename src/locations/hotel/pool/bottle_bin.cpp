/*
 * Listens to its socket's event from before a thing is received and stops the tilt routine of the
 * cup, bottle or watering can on it.
 */
#include "locations/hotel/pool/bottle_bin.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/garden/watering_can.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/liquids/cup.hpp"

namespace Mirrowen::Locations {

namespace {

template <class T>
void StopTilt(const MWDraggableObject& thing) {
    // The routine is found by name alone, "bottlerotate12" for a component with id 12, so the name
    // must match the one it was started under.
    if (Ref<T> c = thing.Get<T>())
        Engine::StopRoutine(*c, "bottlerotate" + std::to_string(c->Id()));
}

} // namespace

void MWCBottleTrash::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnBeforeReceivedObject.Add<&MWCBottleTrash::HandleRecevie>(this);
}

void MWCBottleTrash::HandleRecevie(Ref<MWDraggableObject> draggable) {
    StopTilt<Extensions::MWECup>(*draggable);
    StopTilt<Extensions::MWEBottle>(*draggable);
    StopTilt<Extensions::MWEWateringCan>(*draggable);
}

MW_COMPONENT(MWCBottleTrash, MWBehaviour);

} // namespace Mirrowen::Locations
