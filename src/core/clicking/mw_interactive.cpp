/*
 * Connects the events of an input object to the handlers of an interactive. BindToObject picks the
 * source and hooks up either a draggable's full set or a clickable's four pointer events. The
 * Force methods are a second way in: they call a handler directly, with no event raised, and do so
 * on a disabled interactive only when told to.
 */
#include "core/clicking/mw_interactive.hpp"

#include "core/objects/mw_draggable_object.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWInteractive, MWBehaviour) {
    type.Field<&MWInteractive::eventsObject>("eventsObject");
}

// Subscribes every handler, in the order the events are listed on the input object.
void MWInteractive::BindToObject() {
    // An object already set is kept; otherwise the search starts from the owner, and what it finds
    // stays in the field for later calls.
    if (!eventsObject)
        eventsObject = EventRelay::FindSource<IInput>(Owner());
    constexpr bool S = true;
    using EventRelay::Hook;
    using I = MWInteractive;
    using Engine::Collision2D;
    // The draggable is tried first, and only one branch runs. If the source is null or of neither
    // type, both casts give null and nothing is hooked up.
    if (auto* d = dynamic_cast<MWDraggableObject*>(eventsObject.Get())) {
        // The types after the handler are the event's payload and have to agree with both sides: a
        // position, a socket, a hovering, a collision or collider, and none for OnAir.
        Hook<S, &I::Relay<&I::OnPointerDown, Vec2>>(d->OnPointerDown, this);
        Hook<S, &I::Relay<&I::OnPointerDrag, Vec2>>(d->OnPointerDrag, this);
        Hook<S, &I::Relay<&I::OnPointerHold, Vec2>>(d->OnPointerHold, this);
        Hook<S, &I::Relay<&I::OnPointerUp, Vec2>>(d->OnPointerUp, this);
        Hook<S, &I::Relay<&I::OnTapped, Vec2>>(d->OnTapped, this);
        Hook<S, &I::Relay<&I::OnOverSocketDrag, Ref<MWSocket>>>(d->OnOverSocketDrag, this);
        Hook<S, &I::Relay<&I::OnOverSocketEnter, Ref<MWSocket>>>(d->OnOverSocketEnter, this);
        // Event and handler are spelled differently here, so a search for one name does not find
        // the other.
        Hook<S, &I::Relay<&I::OnBeforeSocketReceive, Ref<MWSocket>>>(d->OnBeforeSocketReceieve, this);
        Hook<S, &I::Relay<&I::OnOverSocketExit, Ref<MWSocket>>>(d->OnOverSocketExit, this);
        Hook<S, &I::Relay<&I::OnOverSocketHold, Ref<MWSocket>>>(d->OnOverSocketHold, this);
        Hook<S, &I::Relay<&I::OnOverSocketRecieve, Ref<MWSocket>>>(d->OnOverSocketRecieve, this);
        Hook<S, &I::Relay<&I::OnOverSocketUp, Ref<MWSocket>>>(d->OnOverSocketUp, this);
        Hook<S, &I::Relay<&I::OnRemovedFromSocket, Ref<MWSocket>>>(d->OnRemovedFromSocket, this);
        Hook<S, &I::Relay<&I::OnOverHoverDrag, Ref<MWHovering>>>(d->OnOverHoverDrag, this);
        Hook<S, &I::Relay<&I::OnOverHoverEnter, Ref<MWHovering>>>(d->OnOverHoverEnter, this);
        Hook<S, &I::Relay<&I::OnOverHoverExit, Ref<MWHovering>>>(d->OnOverHoverExit, this);
        Hook<S, &I::Relay<&I::OnOverHoverHold, Ref<MWHovering>>>(d->OnOverHoverHold, this);
        Hook<S, &I::Relay<&I::OnOverHoverUp, Ref<MWHovering>>>(d->OnOverHoverUp, this);
        Hook<S, &I::Relay<&I::OnGroundDroped, const Collision2D&>>(d->OnGroundDroped, this);
        Hook<S, &I::Relay<&I::OnGroundPlaced, Ref<Engine::Collider2D>>>(d->OnGroundPlaced, this);
        Hook<S, &I::Relay<&I::OnAir>>(d->OnAir, this);
    } else if (auto* c = dynamic_cast<MWClickableObject*>(eventsObject.Get())) {
        // A clickable supplies no tap, socket, hover or ground events, so those handlers are not
        // hooked up for it.
        Hook<S, &I::Relay<&I::OnPointerDown, Vec2>>(c->OnPointerDown, this);
        Hook<S, &I::Relay<&I::OnPointerHold, Vec2>>(c->OnPointerHold, this);
        Hook<S, &I::Relay<&I::OnPointerDrag, Vec2>>(c->OnPointerDrag, this);
        Hook<S, &I::Relay<&I::OnPointerUp, Vec2>>(c->OnPointerUp, this);
    }
}

MWInteractive::operator Ref<MWDraggableObject>() {
    return GetObject<MWDraggableObject>();
}

// Other subscribers of the source's event hear nothing of this call, and `sender` is whatever the
// caller names. With `forced` false on a disabled interactive the call does nothing, and the
// caller is not told. The Force methods below keep the same rule.
void MWInteractive::ForceOnPointerDown(Ref<MWBehaviour> sender, Vec2 position, bool forced) {
    if (forced || Enabled())
        OnPointerDown(sender, position);
}
void MWInteractive::ForceOnPointerDragHandler(Ref<MWBehaviour> sender, Vec2 position, bool forced) {
    if (forced || Enabled())
        OnPointerDrag(sender, position);
}
void MWInteractive::ForceOnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced) {
    if (forced || Enabled())
        OnOverSocketRecieve(sender, socket);
}
// Nothing here checks that an enter came before, so pairing the two is up to the caller.
void MWInteractive::ForceOnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced) {
    if (forced || Enabled())
        OnOverSocketExit(sender, socket);
}
void MWInteractive::ForceOnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced) {
    if (forced || Enabled())
        OnOverSocketEnter(sender, socket);
}
// Calls this one handler only; a caller that wants the receive step as well has to make that call
// itself, after this one.
void MWInteractive::ForceOnBeforeSocketReceive(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced) {
    if (forced || Enabled())
        OnBeforeSocketReceive(sender, socket);
}
void MWInteractive::ForceOnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced) {
    if (forced || Enabled())
        OnRemovedFromSocket(sender, socket);
}

} // namespace Mirrowen::Core
