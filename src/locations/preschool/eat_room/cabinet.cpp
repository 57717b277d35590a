/*
 * Sorts things dropped into the cabinet's socket by moving each to a fixed place chosen by its
 * socket tags. The handler is added at start to the socket on the cabinet's own object and runs on
 * each receive event; without a socket the cabinet does nothing.
 */
#include "locations/preschool/eat_room/cabinet.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolEatRoomCabinet::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCPreschoolEatRoomCabinet::HandleReceive>(this);
}

void MWCPreschoolEatRoomCabinet::HandleReceive(Ref<MWDraggableObject> draggable) {
    // A thing with several fitting tags takes the place of the last.
    for (const Core::MWSocketTag& tag : draggable->socketTags) {
        // The names are compared whole, with the doubled backslash standing for a single one. A
        // thing with none of these three tags stays where the socket put it.
        const std::string& name = tag.socketTag.name;
        if (name == "Consumables\\Plate")
            draggable->GetTransform().SetLocalPosition(dish);
        else if (name == "Kitchen\\Silverware")
            draggable->GetTransform().SetLocalPosition(spoon);
        else if (name == "Kitchen\\CupGlassHolder")
            draggable->GetTransform().SetLocalPosition(cup);
    }
}

MW_COMPONENT(MWCPreschoolEatRoomCabinet, MWInteractive, dish, spoon, cup);

} // namespace Mirrowen::Locations
