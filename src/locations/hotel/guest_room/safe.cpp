/*
 * Adds a filter and a receive handler to the socket: the filter turns away objects not named as
 * money, the handler centres what came in.
 */
#include "locations/hotel/guest_room/safe.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

bool MWCHotelSafe::IsMoney(const std::string& name) {
    // Case counts and a part of the name is enough: "Cashbox" passes, "CASH" does not.
    for (const char* word : {"Money", "Cash", "cash", "money"})
        if (name.find(word) != std::string::npos)
            return true;
    return false;
}

void MWCHotelSafe::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCHotelSafe::IgnoreDraggable>(this);
    socket->OnReceivedObject.Add<&MWCHotelSafe::HandleRecieve>(this);
}

bool MWCHotelSafe::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    return !IsMoney(draggable->Owner().Name());
}

void MWCHotelSafe::HandleRecieve(Ref<MWDraggableObject> draggable) {
    // Only x changes; the height stays as it was.
    draggable->SetLocalPositionX(0);
}

MW_COMPONENT(MWCHotelSafe, Engine::Behaviour);

} // namespace Mirrowen::Locations
