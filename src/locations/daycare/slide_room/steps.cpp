/*
 * Keeps a flag for each of two seats, whose events share two handlers that tell the seats apart by
 * sender, and lets the steps be dragged again only once both seats are empty.
 */
#include "locations/daycare/slide_room/steps.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDaycareSteps::WhenStarted() {
    for (const Ref<MWSocket>& seat : {socket1, socket2})
        if (seat) {
            seat->OnReceivedObject.Add<&MWCDaycareSteps::Received>(this);
            seat->OnRemovedObject.Add<&MWCDaycareSteps::Removed>(this);
        }
}

void MWCDaycareSteps::Received(Ref<MWBehaviour> sender) {
    const bool first = sender && sender == Ref<MWBehaviour>(socket1.Get());
    if (!first && !(sender && sender == Ref<MWBehaviour>(socket2.Get())))
        return;
    if (stepsDraggable)
        Core::MWUtilities::ComponentSetActive<MWDraggableObject>(&stepsDraggable->Owner(), false);
    (first ? charOn1 : charOn2) = true;
}

void MWCDaycareSteps::Removed(Ref<MWBehaviour> sender) {
    const bool first = sender && sender == Ref<MWBehaviour>(socket1.Get());
    if (!first && !(sender && sender == Ref<MWBehaviour>(socket2.Get())))
        return;
    // Only the other seat's flag counts, since this seat is just emptying. With both taken,
    // leaving seat 1 finds charOn2 true and keeps the steps fixed; leaving seat 2 then finds
    // charOn1 false and frees them.
    if (!(first ? charOn2 : charOn1) && stepsDraggable)
        Core::MWUtilities::ComponentSetActive<MWDraggableObject>(&stepsDraggable->Owner(), true);
    (first ? charOn1 : charOn2) = false;
}

MW_COMPONENT(MWCDaycareSteps, MWBehaviour, socket1, socket2, stepsDraggable);

} // namespace Mirrowen::Locations
