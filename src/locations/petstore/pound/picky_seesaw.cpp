/*
 * Overrides only the arrival of a pet. An accepted kind goes on to the base handler; any other, or
 * a draggable without a pet controller, is discarded before the base can tilt the board, close the
 * other seat or play the sound. An empty acceptedPetTypes therefore refuses every pet.
 */
#include "locations/petstore/pound/picky_seesaw.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreLimitedTovrin::PetHandleReceived(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    const Ref<Extensions::MWEPetController> pet = draggable->Get<Extensions::MWEPetController>();
    if (pet && std::find(acceptedPetTypes.begin(), acceptedPetTypes.end(), pet->bodyType) != acceptedPetTypes.end()) {
        MWCPetstoreTovrin::PetHandleReceived(sender, draggable);
        return;
    }
    // Both seats are told: the one that holds it lets it fall, and its departure levels the board again.
    for (const Ref<MWSocket>& seat : {leftSide.petSock, rightSide.petSock}) {
        if (!seat)
            continue;
        for (int i = 0; i < seat->Count(); ++i)
            if (seat->GetDraggableAtIndex(i) == draggable) {
                // The loop ends right after this, because discarding changes the very list it is
                // counting through.
                seat->Discard(*draggable);
                break;
            }
    }
}

MW_COMPONENT(MWCPetstoreLimitedTovrin, MWCPetstoreTovrin, acceptedPetTypes);

} // namespace Mirrowen::Locations
