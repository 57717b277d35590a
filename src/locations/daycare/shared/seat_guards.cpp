/*
 * Turns the seat's two events into the box collider's enabled state, off when an object is
 * received and on when one is removed, and does nothing on either event when bc2d is not set.
 */
#include "locations/daycare/shared/seat_guards.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {
void MWCDaycareNotDraggableIfSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCDaycareNotDraggableIfSocket::Received>(this);
    socket->OnRemovedObject.Add<&MWCDaycareNotDraggableIfSocket::Removed>(this);
}

void MWCDaycareNotDraggableIfSocket::Received() {
    if (bc2d)
        bc2d->SetEnabled(false);
}

void MWCDaycareNotDraggableIfSocket::Removed() {
    if (bc2d)
        bc2d->SetEnabled(true);
}

MW_COMPONENT(MWCDaycareNotDraggableIfSocket, MWBehaviour, bc2d);

} // namespace Mirrowen::Locations
