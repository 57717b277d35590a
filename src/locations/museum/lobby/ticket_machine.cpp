/*
 * Counts taps and, on the one that takes the count past `maxNumClicked`, starts the count afresh,
 * plays the ticket sound and has the spawner make an item.
 */
#include "locations/museum/lobby/ticket_machine.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumTicketMachine::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (++numClicked <= maxNumClicked)
        return;
    numClicked = 0;
    PlayOnce(*this, ticket);
    if (spawner)
        spawner->GenerateNewItem();
}

MW_COMPONENT(MWCMuseumTicketMachine, MWInteractive, spawner, ticket);

} // namespace Mirrowen::Locations
