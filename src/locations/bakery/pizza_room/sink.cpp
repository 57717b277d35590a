/*
 * Listens to one socket and sends back whatever arrives in it.
 */
#include "locations/bakery/pizza_room/sink.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDestroyDraggableOnReceive::WhenStarted() {
    if (!socket)
        socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCDestroyDraggableOnReceive::SendBack>(this);
}

void MWCDestroyDraggableOnReceive::SendBack(Ref<MWDraggableObject> draggable) {
    // The socket lets go before DestroyMe, so it does not keep holding a thing that has been sent
    // back.
    if (socket)
        socket->Remove(*draggable);
    draggable->DestroyMe();
}

MW_COMPONENT(MWCDestroyDraggableOnReceive, MWBehaviour, socket);

} // namespace Mirrowen::Locations
