#include "locations/hotel/lobby/serving_lid.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCapac::WhenStarted() {
    dho = Get<MWDraggableObject>();
}

void MWCCapac::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    SetWorldPositionX(socket->WorldPositionX());
    MWInteractive::OnOverSocketRecieve(sender, socket);
    if (socket->HasTag(socketTag))
        Cover(*socket, true);
}

void MWCCapac::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnRemovedFromSocket(sender, socket);
    if (socket->HasTag(socketTag))
        Cover(*socket, false);
}

// Things are told apart from the lid by name, so that a second lid of the same name in the place stays in view.
// Lifting the lid shows whatever lies below the place, listed or not: a thing hidden under the lid when the game
// closed comes back from the save unlisted, and would stay hidden for good.
void MWCCapac::Cover(MWSocket& socket, bool covered) {
    if (const Ref<Engine::Collider2D> c = socket.Collider())
        c->SetEnabled(!covered);
    for (const Ref<MWDraggableObject>& d : socket.DraggablesList())
        if (d && d->Owner().Name() != Owner().Name())
            d->Owner().SetActive(!covered);
    if (covered)
        return;
    for (const Ref<MWDraggableObject>& d : socket.Owner().GetAllInChildren<MWDraggableObject>(true))
        if (d->Owner().Name() != Owner().Name())
            d->Owner().SetActive(true);
}

MW_COMPONENT(MWCCapac, MWInteractive, socketTag);

} // namespace Mirrowen::Locations
