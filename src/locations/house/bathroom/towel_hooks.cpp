/*
 * Arrivals, removals and discards at the socket all end in ScaleSprites, which sets the scale
 * outright on the MWSprites it finds below the object.
 */
#include "locations/house/bathroom/towel_hooks.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnReceiveScale::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCHomeOnReceiveScale::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnReceiveScale::HandleRemoved>(this);
    socket->OnDiscardObject.Add<&MWCHomeOnReceiveScale::HandleRemoved>(this);
}

void MWCHomeOnReceiveScale::ScaleSprites(MWDraggableObject& object, float scale) {
    // An object with no MWSprites below it simply keeps its size.
    if (Ref<MWSprites> sprites = object.GetInChildren<MWSprites>(true))
        sprites->SetScale({scale, scale});
}

MW_COMPONENT(MWCHomeOnReceiveScale, MWBehaviour);

} // namespace Mirrowen::Locations
