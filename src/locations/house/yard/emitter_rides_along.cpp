/*
 * Changes the parent of one emitter between a socket and the thing it received. The carrier field
 * remembers who should have the emitter, so WhenSaving can take it off for the save and WhenSaved
 * can put it back on the same thing.
 */
#include "locations/house/yard/emitter_rides_along.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- A socket that swallows.

MW_COMPONENT(MWCHomePsToReceived, MWBehaviour, socket, psInstantiater);

void MWCHomePsToReceived::WhenStarted() {
    if (!socket || !psInstantiater)
        return;
    socket->OnReceivedObject.Add<&MWCHomePsToReceived::Spawners_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomePsToReceived::Spawners_OnRemovedObject>(this);
    // A discarded thing leaves by its own event, so both ways out share one handler.
    socket->OnDiscardObject.Add<&MWCHomePsToReceived::Spawners_OnRemovedObject>(this);
    subscribed = true;
}

void MWCHomePsToReceived::WhenSaved() {
    // Stays false when the socket or the emitter was missing at the start, and the save steps then
    // do nothing.
    if (subscribed)
        AfterSave();
}

void MWCHomePsToReceived::WhenSaving() {
    if (subscribed)
        BeforeSave();
}

void MWCHomePsToReceived::Spawners_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable || !psInstantiater)
        return;
    carrier = draggable;
    Core::MWUtilities::SetParent(*psInstantiater, draggable.Get());
}

void MWCHomePsToReceived::Spawners_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    // Cleared before the emitter returns, so that a later AfterSave does not hang it on a thing
    // that has left.
    carrier = nullptr;
    BeforeSave();
}

void MWCHomePsToReceived::BeforeSave() {
    // Leaves carrier as it is, because AfterSave needs it to undo this step.
    if (psInstantiater && socket)
        Core::MWUtilities::SetParent(*psInstantiater, socket.Get());
}

void MWCHomePsToReceived::AfterSave() {
    if (carrier && psInstantiater)
        Core::MWUtilities::SetParent(*psInstantiater, carrier.Get());
}

} // namespace Mirrowen::Locations
