/*
 * Makes a socket refuse a thing unless its object name contains one of the listed texts.
 * WhenCreated hooks Refuses into the socket's own check, where true means the thing is turned
 * away.
 */
#include "locations/bakery/selling_room/gift_tray.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"

namespace Mirrowen::Locations {

void MWCSocketAcceptByString::WhenCreated() {
    socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCSocketAcceptByString::Refuses>(this);
}

bool MWCSocketAcceptByString::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    // Both sides are upper-cased, so a type "cake" matches an object named "BigCake2".
    const std::string name = CakeParts::Upper(draggable->Owner().Name());
    for (const std::string& type : types)
        if (name.find(CakeParts::Upper(type)) != std::string::npos)
            return false;
    // With no types listed the loop finds nothing, and everything is refused.
    return true;
}

MW_COMPONENT(MWCSocketAcceptByString, MWBehaviour, types);

} // namespace Mirrowen::Locations
