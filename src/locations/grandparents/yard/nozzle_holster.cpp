/*
 * Adds a test to the holster's socket that answers whether a carried thing is to be ignored,
 * judging by the components on it and not by its name.
 */
#include "locations/grandparents/yard/nozzle_holster.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/watering_can.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsIgnoreWateringCan::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCGrandparentsIgnoreWateringCan::Ignores>(this);
}

bool MWCGrandparentsIgnoreWateringCan::IsGardenTool(const MWDraggableObject& draggable) {
    return draggable.Get<Extensions::MWEWateringCan>() || draggable.Get<Extensions::MWESeedBag>();
}

bool MWCGrandparentsIgnoreWateringCan::Ignores(Ref<MWDraggableObject> draggable, Vec2) {
    // A null draggable is not ignored, and the position plays no part in the answer.
    return draggable && IsGardenTool(*draggable);
}

MW_COMPONENT(MWCGrandparentsIgnoreWateringCan, MWBehaviour);

} // namespace Mirrowen::Locations
