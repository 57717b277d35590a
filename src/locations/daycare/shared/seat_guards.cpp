#include "locations/daycare/shared/seat_guards.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {
namespace {

bool Empty(const Ref<MWSocket>& seat) {
    return !seat || seat->Count() == 0;
}

} // namespace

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

void MWCDaycareSeeSawSockets::WhenStarted() {
    soc1 = Empty(socket1);
    soc2 = Empty(socket2);
    for (const Ref<MWSocket>& seat : {socket1, socket2})
        if (seat) {
            seat->OnReceivedObject.Add<&MWCDaycareSeeSawSockets::Received>(this);
            seat->OnRemovedObject.Add<&MWCDaycareSeeSawSockets::Removed>(this);
        }
}

void MWCDaycareSeeSawSockets::Lift(bool on) {
    if (bc2d)
        bc2d->SetEnabled(on);
}

void MWCDaycareSeeSawSockets::Received(Ref<MWBehaviour> sender) {
    const bool first = sender && sender == Ref<MWBehaviour>(socket1.Get());
    if (!first && !(sender && sender == Ref<MWBehaviour>(socket2.Get())))
        return;
    Lift(false);
    (first ? soc1 : soc2) = false;
}

void MWCDaycareSeeSawSockets::Removed(Ref<MWBehaviour> sender) {
    const bool first = sender && sender == Ref<MWBehaviour>(socket1.Get());
    if (!first && !(sender && sender == Ref<MWBehaviour>(socket2.Get())))
        return;
    (first ? soc1 : soc2) = true;
    if (first ? soc2 : soc1)
        Lift(true);
}

MW_COMPONENT(MWCDaycareNotDraggableIfSocket, MWBehaviour, bc2d);
MW_COMPONENT(MWCDaycareSeeSawSockets, MWBehaviour, socket1, socket2, bc2d);

} // namespace Mirrowen::Locations
