/*
 * The hold on the body begins before the socket receives and is dropped by the receipt itself or
 * by the destruction of the incoming object. The destroy listener is hooked for that stretch
 * alone, and both ways out unhook it.
 */
#include "locations/house/bathroom/toothbrush_cup.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Locations {

void MWCHomeDisableOnReceiving::WhenStarted() {
    myClickable = Get<MWClickableObject>();
    if (!mySocket)
        return;
    mySocket->OnBeforeReceivedObject.Add<&MWCHomeDisableOnReceiving::HandleBefore>(this);
    mySocket->OnReceivedObject.Add<&MWCHomeDisableOnReceiving::HandleReceived>(this);
}

void MWCHomeDisableOnReceiving::HandleBefore(Ref<MWDraggableObject> object) {
    if (myClickable)
        still = Hold(myClickable->RigidbodyClickable());
    object->OnDestroyEvent.Add<&MWCHomeDisableOnReceiving::HandleDestroyed>(this);
}

void MWCHomeDisableOnReceiving::HandleReceived(Ref<MWDraggableObject> object) {
    still.Release();
    // Left hooked, the later destruction of this object would release a hold taken for another
    // arrival.
    object->OnDestroyEvent.Remove<&MWCHomeDisableOnReceiving::HandleDestroyed>(this);
}

void MWCHomeDisableOnReceiving::HandleDestroyed(Ref<MWBehaviour> sender) {
    still.Release();
    sender->OnDestroyEvent.Remove<&MWCHomeDisableOnReceiving::HandleDestroyed>(this);
}

MW_COMPONENT(MWCHomeDisableOnReceiving, MWBehaviour, mySocket);

} // namespace Mirrowen::Locations
