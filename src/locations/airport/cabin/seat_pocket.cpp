#include "locations/airport/cabin/seat_pocket.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {

// The names are matched as they are written: "book" anywhere, "magazine" in small letters.
void MWCAirportMagazineSocket::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    const std::string& name = object->Owner().Name();
    if (name.find("magazine") == std::string::npos && name.find("book") == std::string::npos)
        if (Ref<MWSocket> socket = GetObject<MWSocket>())
            socket->Discard(*object);
}

MW_COMPONENT(MWCAirportMagazineSocket, MWResponse);

} // namespace Mirrowen::Locations
