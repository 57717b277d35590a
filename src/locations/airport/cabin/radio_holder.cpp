/*
 * Sets a draggable's local scale to 0.7 as its socket takes it, and back to 1 when it is removed
 * or this component is destroyed.
 */
#include "locations/airport/cabin/radio_holder.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Locations {

void MWCAirportWalkieTalkieSocket::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    Engine::StartRoutine(*this, Shrink(object));
}

Routine MWCAirportWalkieTalkieSocket::Shrink(Ref<MWDraggableObject> object) {
    // The event comes before the object is received, so the scaling waits a moment; the object may
    // be gone by then.
    co_await Seconds(0.02f);
    if (object)
        object->GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
}

void MWCAirportWalkieTalkieSocket::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    object->GetTransform().SetLocalScale({1, 1, 1});
}

// Objects still in the socket would otherwise keep the 0.7 after this component is gone.
void MWCAirportWalkieTalkieSocket::WhenDestroyed() {
    if (Ref<MWSocket> socket = GetObject<MWSocket>())
        for (const auto& object : socket->DraggablesList())
            if (object)
                object->GetTransform().SetLocalScale({1, 1, 1});
}

MW_COMPONENT(MWCAirportWalkieTalkieSocket, MWResponse);

} // namespace Mirrowen::Locations
