#include "core/clicking/mw_interactive.hpp"

#include "core/objects/mw_draggable_object.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWInteractive, MWBehaviour) {
    type.Field<&MWInteractive::eventsObject>("eventsObject");
}

void MWInteractive::BindDraggable(bool bind) {
    MWDraggableObject& d = *draggableEvents;
    // The hooks are protected; a lambda per event keeps the binding in one place.
    auto on = [&](auto& event, auto hook) {
        if (bind)
            event.Add(this, [this, hook](auto... a) {
                if (Enabled())
                    (this->*hook)(a...);
            });
        else
            event.RemoveAllOf(this);
    };
    on(d.OnPointerDown, &MWInteractive::OnPointerDown);
    on(d.OnPointerUp, &MWInteractive::OnPointerUp);
    on(d.OnPointerHold, &MWInteractive::OnPointerHold);
    on(d.OnPointerDrag, &MWInteractive::OnPointerDrag);
    if (WantsTaps() || !bind)
        on(d.OnTapped, &MWInteractive::OnTapped);
    on(d.OnOverSocketUp, &MWInteractive::OnOverSocketUp);
    on(d.OnOverSocketRecieve, &MWInteractive::OnOverSocketRecieve);
    on(d.OnOverSocketHold, &MWInteractive::OnOverSocketHold);
    on(d.OnOverSocketExit, &MWInteractive::OnOverSocketExit);
    on(d.OnOverSocketEnter, &MWInteractive::OnOverSocketEnter);
    on(d.OnBeforeSocketReceieve, &MWInteractive::OnBeforeSocketReceive);
    on(d.OnOverSocketDrag, &MWInteractive::OnOverSocketDrag);
    on(d.OnRemovedFromSocket, &MWInteractive::OnRemovedFromSocket);
    on(d.OnOverHoverUp, &MWInteractive::OnOverHoverUp);
    on(d.OnOverHoverHold, &MWInteractive::OnOverHoverHold);
    on(d.OnOverHoverExit, &MWInteractive::OnOverHoverExit);
    on(d.OnOverHoverEnter, &MWInteractive::OnOverHoverEnter);
    on(d.OnOverHoverDrag, &MWInteractive::OnOverHoverDrag);
    on(d.OnGroundPlaced, &MWInteractive::OnGroundPlaced);
    on(d.OnAir, &MWInteractive::OnAir);
    if (bind)
        d.OnGroundDroped.Add(this, [this](Ref<MWBehaviour> s, const Engine::Collision2D& c) {
            if (Enabled())
                OnGroundDroped(s, c);
        });
    else
        d.OnGroundDroped.RemoveAllOf(this);
}

void MWInteractive::WhenCreated() {
    if (!eventsObject && !Fill(eventsObject)) {
        if (Fill(draggableEvents))
            BindDraggable(true);
        return;
    }
    eventsObject->OnPointerDown.Add<&MWInteractive::Down>(this);
    eventsObject->OnPointerHold.Add<&MWInteractive::Hold>(this);
    eventsObject->OnPointerDrag.Add<&MWInteractive::Drag>(this);
    eventsObject->OnPointerUp.Add<&MWInteractive::Up>(this);
}

void MWInteractive::WhenDestroyed() {
    if (draggableEvents)
        BindDraggable(false);
    if (!eventsObject)
        return;
    eventsObject->OnPointerDown.Remove<&MWInteractive::Down>(this);
    eventsObject->OnPointerHold.Remove<&MWInteractive::Hold>(this);
    eventsObject->OnPointerDrag.Remove<&MWInteractive::Drag>(this);
    eventsObject->OnPointerUp.Remove<&MWInteractive::Up>(this);
}

Ref<MWClickableObject> MWInteractive::GetObject() {
    if (!eventsObject)
        Fill(eventsObject);
    return eventsObject;
}

void MWInteractive::Up(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerUp(s, p);
}
void MWInteractive::Down(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerDown(s, p);
}
void MWInteractive::Hold(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerHold(s, p);
}
void MWInteractive::Drag(Ref<MWBehaviour> s, Vec2 p) {
    if (Enabled())
        OnPointerDrag(s, p);
}

void MWInteractive::ForceOnPointerDown(Ref<MWBehaviour> sender, Vec2 position, bool forced) {
    if (forced || Enabled())
        OnPointerDown(sender, position);
}

void MWInteractive::ForceOnPointerDragHandler(Ref<MWBehaviour> sender, Vec2 position, bool forced) {
    if (forced || Enabled())
        OnPointerDrag(sender, position);
}

} // namespace Mirrowen::Core
