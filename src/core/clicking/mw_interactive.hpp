// The base of the many small behaviours that react to what happens to the object they sit on: a lamp that lights when
// tapped, a cup that rattles while held. It listens to the tappable object on its own scene object (or the one set in
// eventsObject) and turns each pointer event into one overridable hook, called only while the behaviour is enabled.
// On a carried object (a draggable and no tappable) it listens to the draggable instead, which adds the socket, hover,
// ground and fall hooks. Disabling does not unsubscribe; the Force operations replay an event even to a disabled
// behaviour.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"

namespace Mirrowen::Core {

class MWDraggableObject;

class MWInteractive : public MWBehaviour {
public:
    Ref<MWClickableObject> eventsObject; // found on the object at creation when not set

    void ForceOnPointerDown(Ref<MWBehaviour> sender, Vec2 position, bool forced);
    void ForceOnPointerDragHandler(Ref<MWBehaviour> sender, Vec2 position, bool forced);

    // The input object, looked up on the scene object first when none is bound yet.
    Ref<MWClickableObject> GetObject();
    // The draggable whose events this behaviour follows; none on a tappable.
    Ref<MWDraggableObject> Draggable() const { return draggableEvents; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

    virtual void OnPointerUp(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerDown(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerHold(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerDrag(Ref<MWBehaviour>, Vec2) {}
    // Only on a draggable. A draggable that is listened to for taps waits a moment before it lifts, so OnTapped is
    // bound only for behaviours that say they want it.
    virtual bool WantsTaps() const { return false; }
    virtual void OnTapped(Ref<MWBehaviour>, Vec2) {}
    virtual void OnOverSocketUp(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnBeforeSocketReceive(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnOverSocketDrag(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {}
    virtual void OnOverHoverUp(Ref<MWBehaviour>, Ref<MWHovering>) {}
    virtual void OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering>) {}
    virtual void OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) {}
    virtual void OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) {}
    virtual void OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering>) {}
    virtual void OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D&) {}
    virtual void OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D>) {}
    virtual void OnAir(Ref<MWBehaviour>) {}

private:
    MW_REFLECTED(MWInteractive);
    void Up(Ref<MWBehaviour> s, Vec2 p);
    void Down(Ref<MWBehaviour> s, Vec2 p);
    void Hold(Ref<MWBehaviour> s, Vec2 p);
    void Drag(Ref<MWBehaviour> s, Vec2 p);
    void BindDraggable(bool bind);

    Ref<MWDraggableObject> draggableEvents;
};

} // namespace Mirrowen::Core
