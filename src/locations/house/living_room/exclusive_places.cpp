/*
 * Keeps a list, shared by all instances, of the sockets that shut each other out. Each instance
 * adds its socket at the start and takes it out when destroyed. An arrival walks the list and
 * empties the sockets whose identifier differs from the receiver's.
 */
#include "locations/house/living_room/exclusive_places.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/garden/watering_can.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

// --- Sockets that exclude each other.

void MWCHomeCommonSocket::WhenStarted() {
    if (!Fill(socket))
        return;
    sockets.push_back(socket);
    socket->OnReceivedObject.Add<&MWCHomeCommonSocket::Socket_OnReceivedObject>(this);
}

void MWCHomeCommonSocket::WhenDestroyed() {
    if (!socket)
        return;
    std::erase(sockets, socket);
}

void MWCHomeCommonSocket::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    Ref<Core::MWIdentifier> mine = Core::MWUtilities::GetIdentifier(Owner());
    // Only the receiver's own flag decides: a socket with discardAll off can still be emptied by
    // another.
    if (!mine || !discardAll)
        return;
    std::erase_if(sockets, [](const Ref<MWSocket>& s) { return !s; });
    // Loops over a copy, so handlers that run during the emptying may change the shared list
    // without breaking the walk.
    for (const Ref<MWSocket>& other : std::vector(sockets)) {
        Ref<Core::MWIdentifier> id = other ? Core::MWUtilities::GetIdentifier(other->Owner()) : nullptr;
        // Skips this very socket, and also any other with the same ID or with no identifier.
        if (!id || id->ID == mine->ID)
            continue;
        for (const Ref<MWDraggableObject>& d : std::vector(other->DraggablesList())) {
            if (!d)
                continue;
            // Dolls and pets are stood up while still in the socket, before DiscardAll throws them
            // out.
            if (Ref<Extensions::MWECharacterController> c = d->Get<Extensions::MWECharacterController>())
                c->ChangeToStanding();
            if (Ref<Extensions::MWEPetController> p = d->Get<Extensions::MWEPetController>())
                p->ChangeToStanding();
        }
        other->DiscardAll();
    }
}

MW_COMPONENT(MWCHomeCommonSocket, MWBehaviour, discardAll);

} // namespace Mirrowen::Locations
