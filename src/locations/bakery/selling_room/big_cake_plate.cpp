/*
 * Hooks a name check into the socket's refusal event as soon as the object is created.
 */
#include "locations/bakery/selling_room/big_cake_plate.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBigCakeSockets::WhenCreated() {
    socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCBigCakeSockets::Refuses>(this);
}

// True means refuse. With "BigCake", a name such as BigCakePink is taken, while bigcake is refused
// because the case differs.
bool MWCBigCakeSockets::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return draggable->Owner().Name().find(ignore_Name) == std::string::npos;
}

MW_COMPONENT(MWCBigCakeSockets, MWBehaviour, ignore_Name);

} // namespace Mirrowen::Locations
