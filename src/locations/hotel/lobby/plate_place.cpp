/*
 * Hooks a check into its socket that turns away whatever has no plate among its children; true
 * from Refuses means that the socket is to ignore the thing.
 */
#include "locations/hotel/lobby/plate_place.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/plate.hpp"

namespace Mirrowen::Locations {

void MWCPlateSocket::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCPlateSocket::Refuses>(this);
}

bool MWCPlateSocket::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable->GetInChildren<Extensions::MWEPlate>(true);
}

MW_COMPONENT(MWCPlateSocket, MWBehaviour);

} // namespace Mirrowen::Locations
