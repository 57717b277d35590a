/*
 * Sorts what arrives in the socket by its clickable part: an item whose part has children is
 * discarded, and one whose part has none may be stacked. HandleRemoved takes that permission back
 * when an item leaves.
 */
#include "locations/cinema/projector_room/reel_shelf.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/cinema/magic_studio/reel_holder.hpp"

namespace Mirrowen::Locations {

void MWCCinemaDisableStack::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCCinemaDisableStack::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCCinemaDisableStack::HandleRemoved>(this);
}

// What has no clickable part is left as it is.
void MWCCinemaDisableStack::HandleReceived(Ref<MWDraggableObject> item) {
    const Ref<MWClickableObject> part = ReelClickablePart(item->Owner());
    if (!part)
        return;
    // Tested before stacking is allowed, so a discarded item leaves this method with canStack
    // untouched.
    if (!part->GetTransform().Children().empty()) {
        socket->Discard(*item);
        return;
    }
    if (Ref<Extensions::MWEStackable> pile = item->Get<Extensions::MWEStackable>())
        pile->canStack = true;
}

void MWCCinemaDisableStack::HandleRemoved(Ref<MWDraggableObject> item) {
    // Done whatever the clickable part, so an item that HandleReceived left alone also loses the
    // permission on leaving.
    if (Ref<Extensions::MWEStackable> pile = item->Get<Extensions::MWEStackable>())
        pile->canStack = false;
}

MW_COMPONENT(MWCCinemaDisableStack, MWBehaviour);

} // namespace Mirrowen::Locations
