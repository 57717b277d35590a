/*
 * Switches an animator between a seated pose and rest as the seat's socket fills and empties.
 * Arrivals lead to Sit, removals and discards to Rest, and a save also forces Rest.
 */
#include "locations/house/living_room/seat.hpp"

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

// --- The seated pose.

void MWCHomeOnSitAnimation::WhenStarted() {
    if (!socket) {
        Engine::LogError("{}: the seat has no socket", Path());
        return;
    }
    // Something already seated at the start is posed here, since its arrival may have come before
    // the handlers were added.
    if (socket->GetInChildren<MWDraggableObject>())
        Sit();
    socket->OnReceivedObject.Add<&MWCHomeOnSitAnimation::HandleReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnSitAnimation::HandleRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCHomeOnSitAnimation::HandleRemovedObject>(this);
}

void MWCHomeOnSitAnimation::WhenSaving() {
    // Before the start the seat has set no pose, so there is nothing to undo.
    if (HasStarted() && socket)
        HandleBeforeSave();
}

void MWCHomeOnSitAnimation::Sit() {
    if (animator)
        animator->Play(stateName, 0.25f);
}

void MWCHomeOnSitAnimation::Rest() {
    if (animator)
        animator->Play("default");
}

void MWCHomeOnSitAnimation::HandleBeforeSave() {
    // An empty seat is left alone, as its last removal already put it at rest.
    if (socket && socket->Count() > 0)
        Rest();
}

MW_COMPONENT(MWCHomeOnSitAnimation, MWBehaviour, socket, animator, stateName);

} // namespace Mirrowen::Locations
