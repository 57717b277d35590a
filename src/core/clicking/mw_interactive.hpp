// The base of the many small behaviours that react to what happens to the object they sit on: a lamp that lights
// when tapped, a cup that rattles when dropped, a spoon that hums over a mouth. It listens to the input object on its
// own scene object (or the one set in eventsObject), a carried object or a tappable one, and turns each of its events
// into one overridable hook, called only while the behaviour is enabled. Every hook receives the event's sender
// first. Disabling does not unsubscribe; the Force operations replay an event even to a disabled behaviour.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/event_relay.hpp"

namespace Mirrowen::Engine {
struct Collision2D;
}

namespace Mirrowen::Core {

class MWDraggableObject;

class MWInteractive : public MWBehaviour {
public:
    // The input object listened to: a component implementing IInput; found on the object at creation when not set.
    Ref<MWBehaviour> eventsObject;

    void ForceOnPointerDown(Ref<MWBehaviour> sender, Vec2 position, bool forced);
    void ForceOnPointerDragHandler(Ref<MWBehaviour> sender, Vec2 position, bool forced);
    void ForceOnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced);
    void ForceOnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced);
    void ForceOnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced);
    void ForceOnBeforeSocketReceive(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced);
    void ForceOnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket, bool forced);

    // The input object as a T, looked up on the scene object first when none is bound yet; none without one. An
    // input object of another type is a scene mistake and throws.
    template <class T = MWBehaviour>
    Ref<T> GetObject() {
        if (!eventsObject)
            eventsObject = EventRelay::FindSource<IInput>(Owner());
        return EventRelay::SourceAs<T>(eventsObject, "input object");
    }
    // The bound input object as a T, without a look-up: none before creation has bound one.
    template <class T>
    void FillInteractiveObject(Ref<T>& out) const {
        out = EventRelay::SourceAs<T>(eventsObject, "input object");
    }
    operator Ref<MWDraggableObject>();
    operator Ref<MWClickableObject>() { return GetObject<MWClickableObject>(); }

protected:
    // Binds the hooks before the creation hook, so subclasses override WhenCreated freely. The input object's events
    // forget this behaviour by themselves when it is destroyed.
    void BindToObject() override;

    virtual void OnPointerUp(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerDown(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerHold(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerDrag(Ref<MWBehaviour>, Vec2) {}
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
    template <auto Hook, class... A>
    void Relay(Ref<MWBehaviour> sender, A... a) {
        if (Enabled())
            (this->*Hook)(sender, a...);
    }
};

} // namespace Mirrowen::Core
