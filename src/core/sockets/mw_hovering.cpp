/*
 * Passes the region operations of a carried object on to listeners as events. Entering, holding
 * and leaving run the base region's operation first, so handlers are called after it; dragging and
 * dropping raise their event alone.
 */
#include "core/sockets/mw_hovering.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

namespace {
void RaiseIfHeard(MWBehaviour::DelegatePositionedDraggable& e, Ref<MWBehaviour> sender, Ref<MWDraggableObject> d,
                  Vec2 p) {
    // The event comes in by reference, and nothing is raised while it has no handlers.
    if (e.HasHandlers())
        e.Raise(sender, d, p);
}
} // namespace

void MWHovering::EnterRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::EnterRegion(sender, draggable, position);
    RaiseIfHeard(OnDraggableEnterRegion, sender, draggable, position);
}

void MWHovering::HoldOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::HoldOverRegion(sender, draggable, position);
    RaiseIfHeard(OnDraggableHoldHover, sender, draggable, position);
}

void MWHovering::DragOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    // The sender goes through as it was given, whereas a socket names itself as the sender of its
    // events.
    RaiseIfHeard(OnDragOverRegion, sender, draggable, position);
}

void MWHovering::DropOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    RaiseIfHeard(OnDraggableDropOverRegion, sender, draggable, position);
}

void MWHovering::LeaveRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::LeaveRegion(sender, draggable, position);
    RaiseIfHeard(OnDraggableLeaveRegion, sender, draggable, position);
}

MW_REGISTER(MWHoverTag, Engine::NoBase) {
    type.Fields<&MWHoverTag::hoverTag>("hoverTag");
}
MW_REGISTER(MWHovering, ISensitive) {
    type.Fields<&MWHovering::hoverTag>("hoverTag");
}

} // namespace Mirrowen::Core
